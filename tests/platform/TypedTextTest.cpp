#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>

#include "platform/TypedText.h"
#include "text/QStringPrinting.h"

using namespace orv;

namespace {

QString units(std::initializer_list<char16_t> u) {
    return QString(reinterpret_cast<const QChar*>(u.begin()), qsizetype(u.size()));
}

struct CleanCase {
    const char* what;
    QString text;
    QString cleaned;
};

// Every noncharacter and every surrogate without its partner becomes one
// U+FFFD; everything else, pairs that make a character included, stays.
const CleanCase kCases[] = {
    {"the translations' own mark", units({u'a', u' ', 0xFDD0, u'g', u'p', u't', u'6', u'8', u' ', u'b'}),
     units({u'a', u' ', 0xFFFD, u'g', u'p', u't', u'6', u'8', u' ', u'b'})},
    {"the last of the block", units({u'x', 0xFDEF, u'y'}), units({u'x', 0xFFFD, u'y'})},
    {"U+FFFE and U+FFFF", units({0xFFFE, u'a', 0xFFFF}), units({0xFFFD, u'a', 0xFFFD})},
    {"a noncharacter of plane 1", units({u'a', 0xD83F, 0xDFFE, u'b'}), units({u'a', 0xFFFD, u'b'})},
    {"the last code point", units({0xDBFF, 0xDFFF}), units({0xFFFD})},
    {"a lone high surrogate before a letter", units({u'c', u'h', u'i', 0xDBFF, u'l', u'd'}),
     units({u'c', u'h', u'i', 0xFFFD, u'l', u'd'})},
    {"a lone low surrogate", units({u'c', u'h', u'i', 0xDC00, u'l', u'd'}),
     units({u'c', u'h', u'i', 0xFFFD, u'l', u'd'})},
    {"a high surrogate at the end", units({u'a', 0xD83D}), units({u'a', 0xFFFD})},
    {"two high surrogates, then their low one", units({0xD83D, 0xD83D, 0xDE00}), units({0xFFFD, 0xD83D, 0xDE00})},
    {"an emoji", QString::fromUtf8("child \xF0\x9F\x98\x80 water"), QString::fromUtf8("child \xF0\x9F\x98\x80 water")},
    {"a letter of plane 1 next to a noncharacter", units({0xD835, 0xDC00, 0xFDD1}), units({0xD835, 0xDC00, 0xFFFD})},
    {"letters beside the block and the replacement itself", units({0xFDCF, 0xFDF0, 0xFFFD, 0xFFFC}),
     units({0xFDCF, 0xFDF0, 0xFFFD, 0xFFFC})},
    {"marked letters", QString::fromUtf8("ọmọ ẹ̀kọ́"), QString::fromUtf8("ọmọ ẹ̀kọ́")},
};

TEST(TypedText, NoncharactersAndLoneSurrogatesBecomeTheReplacementCharacter) {
    for (const CleanCase& c : kCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(TypedText::clean(c.text), c.cleaned);
        EXPECT_EQ(TypedText::isClean(c.text), c.text == c.cleaned);
    }
}

TEST(TypedText, TheLastTwoCodePointsOfEveryPlaneAreNoncharacters) {
    for (char32_t plane = 0; plane <= 0x10; ++plane)
        for (char32_t c : {(plane << 16) | 0xFFFE, (plane << 16) | 0xFFFF}) {
            EXPECT_TRUE(TypedText::isNoncharacter(c)) << std::hex << uint(c);
            const QString one = QString::fromUcs4(&c, 1);
            EXPECT_EQ(TypedText::clean(one), QString(TypedText::kReplacement)) << std::hex << uint(c);
        }
    for (char32_t c = 0xFDD0; c <= 0xFDEF; ++c) EXPECT_TRUE(TypedText::isNoncharacter(c)) << std::hex << uint(c);
    for (char32_t c : {0xFDCFu, 0xFDF0u, 0xFFFDu, 0x1FFFDu, 0x10000u})
        EXPECT_FALSE(TypedText::isNoncharacter(c)) << std::hex << uint(c);
}

// The cursor stays where it was among the letters; a pair that becomes one
// unit moves what follows it back by one.
TEST(TypedText, TheCursorKeepsItsPlace) {
    const QString text = units({u'a', 0xD83F, 0xDFFF, u'b', 0xFDD0, u'c'});
    const struct { qsizetype before, after; } cases[] = {{0, 0}, {1, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 5}};
    for (const auto& c : cases) {
        qsizetype cursor = c.before;
        EXPECT_EQ(TypedText::clean(text, &cursor), units({u'a', 0xFFFD, u'b', 0xFFFD, u'c'}));
        EXPECT_EQ(cursor, c.after) << c.before;
    }
}

// What the database is handed: the program's own mark stays, a surrogate
// without its partner does not.
TEST(TypedText, WellFormedKeepsNoncharactersAndMendsLoneSurrogates) {
    EXPECT_EQ(TypedText::wellFormed(units({0xFDD0, u'g', 0xFFFE})), units({0xFDD0, u'g', 0xFFFE}));
    EXPECT_EQ(TypedText::wellFormed(units({u'i', 0xDBFF, u'l', 0xDC00})), units({u'i', 0xFFFD, u'l', 0xFFFD}));
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    EXPECT_EQ(TypedText::wellFormed(emoji), emoji);
}

// A guarded field cleans what is pasted into it and what the program writes
// into it, and keeps the cursor after the pasted text.
TEST(TypedText, AGuardedFieldHoldsAndShowsTheCleanedText) {
    QLineEdit field;
    TypedText::guard(&field);
    QStringList edits;
    QObject::connect(&field, &QLineEdit::textEdited, [&](const QString& t) { edits << t; });
    field.setText(QStringLiteral("child water"));
    field.setCursorPosition(5);
    QApplication::clipboard()->setText(units({u' ', 0xFDD0, u'g', 0xD83F, 0xDFFE, 0xDBFF, u'x'}));
    QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
    const QString shown = units(
        {u'c', u'h', u'i', u'l', u'd', u' ', 0xFFFD, u'g', 0xFFFD, 0xFFFD, u'x', u' ', u'w', u'a', u't', u'e', u'r'});
    EXPECT_EQ(field.text(), shown);
    EXPECT_EQ(field.displayText(), shown);
    EXPECT_EQ(field.cursorPosition(), 11);
    EXPECT_EQ(edits, QStringList{shown});  // a window that follows the edits hears the cleaned text only

    field.setText(units({0xFFFF, u'a', 0xDC00}));
    EXPECT_EQ(field.text(), units({0xFFFD, u'a', 0xFFFD}));
    EXPECT_TRUE(field.hasAcceptableInput());
}

// Typed keys, an emoji that the keyboard gives as one key, and what an input
// method commits, such as a code point the user spelled out.
TEST(TypedText, AGuardedFieldTakesTypedLettersAndCleansWhatAnInputMethodCommits) {
    QLineEdit field;
    TypedText::guard(&field);
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    for (const QString& key :
         {QStringLiteral("ọ"), QStringLiteral("m"), QStringLiteral("ọ"), QStringLiteral(" "), emoji})
        QTest::sendKeyEvent(QTest::Click, &field, Qt::Key_unknown, key, Qt::NoModifier);
    QInputMethodEvent commit;
    commit.setCommitString(units({u' ', 0xFDD0, u'x', 0xDFFF}));
    QApplication::sendEvent(&field, &commit);
    EXPECT_EQ(field.text(), QStringLiteral("ọmọ ") + emoji + units({u' ', 0xFFFD, u'x', 0xFFFD}));
    EXPECT_EQ(field.cursorPosition(), field.text().size());
}

}  // namespace
