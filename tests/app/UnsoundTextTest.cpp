#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/TranslationAnswers.h"
#include "dictionary/DataEnvironment.h"
#include "editing/Update.h"
#include "editing/EditFixture.h"
#include "mainwindow/TranslationButtonTexts.h"
#include "platform/Database.h"
#include "platform/Recordset.h"
#include "support/Controls.h"
#include "support/ReverseTableRows.h"
#include "text/QStringPrinting.h"

using namespace orv;
using orv::test::control;
using orv::test::ownWords;
using orv::test::userFocusOut;

namespace {

// Pasted text that is no sound Unicode, in the main window's fields and the
// maintenance window's boxes, on the sample dictionary. Each noncharacter (the
// mark of the program's own tokens among them) and each half of a surrogate
// pair without its other half becomes U+FFFD as it is pasted: the field shows
// what is then translated, searched for and stored.

// "{XXXX}" stands for that code point, or for that one UTF-16 unit where it
// is half of a surrogate pair, which no literal can hold.
QString spelled(const char16_t* text) {
    QString out;
    for (const char16_t* p = text; *p; ++p) {
        if (*p != u'{') {
            out += QChar(*p);
            continue;
        }
        const char16_t* end = p;
        while (*end != u'}') ++end;
        const char32_t c = QStringView(p + 1, end).toUInt(nullptr, 16);
        if (QChar::requiresSurrogates(c))
            out += QString::fromUcs4(&c, 1);
        else
            out += QChar(char16_t(c));
        p = end;
    }
    return out;
}

// The user replaces the field's text with what the clipboard holds.
void paste(QLineEdit* field, const QString& text) {
    QApplication::clipboard()->setText(text);
    field->selectAll();
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}

struct Button {
    const char* name;
    bool marks;                // from English into Yoruba, Igbo or Hausa: words marked
    const char* missingFront;  // how an interactive run reports a word it lacks
    const char* missingBack;
};

constexpr const char* kNotInEnglish =
    "     : NOT FOUND IN THIS ENGLISH Database.  This word is now prefixed with * in Translated Data to alert you.  "
    "Note: this may indicate name of a place or person.";

const Button kButtons[] = {
    {"Command3", true, "WORD :     ", kNotInEnglish},
    {"Command5", true, "WORD :     ", kNotInEnglish},
    {"Command6", true, "WORD :     ", kNotInEnglish},
    {"Command15", false, "Word :  ", "  : Not Found in Database"},
    {"Command26", false, "Word/Phrase (", ") Not Found in Database"},
    {"Command23", false, "Word/Phrase (", ") Not Found in Database"},
    {"Command24", false, "Word/Phrase (", ") Not Found in Database"},
    {"Command25", false, "Word (", ") Not Found in Database"},
};

struct PastedCase {
    const char16_t* pasted;
    const char16_t* shown;        // what the field holds and shows
    const char16_t* plain;        // into MyLang, and into English from every language
    const char16_t* marked;       // into Yoruba, Igbo or Hausa, automatically
    const char16_t* markedAsked;  // the same, interactively
    const char16_t* marksTold;    // the words the marks pass announces there
    const char16_t* missingTold;  // the words the other interactive runs report missing
};

void PrintTo(const PastedCase& c, std::ostream* os) { PrintTo(spelled(c.pasted), os); }

// The translation of the fixture's entry, which holds two tokens' letters.
const QString kHeld = QStringLiteral("gpt68 ati hye445");

// The main window over the sample dictionary and an entry whose own texts
// hold a token's letters: "twin bells", into every language `kHeld`, and
// back.
class PastedSentence : public test::MainWindowTranslation, public ::testing::WithParamInterface<PastedCase> {
protected:
    void SetUp() override {
        test::MainWindowTranslation::SetUp();
        const QString tagged = QStringLiteral("<1.1> ") + kHeld;
        addKeyed({{"English", "twin bells"},
                  {"Yoruba", tagged},
                  {"Ibo", tagged},
                  {"Hausa", tagged},
                  {"MyLang", kHeld},
                  {"ptag", 10}});
        const db::Connection& c = app().data().connection();
        for (const Lang lang : {Lang::Yoruba, Lang::Ibo, Lang::Hausa, Lang::MyLang})
            test::putReverseRow(c, lang, QStringLiteral("twin bells"), QStringLiteral("#1# ") + kHeld);
        app().data().rsCommand1().Requery();
    }

