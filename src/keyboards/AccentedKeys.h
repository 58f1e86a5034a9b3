#pragma once

#include <QString>
#include <QStringView>
#include <span>

// The keys of the accented keyboard pads: which letters each key types, how
// the keys are laid out and in which order the focus visits them.
namespace orv::keyboards {

// One key. `letters` is exactly what a press types: a key whose letter
// carries a combining mark types the base letter followed by the mark, and
// nothing is ever normalised. The face shows the same letters.
struct AccentedKey {
    int index;        // 0..30, the key's number in the pad's key array
    QString letters;  // what a press types
    QString toolTip;  // "" for keys without one
};

// The two key sets: all 31 keys, or the 28 of the pads for the user's own
// language (no ṣ, ị and gb).
enum class KeySet { Full, Reduced };

inline constexpr int kKeyCount = 31;

// All 31 keys in index order.
std::span<const AccentedKey> accentedKeys();
const AccentedKey& accentedKey(int index);
bool keySetHas(KeySet set, int index);

// Codes for the pad's other controls in layouts and focus orders.
inline constexpr int kPadText = -1;
inline constexpr int kPadCancel = -2;
inline constexpr int kPadOk = -3;

// Where a key, Cancel or OK sits in the grid of seven columns and five rows
// below the text box.
struct KeyPlacement {
    int control;  // key index, or one of the codes above
    int row;
    int column;
    int span;  // columns covered
};
std::span<const KeyPlacement> keyPlacements(KeySet set);

// The order in which Tab moves the focus through the pad; the first control
// has the focus when the pad opens.
std::span<const int> focusOrder(KeySet set);

}  // namespace orv::keyboards
