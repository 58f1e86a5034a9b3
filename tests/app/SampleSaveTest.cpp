#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include "dictionary/WindowServices.h"
#include "editing/EditFixture.h"
#include "editing/EntrySave.h"
#include "editing/ShownBoxes.h"
#include "support/ReverseTableRows.h"
#include "support/ScriptedPrompts.h"
#include "text/QStringPrinting.h"

using namespace orv;
using namespace orv::test;

namespace {

// Sense tags, punctuation, apostrophes and several senses, on the sample
// dictionary's own entries: what the user did not change stays as stored.
class SampleSaveTest : public SampleEditFixture {
protected:
    void SetUp() override {
        SampleEditFixture::SetUp();
        app().services().translationPrompts = &prompts;
    }
    editing::EntrySave::Outcome save() { return editing::EntrySave(window().context(), &prompts).Command1_Click(); }
    qint64 current() { return app().data().rsCommand1().value(u"EngID").toLongLong(); }
    static QString u8(const char* s) { return QString::fromUtf8(s); }
    QMap<QString, QString> texts(qint64 id) {
        QMap<QString, QString> out;
        for (const char* col : {"English", "Yoruba", "Ibo", "Hausa", "MyLang", "English_desc", "eng_desc_count"})
            out[QString::fromLatin1(col)] = stored(id, QString::fromLatin1(col));
        return out;
    }
    QStringList reverseTables() { return dump().filter(QRegularExpression(QStringLiteral("^(?!ENGYOR:)"))); }
    ScriptedPrompts prompts;
};

TEST_F(SampleSaveTest, WhatTheUserDidNotChangeIsStoredAsItWas) {
    struct Case {
        const char* english;
        editing::Ctl box;  // Ctl::Count: saved without an edit
        const char* typed;
        const char* notice;    // a message box the save shows, or nullptr
        const char* column;    // the column the edit changes
        const char* expected;  // its stored value after the save
    };
    const Case cases[] = {
        {"how are you?", editing::Ctl::Count, nullptr, nullptr, nullptr, nullptr},
        {"sister", editing::Ctl::Count, nullptr, nullptr, nullptr, nullptr},
        {"where is the market?", editing::Ctl::txtYoruba, "<1.1> níbo ni ọjà wà? <1.2> ọjà dà", nullptr, "Yoruba",
         "<1.1> níbo ni ọjà wà <1.2> ọjà dà"},
        {"sister", editing::Ctl::txtIbo, "<1.1> nwanne nwaanyị <1.2> nwanne m nwaanyị", nullptr, "Ibo",
         "<1.1> nwanne nwaanyị <1.2> nwanne m nwaanyị"},
        {"what's your name?", editing::Ctl::txtHausa, "<1.1> yaya sunanka <1.2> yaya sunanki <1.3> mene ne sunanka", nullptr,
         "Hausa", "<1.1> yaya sunanka <1.2> yaya sunanki <1.3> mene ne sunanka"},
        {"sorry", editing::Ctl::txtYoruba, "<1.1> ẹ má bínú <2.1> pẹ̀lẹ́ <2.2> ẹ kú iṣẹ́", nullptr, "Yoruba",
         "<1.1> ẹ má bínú <2.1> pẹ̀lẹ́ <2.2> ẹ kú iṣẹ́"},
        {"light", editing::Ctl::txtYoruba, "<1.1>", nullptr, "Yoruba", ""},  // a bare tag is no translation
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.english);
        show(u8(c.english));
        const qint64 id = current();
        QMap<QString, QString> expected = texts(id);
        const QStringList reverseBefore = reverseTables();
        open(EntryEditMode::Update, [&] {
            if (c.box != editing::Ctl::Count) f().setText(c.box, u8(c.typed));
            ui->msg(QStringLiteral("Select YES"), mb::Yes);
            if (c.notice) ui->msg(u8(c.notice));
            EXPECT_EQ(save(), editing::EntrySave::Outcome::Closed);
        });
        ui->verifyDone();
        // The save stores the description in lower case.
        expected[QStringLiteral("English_desc")] = expected[QStringLiteral("English_desc")].toLower();
        if (c.column) expected[QString::fromLatin1(c.column)] = u8(c.expected);
        const QMap<QString, QString> after = texts(id);
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            EXPECT_EQ(after.value(it.key()), it.value()) << it.key().toStdString();
        if (c.box == editing::Ctl::Count) {
            EXPECT_EQ(reverseTables(), reverseBefore);
        }
    }
}

