/*
 * Holds the fixed tables behind the accented pads: the letters of each key, two grid layouts and
 * two focus orders. The tables are function-local statics built on first use, and callers get
 * references or spans into them, not copies. Layouts and focus orders name a key by its index and
 * the other controls by negative codes, so renumbering a key has to be carried through all of
 * them. The reduced focus order is filtered by keySetHas, while the reduced grid is written out by
 * hand and has to agree with it.
 */
#include "keyboards/AccentedKeys.h"

#include <array>
#include <vector>

namespace orv::keyboards {

namespace {

// Joins the code points in the given order without composing them: key 17, {0x1ECD, 0x0301},
// becomes a string of two QChars.
QString cps(std::initializer_list<char32_t> codePoints) {
    QString s;
    for (char32_t c : codePoints) s += QString::fromUcs4(&c, 1);
    return s;
}

const std::array<AccentedKey, kKeyCount>& keys() {
    // Each entry must stand at the position its index names, because accentedKey looks up by
    // position while the pad files its buttons under the index member.
    static const std::array<AccentedKey, kKeyCount> k = {{
        {0, cps({0x00E0}), {}},
        {1, cps({0x00E3}), {}},
        {2, cps({0x00E1}), {}},
        {3, cps({0x00E8}), {}},
        {4, cps({0x00E9}), {}},
        {5, cps({0x1EBD}), QStringLiteral("e with ampersand sign on top")},
        {6, cps({0x00EC}), {}},
        {7, cps({0x00F1}), {}},
        {8, cps({0x00ED}), {}},
        {9, cps({0x00F2}), {}},
        {10, cps({0x00F3}), {}},
        {11, cps({0x00F5}), {}},
        {12, cps({0x00F9}), {}},
        {13, cps({0x00FD}), {}},
        {14, cps({0x00FA}), {}},
        {15, cps({0x1EF9}), QStringLiteral("y with anpersand on top")},
        {16, cps({0x1EB9}), QStringLiteral("e with the dot underneath")},
        {17, cps({0x1ECD, 0x0301}), QStringLiteral("o with dot and acute sign")},
        {18, cps({0x1ECD}), QStringLiteral("O with the dot underneath")},
        {19, cps({0x1EA1}), QStringLiteral("a with a dot underneath")},
        {20, cps({0x0144}), QStringLiteral("n with lower sounding voice sign")},
        {21, cps({0x1ECD, 0x0300}), QStringLiteral("o with dot and grave sign")},
        {22, cps({0x1EE5}), QStringLiteral("u with dot underneath")},
        {23, cps({0x1EB9, 0x0300}), QStringLiteral("e with dot and grave sign")},
        {24, cps({0x1EB9, 0x0301}), QStringLiteral("e with dot and acute sign")},
        {25, cps({0x0253}), {}},
        {26, cps({0x0257}), {}},
        {27, cps({0x1E63}), {}},
        {28, cps({0x0199}), {}},
        {29, cps({0x1ECB}), {}},
        {30, QStringLiteral("gb"), QStringLiteral("gb letters typed together")},
    }};
    return k;
}

// Flattens a grid row by row, so the key at row r, column c lands at 7 * r + c; row 1, column 2 is
// entry 9. The callers append the fifth row.
std::vector<KeyPlacement> gridOf(const int (&rows)[4][7]) {
    std::vector<KeyPlacement> out;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 7; ++c) out.push_back({rows[r][c], r, c, 1});
    return out;
}

// Has room for 28 of the 31 keys; 27, 28 and 30 follow in the fifth row.
constexpr int kFullGrid[4][7] = {
    {0, 2, 1, 19, 4, 3, 5},
    {23, 24, 16, 8, 6, 29, 7},
    {20, 14, 12, 22, 9, 10, 11},
    {18, 21, 17, 13, 15, 25, 26},
};
constexpr int kReducedGrid[4][7] = {
    {0, 2, 1, 19, 4, 3, 5},
    {23, 24, 16, 8, 6, 7, 20},
    {14, 12, 22, 9, 10, 11, 18},
    {21, 17, 13, 15, 25, 26, 28},
};

}  // namespace

std::span<const AccentedKey> accentedKeys() { return keys(); }

// A negative index turns into a huge size_t, so at() throws for the pad's control codes as well as
// for 31 and above.
const AccentedKey& accentedKey(int index) { return keys().at(size_t(index)); }

bool keySetHas(KeySet set, int index) {
    if (index < 0 || index >= kKeyCount) return false;
    return set == KeySet::Full || (index != 27 && index != 29 && index != 30);
}

std::span<const KeyPlacement> keyPlacements(KeySet set) {
    static const std::vector<KeyPlacement> full = [] {
        auto g = gridOf(kFullGrid);
        // The three remaining keys take columns 0 to 2, Cancel covers 3 and 4, and OK 5 and 6,
        // which fills the row.
        g.insert(g.end(), {{28, 4, 0, 1}, {27, 4, 1, 1}, {30, 4, 2, 1}, {kPadCancel, 4, 3, 2}, {kPadOk, 4, 5, 2}});
        return g;
    }();
    static const std::vector<KeyPlacement> reduced = [] {
        auto g = gridOf(kReducedGrid);
        g.insert(g.end(), {{kPadCancel, 4, 4, 2}, {kPadOk, 4, 6, 1}});
        return g;
    }();
    return set == KeySet::Full ? std::span<const KeyPlacement>(full) : std::span<const KeyPlacement>(reduced);
}

std::span<const int> focusOrder(KeySet set) {
    static const std::vector<int> full = [] {
        // Key 29 is placed by hand, so the loop leaves it out; a control listed twice would break
        // the tab chain.
        std::vector<int> o = {kPadText, 29, kPadOk, kPadCancel};
        for (int k = 0; k < kKeyCount; ++k)
            if (k != 29) o.push_back(k);
        return o;
    }();
    static const std::vector<int> reduced = [] {
        // Focus starts on key 22 here, not in the text box, which comes last.
        std::vector<int> o = {22, 20, 18, 16};
        for (int k = 0; k < kKeyCount; ++k)
            if (keySetHas(KeySet::Reduced, k) && k != 22 && k != 20 && k != 18 && k != 16) o.push_back(k);
        o.insert(o.end(), {kPadCancel, kPadOk, kPadText});
        return o;
    }();
    return set == KeySet::Full ? std::span<const int>(full) : std::span<const int>(reduced);
}

}  // namespace orv::keyboards