    QStringList missingReported(size_t from) const {
        QStringList out;
        for (const QString& m : prompts.messages().mid(qsizetype(from)))
            if (m.contains(u"Not Found in Database") || m.contains(u"NOT FOUND IN THIS ENGLISH")) out << m;
        return out;
    }
};

// On every language button of both directions, automatically and
// interactively: the answer is that of the text the field shows, the words
// it lacks are reported, and no word of the program's own shows in an
// answer but where the field or the dictionary holds it.
TEST_P(PastedSentence, IsTranslatedAsTheFieldShowsIt) {
    const PastedCase& c = GetParam();
    const QString shown = spelled(c.shown);
    auto* text1 = control<QLineEdit>(w, "Text1");
    for (const Button& b : kButtons) {
        for (const int method : {mb::No, mb::Yes}) {
            SCOPED_TRACE(std::string(b.name) + (method == mb::Yes ? " interactive" : " automatic"));
            paste(text1, spelled(c.pasted));
            EXPECT_EQ(text1->text(), shown);
            userFocusOut(text1);
            const size_t before = prompts.shown().size();
            ui->msg(test::kMethod, method, QStringLiteral("Translation Method"), 35);
            QTest::mouseClick(control<QPushButton>(w, b.name), Qt::LeftButton);
            const QString answer = control<QLineEdit>(w, "Text2")->text();
            EXPECT_EQ(answer, spelled(!b.marks ? c.plain : method == mb::Yes ? c.markedAsked : c.marked));
            QStringList missing;
            if (method == mb::Yes)
                for (const QString& word :
                     spelled(b.marks ? c.marksTold : c.missingTold).split(u' ', Qt::SkipEmptyParts))
                    missing << QString::fromLatin1(b.missingFront) + word + QString::fromLatin1(b.missingBack);
            EXPECT_EQ(missingReported(before), missing);
            for (const QString& own : ownWords())
                EXPECT_LE(answer.count(own), (shown.toLower() + u' ' + kHeld).count(own)) << own.toStdString();
        }
    }
    ui->verifyDone();
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, PastedSentence,
    ::testing::Values(
        // The mark of the program's own tokens before a token's letters, as
        // a word of its own and inside a word: the letters stay the user's.
        PastedCase{u"a {FDD0}gpt68 b", u"a {FFFD}gpt68 b", u"a {FFFD}gpt68 b ", u"*a *{FFFD}gpt68 *b ",
                   u"*a *{FFFD}gpt68 *b ", u"a {FFFD}gpt68 b", u"a {FFFD}gpt68 b"},
        PastedCase{u"child{FDD0}gpt68water", u"child{FFFD}gpt68water", u"child{FFFD}gpt68water ",
                   u"*child{FFFD}gpt68water ", u"*child{FFFD}gpt68water ", u"child{FFFD}gpt68water",
                   u"child{FFFD}gpt68water"},
        // Other noncharacters: the end of the block, and of planes 0, 1 and 16.
        PastedCase{u"xyz{FDEF} {FFFE}abc{FFFF} q{1FFFE}r{10FFFF}", u"xyz{FFFD} {FFFD}abc{FFFD} q{FFFD}r{FFFD}",
                   u"xyz{FFFD} {FFFD}abc{FFFD} q{FFFD}r{FFFD} ", u"*xyz{FFFD} *{FFFD}abc{FFFD} *q{FFFD}r{FFFD} ",
                   u"*xyz{FFFD} *{FFFD}abc{FFFD} *q{FFFD}r{FFFD} ", u"xyz{FFFD} {FFFD}abc{FFFD} q{FFFD}r{FFFD}",
                   u"xyz{FFFD} {FFFD}abc{FFFD} q{FFFD}r{FFFD}"},
        // Half a pair: a high half before a letter keeps the letter, a low
        // half alone, a high half at the end.
        PastedCase{u"chi{DBFF}ld xyz {DC00}abc q{D83D}", u"chi{FFFD}ld xyz {FFFD}abc q{FFFD}",
                   u"chi{FFFD}ld xyz {FFFD}abc q{FFFD} ", u"*chi{FFFD}ld *xyz *{FFFD}abc *q{FFFD} ",
                   u"*chi{FFFD}ld *xyz *{FFFD}abc *q{FFFD} ", u"chi{FFFD}ld xyz {FFFD}abc q{FFFD}",
                   u"chi{FFFD}ld xyz {FFFD}abc q{FFFD}"},
        // A whole pair is a character, and stays.
        PastedCase{u"xyz {1F600} abc", u"xyz {1F600} abc", u"xyz {1F600} abc ", u"*xyz *{1F600} *abc ",
                   u"*xyz *{1F600} *abc ", u"xyz {1F600} abc", u"xyz {1F600} abc"},
        // A token's letters in the dictionary's own text come back as stored;
        // the runs that look words up one by one report the phrase's words.
        PastedCase{u"twin bells", u"twin bells", u"gpt68 ati hye445 ", u"gpt68 ati hye445 ", u"gpt68 ati hye445 ", u"",
                   u"twin bells"}));

// ---- the maintenance window and the search ---------------------------------

struct SavedCase {
    const char16_t* pasted;  // pasted at the end of each translation box
    const char16_t* shown;   // what the box then holds after its stored text
};

void PrintTo(const SavedCase& c, std::ostream* os) { PrintTo(spelled(c.pasted), os); }

// The main window over the sample dictionary, with the maintenance window
// opened from its Update button.
class EntrySavedFromTheMainWindow : public test::EditWindowFixture<test::MainWindowTranslation> {
protected:
    qint64 current() { return app().data().rsCommand1().value(u"EngID").toLongLong(); }

