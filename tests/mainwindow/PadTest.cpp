/*
 * Checks the letter pads on three levels: the table of keys, the table of pad classes with their
 * grids, and a live AccentedPad worked through its buttons and focus. The table tests compare
 * written-out rows with accentedKeys() and padConfigs(); the window tests then use the same tables
 * to know which buttons must exist and what each types. A pad reports OK through the callback
 * given to its constructor, for which the tests pass a counter. Tests that depend on focus call
 * activate() before sending mouse or key events.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <set>

#include "keyboards/AccentedPad.h"
#include "keyboards/KeyboardPads.h"
#include "mainwindow/KeyboardFixture.h"
#include "keyboards/PadClasses.h"

using namespace orv;
using namespace orv::keyboards;
using orv::test::activate;
using orv::test::codePoints;
using orv::test::padCancel;
using orv::test::padKey;
using orv::test::padOk;
using orv::test::padText;

namespace {

// ---- the keys -----------------------------------------------------------------

// Each key types the letters its tool tip names, letter and mark as two code
// points, never composed.
TEST(AccentedKeysTest, EveryKeyTypesItsLetters) {
    const struct {
        int key;
        // Code points are compared instead of strings, so a failure shows exactly which ones came.
        // Key 17 gives two, U+1ECD (o with dot below) and the combining U+0301; key 18 gives
        // U+1ECD alone.
        std::vector<char32_t> typed;
        // Matched character by character, odd spellings included, so a tool tip reworded in the
        // key table has to be reworded here too. An empty string means that the key has no tool
        // tip.
        const char* toolTip;
    } cases[] = {
        {0, {0xE0}, ""},
        {1, {0xE3}, ""},
        {2, {0xE1}, ""},
        {3, {0xE8}, ""},
        {4, {0xE9}, ""},
        {5, {0x1EBD}, "e with ampersand sign on top"},
        {6, {0xEC}, ""},
        {7, {0xF1}, ""},
        {8, {0xED}, ""},
        {9, {0xF2}, ""},
        {10, {0xF3}, ""},
        {11, {0xF5}, ""},
        {12, {0xF9}, ""},
        {13, {0xFD}, ""},
        {14, {0xFA}, ""},
        {15, {0x1EF9}, "y with anpersand on top"},
        {16, {0x1EB9}, "e with the dot underneath"},
        {17, {0x1ECD, 0x301}, "o with dot and acute sign"},
        {18, {0x1ECD}, "O with the dot underneath"},
        {19, {0x1EA1}, "a with a dot underneath"},
        {20, {0x144}, "n with lower sounding voice sign"},
        {21, {0x1ECD, 0x300}, "o with dot and grave sign"},
        {22, {0x1EE5}, "u with dot underneath"},
        {23, {0x1EB9, 0x300}, "e with dot and grave sign"},
        {24, {0x1EB9, 0x301}, "e with dot and acute sign"},
        {25, {0x253}, ""},
        {26, {0x257}, ""},
        {27, {0x1E63}, ""},
        {28, {0x199}, ""},
        {29, {0x1ECB}, ""},
        {30, {'g', 'b'}, "gb letters typed together"},
    };
    // A key added to the table without a row here fails at once, and the assertion stops the test
    // before accentedKey() is asked for a key that the table lacks.
    ASSERT_EQ(std::size(cases), accentedKeys().size());
    for (const auto& c : cases) {
        const AccentedKey& k = accentedKey(c.key);
        EXPECT_EQ(k.index, c.key);
        EXPECT_EQ(codePoints(k.letters), c.typed) << "key " << c.key;
        EXPECT_EQ(k.toolTip, QString::fromUtf8(c.toolTip)) << "key " << c.key;
    }
}

// Each pad class: its keys, how it is shown, whose field it serves and
// whether its OK drops the shared row's pending edit.
TEST(PadClassesTest, EachClassIsAConfiguration) {
    const struct {
        PadClass pad;
        const char* name;
        PadHost host;
        // Empty for the pads of the main window; the maintenance and quiz pads each name one fixed
        // field.
        const char* field;
        KeySet keys;
        bool modal;
        bool cancels;
        // Only Keyboard9E names a control to take the focus afterwards; the other rows expect an
        // empty name.
        const char* focusAfter;
    } cases[] = {
        {PadClass::Keyboard9Y, "Keyboard9Y", PadHost::Maintenance, "txtYoruba", KeySet::Full, true, true, ""},
        {PadClass::Keyboard9I, "Keyboard9I", PadHost::Maintenance, "txtIbo", KeySet::Full, true, false, ""},
        {PadClass::Keyboard9H, "Keyboard9H", PadHost::Maintenance, "txtHausa", KeySet::Full, true, false, ""},
        {PadClass::Keyboard9O, "Keyboard9O", PadHost::Maintenance, "txtMylang", KeySet::Reduced, false, false, ""},
        {PadClass::Keyboard9E, "Keyboard9E", PadHost::Maintenance, "English_dummy", KeySet::Full, true, true,
         "Command7"},
        {PadClass::Keyboard9E_Desc, "Keyboard9E_Desc", PadHost::Maintenance, "txtEnglish_desc", KeySet::Full, true,
         false, ""},
        {PadClass::Keyboard9Yb, "Keyboard9Yb", PadHost::MainWindow, "", KeySet::Full, false, true, ""},
        {PadClass::Keyboard9Ib, "Keyboard9Ib", PadHost::MainWindow, "", KeySet::Full, false, false, ""},
        {PadClass::Keyboard9Hb, "Keyboard9Hb", PadHost::MainWindow, "", KeySet::Full, false, false, ""},
        {PadClass::Keyboard9Ob, "Keyboard9Ob", PadHost::MainWindow, "", KeySet::Reduced, false, false, ""},
        {PadClass::Keyboard9Eb, "Keyboard9Eb", PadHost::MainWindow, "", KeySet::Full, false, false, ""},
        {PadClass::Quiz_Form_Key, "Quiz_Form_Key", PadHost::Quiz, "Text1", KeySet::Full, true, true, ""},
    };
    // Every pad class needs a row, so a new configuration cannot go in without its expected
    // values.
    ASSERT_EQ(std::size(cases), padConfigs().size());
    for (const auto& c : cases) {
        const PadConfig& p = padConfig(c.pad);
        SCOPED_TRACE(c.name);
        EXPECT_EQ(p.name, QString::fromLatin1(c.name));
        // Looks the class up again by its own name, which also fails if two configurations share a
        // name, since at most one of them could be found.
        EXPECT_EQ(padClassNamed(p.name), c.pad);
        EXPECT_EQ(p.host, c.host);
        EXPECT_EQ(p.field, QString::fromLatin1(c.field));
        EXPECT_EQ(p.keys, c.keys);
        EXPECT_EQ(p.modal, c.modal);
        EXPECT_EQ(p.cancelsPendingEdit, c.cancels);
        EXPECT_EQ(p.focusAfter, QString::fromLatin1(c.focusAfter));
    }
    // An unknown name gives an empty optional instead of some default pad.
    EXPECT_FALSE(padClassNamed(u"Keyboard9X").has_value());
}

// Every key of a set sits once in the grid, with Cancel and OK; the pads for
// the user's own language have no ṣ, ị or gb.
TEST(PadClassesTest, LayoutsHoldEachKeyOfTheirSetOnce) {
    for (KeySet set : {KeySet::Full, KeySet::Reduced}) {
        // A multiset keeps duplicates, so a key placed twice differs from the expected contents; a
        // plain set would hide it.
        std::multiset<int> placed;
        for (const KeyPlacement& p : keyPlacements(set)) {
            placed.insert(p.control);
            // A control may end at 7 at the latest: column 6 with span 1 passes (7 < 8), column 6
            // with span 2 does not (8).
            EXPECT_LT(p.column + p.span, 8);
        }
        // Cancel and OK have control numbers of their own and share one number space with the
        // keys, so neither may equal a key index.
        std::multiset<int> expected = {kPadCancel, kPadOk};
        for (int k = 0; k < kKeyCount; ++k)
            if (keySetHas(set, k)) expected.insert(k);
        EXPECT_EQ(placed, expected);
        // The focus order has one distinct stop more than the grid has controls. For the full set
        // that is 31 keys + 2 buttons + 1 = 34, for the reduced one 28 + 2 + 1 = 31.
        EXPECT_EQ(std::set<int>(focusOrder(set).begin(), focusOrder(set).end()).size(), expected.size() + 1);
    }
    for (int k : {27, 29, 30}) EXPECT_FALSE(keySetHas(KeySet::Reduced, k));
    // With 31 keys in the table, 28 left means that the three above are the only ones missing from
    // the reduced set.
    EXPECT_EQ(
        std::ranges::count_if(accentedKeys(), [](const AccentedKey& k) { return keySetHas(KeySet::Reduced, k.index); }),
        28);
}

// Only the space character counts as blank here. A tab or a line break is content, so a general
// white-space trim could not replace isBlankPadText.
TEST(PadClassesTest, OnlyBlanksMakeABlankPad) {
    EXPECT_TRUE(isBlankPadText(u""));
    EXPECT_TRUE(isBlankPadText(u"   "));
    EXPECT_FALSE(isBlankPadText(u"\t"));
    EXPECT_FALSE(isBlankPadText(u"\n"));
    EXPECT_FALSE(isBlankPadText(u" ọ "));
}

// ---- the pad window ---------------------------------------------------------------

// Pressing every key of a pad types exactly that key's letters; the
// clipboard keeps what the user put there.
TEST(AccentedPadTest, KeysTypeTheirLettersAndLeaveTheClipboardAlone) {
    QGuiApplication::clipboard()->setText(QStringLiteral("the user's own"));
    for (PadClass cls : {PadClass::Keyboard9Yb, PadClass::Keyboard9Ob}) {
        AccentedPad pad(cls);
        int keys = 0;
        for (int k = 0; k < kKeyCount; ++k) {
            QPushButton* b = padKey(pad, k);
            // The button must exist exactly when the class's key set holds the key, so both a
            // missing key and a surplus one stop the test.
            ASSERT_EQ(b != nullptr, keySetHas(padConfig(cls).keys, k)) << k;
            if (!b) continue;
            ++keys;
            // Starting from an empty text, whatever the pad holds after the click comes from this
            // one key.
            pad.setText(QString());
            b->click();
            EXPECT_EQ(codePoints(pad.text()), codePoints(accentedKey(k).letters)) << "key " << k;
            // Caret position and string size both count UTF-16 units, so after key 17 the caret
            // stands at 2, behind the combining mark.
            EXPECT_EQ(padText(pad)->textCursor().position(), accentedKey(k).letters.size());
            EXPECT_EQ(b->text(), accentedKey(k).letters);  // the face shows what the key types
        }
        EXPECT_EQ(keys, cls == PadClass::Keyboard9Ob ? 28 : 31);
    }
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"the user's own");
}

TEST(AccentedPadTest, KeyReplacesTheSelectionAndTypesAtTheCaret) {
    AccentedPad pad(PadClass::Keyboard9Y);
    pad.setText(QStringLiteral("abcdef"));
    QTextCursor c = padText(pad)->textCursor();
    c.setPosition(1);
    // The anchor stays at 1 while the position moves to 4, which selects the characters at 1, 2
    // and 3.
    c.setPosition(4, QTextCursor::KeepAnchor);  // "bcd"
    padText(pad)->setTextCursor(c);
    padKey(pad, 0)->click();
    EXPECT_EQ(pad.text(), u"aàef");
    // One letter took the place of three, so the caret stands right behind it: 1 + 1 = 2.
    EXPECT_EQ(padText(pad)->textCursor().position(), 2);
    // The click must hand the focus back to the text box, so that the user can go on typing on the
    // real keyboard.
    EXPECT_EQ(pad.focusWidget(), padText(pad));

    padKey(pad, 17)->click();  // at the caret, not at the end
    padKey(pad, 30)->click();
    EXPECT_EQ(pad.text(), QStringLiteral("aà") + QString::fromUtf16(u"\u1ecd\u0301") + QStringLiteral("gbef"));
    // From 2, key 17 adds two units and "gb" two more: 2 + 2 + 2 = 6, just before "ef".
    EXPECT_EQ(padText(pad)->textCursor().position(), 6);
}

TEST(AccentedPadTest, CancelEmptiesTheTextAndKeepsThePadOpen) {
    int commits = 0;
    AccentedPad pad(PadClass::Keyboard9I, [&](AccentedPad&) { ++commits; });
    pad.show();
    pad.setText(QStringLiteral("ọmọ"));
    padCancel(pad)->click();
    EXPECT_EQ(pad.text(), u"");
    EXPECT_TRUE(pad.isVisible());
    // The callback belongs to OK alone; emptying the text must not write an empty value to the
    // field.
    EXPECT_EQ(commits, 0);
}

// OK commits once however often it is clicked or focused.
TEST(AccentedPadTest, OkCommitsOnClickOnce) {
    int commits = 0;
    AccentedPad pad(PadClass::Keyboard9H, [&](AccentedPad&) { ++commits; });
    ASSERT_TRUE(activate(&pad));
    QTest::mouseClick(padOk(pad), Qt::LeftButton);  // focus by the mouse, then the click
    // Three triggers have now reached OK: focus by the mouse, the mouse click and this click from
    // code. Together they may commit only once.
    padOk(pad)->click();
    EXPECT_EQ(commits, 1);
}

// Tab, Tab from the text box reaches OK in the 31-key pads; in the 28-key
// pads the focus starts on a key and Shift+Tab from the text box reaches
// OK. Either way OK commits.
TEST(AccentedPadTest, FocusOrderLeadsToOkWhichCommits) {
    // Shared by both pads below, so the second block starts counting at 1.
    int commits = 0;
    {
        AccentedPad pad(PadClass::Keyboard9Yb, [&](AccentedPad&) { ++commits; });
        ASSERT_TRUE(activate(&pad));
        EXPECT_EQ(QApplication::focusWidget(), padText(pad));
        QTest::keyClick(padText(pad), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), padKey(pad, 29));
        EXPECT_EQ(commits, 0);
        QTest::keyClick(padKey(pad, 29), Qt::Key_Tab);
        // No click was needed: arriving on OK by Tab is itself the commit.
        EXPECT_EQ(commits, 1);
    }
    {
        AccentedPad pad(PadClass::Keyboard9Ob, [&](AccentedPad&) { ++commits; });
        ASSERT_TRUE(activate(&pad));
        EXPECT_EQ(QApplication::focusWidget(), padKey(pad, 22));
        padText(pad)->setFocus(Qt::OtherFocusReason);  // the program's own focus moves never commit
        EXPECT_EQ(commits, 1);
        // Qt reports Shift+Tab as Key_Backtab with the Shift modifier, so the test has to send
        // that pair and not Key_Tab.
        QTest::keyClick(padText(pad), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(commits, 2);
    }
}

}  // namespace
