#pragma once

#include <QString>

#include "keyboards/PadClasses.h"

namespace orv {
template <typename W>
class WindowSlot;
}

namespace orv::keyboards {

class AccentedPad;

// The shared instance of a pad class.
WindowSlot<AccentedPad>& padSlot(PadClass pad);

// Opens a pad over the field it serves, as its "K" button does: the field's
// text goes into the pad, which is then shown modally or without waiting.
// The main window's pads serve the search box or the translation field,
// whichever last had the focus, and open nothing before either had it. A
// pad whose window or field is not there opens nothing.
void openPad(PadClass pad);

// The same by the pad class's name ("Keyboard9Y", ...); false for an
// unknown name.
bool openPadNamed(const QString& name);

// OK of a pad: a text that is blank (only U+0020) leaves the field as it
// was, any other text replaces the field's whole text as it stands; the
// pads so configured drop the pending edit of the shared entry recordset;
// the pad closes; and the English pad hands the focus back to its button.
void commitPad(AccentedPad& pad);

// True when `text` holds nothing but blanks (U+0020).
bool isBlankPadText(QStringView text);

// The main window's field flags decide which field its pads serve.
enum class FlaggedField { None, Search, Translation };
FlaggedField flaggedField(const QString& key_search, const QString& key_translation);

}  // namespace orv::keyboards

namespace orv {
struct PadHandover;
struct QuizSwitches;
struct WindowServices;
}

namespace orv::keyboards {

// Installs the pads and the quiz window as the services other windows reach
// them through, over the parts of the main window's public variables they
// use: the pad hand-over (the field flags that choose the field of its pads)
// and the quiz switches (the quiz's answers and counters).
void installKeyboardServices(WindowServices& services, PadHandover& main, QuizSwitches& quiz);

}  // namespace orv::keyboards