    // Update on the main window; in the maintenance window the text is
    // pasted at the end of each translation box, and the entry is saved
    // with the window's own Update. Returns what the boxes showed.
    QStringList pasteAndSave(const QString& text) {
        QStringList boxes;
        ui->modal(QStringLiteral("Update"), [&](QDialog& d) {
            for (const auto& [name, column] : kBoxes) {
                auto* box = control<QLineEdit>(d, QString::fromLatin1(name));
                box->setFocus(Qt::MouseFocusReason);
                QTest::keyClick(box, Qt::Key_End);
                QApplication::clipboard()->setText(text);
                QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
                boxes << box->text();
            }
            ui->msg(test::kSaveQuestion.text, mb::Yes, test::kSaveQuestion.title, test::kSaveQuestion.style);
            QTest::mouseClick(control<QPushButton>(d, "Command1"), Qt::LeftButton);
            return 0;
        });
        QTest::mouseClick(control<QPushButton>(w, "Command1"), Qt::LeftButton);
        return boxes;
    }

    static constexpr std::pair<const char*, const char*> kBoxes[] = {
        {"txtYoruba", "Yoruba"}, {"txtIbo", "Ibo"}, {"txtHausa", "Hausa"}, {"txtMylang", "MyLang"}};
};

class PastedIntoAnEntry : public EntrySavedFromTheMainWindow, public ::testing::WithParamInterface<SavedCase> {};

// Saved twice in one run: each box is stored as it showed, and the second
// save is not taken for another copy's change.
TEST_P(PastedIntoAnEntry, IsStoredAsShownAndFoundAsPasted) {
    const SavedCase& c = GetParam();
    show(QStringLiteral("child"));
    const qint64 id = current();
    QStringList expected;
    for (const auto& [name, column] : kBoxes) expected << stored(id, QString::fromLatin1(column));
    for (int save = 1; save <= 2; ++save) {
        SCOPED_TRACE(save);
        for (QString& box : expected) box += spelled(c.shown);
        EXPECT_EQ(pasteAndSave(spelled(c.pasted)), expected);
        ui->verifyDone();
        for (size_t i = 0; i < std::size(kBoxes); ++i)
            EXPECT_EQ(stored(id, QString::fromLatin1(kBoxes[i].second)), expected[qsizetype(i)]) << kBoxes[i].first;
    }

    // Pasted into the search box, the same text finds the entry in each
    // language that has a search key (the Other Lang search reads a column
    // no save writes).
    auto* text3 = control<QLineEdit>(w, "Text3");
    for (const char* button : {"Command9", "Command10", "Command11"}) {
        SCOPED_TRACE(button);
        app().data().rsCommand1().MoveFirst();
        paste(text3, spelled(c.pasted).trimmed());
        EXPECT_EQ(text3->text(), spelled(c.shown).trimmed());
        QString found;
        ui->modal(QStringLiteral("play_all_searches"), [&](QDialog&) {
            found = app().data().rsCommand1().text(u"English");
            return 0;
        });
        QTest::mouseClick(control<QPushButton>(w, button), Qt::LeftButton);
        ui->verifyDone();
        EXPECT_EQ(found, u"child");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, PastedIntoAnEntry,
    ::testing::Values(SavedCase{u" chi{FFFE}ld", u" chi{FFFD}ld"}, SavedCase{u" chi{FFFF}ld", u" chi{FFFD}ld"},
                      SavedCase{u" chi{FDD0}ld", u" chi{FFFD}ld"}, SavedCase{u" chi{DBFF}ld", u" chi{FFFD}ld"},
                      SavedCase{u" chi{DC6C}ld", u" chi{FFFD}ld"}, SavedCase{u" chi{1F600}ld", u" chi{1F600}ld"}));

// An entry stored with U+FFFE or U+FFFF before its box cleaned what came in
// (the entry list reads them as they are) is saved again without being
// taken for another copy's change.
TEST_F(EntrySavedFromTheMainWindow, AnEntryStoredWithANoncharacterIsSavedAgain) {
    show(QStringLiteral("child"));
    const qint64 id = current();
    app().data().connection().exec(QStringLiteral("UPDATE ENGYOR SET MyLang = ?, English_desc = ? WHERE EngID = ?"),
                                   {spelled(u"enfant{FFFE}"), spelled(u"#1# a young person{FFFF}"), id});
    app().data().rsCommand1().Requery();
    show(QStringLiteral("child"));
    const QStringList boxes = pasteAndSave(QStringLiteral(" x"));
    ui->verifyDone();
    EXPECT_EQ(boxes.last(), spelled(u"enfant{FFFD} x"));
    EXPECT_EQ(stored(id, QStringLiteral("MyLang")), spelled(u"enfant{FFFD} x"));
    // The box the user did not change keeps what was stored.
    EXPECT_EQ(QString::fromUtf8(app()
                                    .data()
                                    .connection()
                                    .scalar(QStringLiteral("SELECT CAST(English_desc AS BLOB) "
                                                           "FROM ENGYOR WHERE EngID = ?"),
                                            {id})
                                    .toByteArray()),
              spelled(u"#1# a young person{FFFF}"));
}

}  // namespace