// The description count follows the senses the description has.
TEST_F(SampleSaveTest, TheDescriptionCountIsStored) {
    show(u8("well"));
    const qint64 id = current();
    open(EntryEditMode::Update, [&] {
        f().setText(editing::Ctl::txtEnglish_desc, u8("#1# in good health #2# a deep hole dug to get water #3# fully"));
        f().setText(editing::Ctl::txtYoruba, u8("<1.1> dáadáa <2.1> kànga <3.1> pátápátá"));
        ui->msg(QStringLiteral("Select YES"), mb::Yes);
        EXPECT_EQ(save(), editing::EntrySave::Outcome::Closed);
    });
    EXPECT_EQ(stored(id, QStringLiteral("eng_desc_count")), u"3");
    ui->verifyDone();
}

// "No" to the question, answered with the real button: the entry keeps its
// stored English and loses its translations and their meanings; none of the
// save's checks run.
TEST_F(SampleSaveTest, NoToTheQuestionDropsTheTranslationsAndNothingElse) {
    for (const char* english : {"how are you?", "what's your name?"}) {
        SCOPED_TRACE(english);
        show(u8(english));
        const qint64 id = current();
        const QString yoruba = stored(id, QStringLiteral("Yoruba"));
        const QString desc = stored(id, QStringLiteral("English_desc"));
        ui->modal(QStringLiteral("Update"), [&](QDialog& d) {
            auto* box = d.findChild<QLineEdit*>(QStringLiteral("English_dummy"));
            if (!u8(english).contains(u'\'')) {
                box->selectAll();
                QTest::keyClicks(box, QStringLiteral("how are you doing"));
            }
            ui->msg(QStringLiteral("Select YES for Language Translation Data Update or NO for VovuRerez"), mb::No);
            QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
            return 0;
        });
        openEntryEditor(EntryEditMode::Update);
        ui->verifyDone();
        EXPECT_EQ(stored(id, QStringLiteral("English")), u8(english));
        EXPECT_EQ(stored(id, QStringLiteral("English_desc")), desc);
        for (const char* column : {"Yoruba", "Ibo", "Hausa"})
            EXPECT_EQ(stored(id, QString::fromLatin1(column)), u"") << column;
        // So do their search keys: a search by a removed word no longer finds the entry.
        for (const char* key : {"Yoruba_search", "Ibo_search", "Hausa_search"})
            EXPECT_EQ(stored(id, QString::fromLatin1(key)).trimmed(), u"") << key;
        // The first Yoruba word no longer means the entry.
        const QString word = yoruba.section(u'>', 1).section(u'<', 0, 0).trimmed();
        for (const QString& row : reverseRows(app().data().connection(), Lang::Yoruba))
            if (row.startsWith(word + u'|')) {
                EXPECT_FALSE(row.contains(u8(english))) << row.toStdString();
            }
        EXPECT_EQ(st().Lifestyle_info, u"YES");
    }
}

// Opening an entry shows its stored text: no field rule runs on it.
TEST_F(SampleSaveTest, OpeningAnEntryWithTwoApostrophesShowsItAsStored) {
    show(u8("sister"));
    open(EntryEditMode::Update, [&] { EXPECT_EQ(f().text(editing::Ctl::txtHausa), u8("<1.1> 'yar'uwa")); });
    ui->verifyDone();  // no notice
}

// Hausa writes its hooked letters with apostrophes: typing a second sense
// beside the stored 'yar'uwa keeps the word as it is, without a notice.
TEST_F(SampleSaveTest, TypingASenseBesideAStoredWordKeepsIt) {
    show(u8("sister"));
    const qint64 id = current();
    const ShownBox question{QStringLiteral("Select YES for Language Translation Data Update or NO for VovuRerez "
                                           "Information, CAUTION: NO implies all Yoruba, Igbo and Hausa data will "
                                           "be removed"),
                            QStringLiteral("Data Maintenance"), mb::YesNo | mb::Question};
    ui->modal(QStringLiteral("Update"), [&](QDialog& d) {
        d.activateWindow();
        QApplication::setActiveWindow(&d);
        auto* box = d.findChild<QLineEdit*>(QStringLiteral("txtHausa"));
        box->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(box, Qt::Key_End);
        QTest::keyClicks(box, QStringLiteral(" <1.2> kanwa"));
        EXPECT_EQ(box->text(), u8("<1.1> 'yar'uwa <1.2> kanwa"));
        ui->msg(question.text, mb::Yes);
        QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
        return 0;
    });
    openEntryEditor(EntryEditMode::Update);
    ui->verifyDone();
    EXPECT_EQ(boxesShown(*ui), std::vector<ShownBox>{question});
    EXPECT_EQ(stored(id, QStringLiteral("Hausa")), u8("<1.1> 'yar'uwa <1.2> kanwa"));
}

// An entry without a description gets its first one, numbered.

}  // namespace
