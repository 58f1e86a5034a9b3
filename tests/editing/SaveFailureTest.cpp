#include "../text/QStringPrinting.h"
#include "EditFixture.h"
#include "dictionary/WindowServices.h"
#include "editing/EntrySave.h"
#include "platform/AppError.h"
#include "support/ReverseTableRows.h"
#include "support/ScriptedPrompts.h"

using namespace orv;
using namespace orv::test;

namespace {

// Saves that meet a real failure of the dictionary file, or an entry that
// another copy of the program changed: each is told in its own words, never
// as a duplicate; nothing is stored and the window keeps the user's edits.
class SaveFailureTest : public EditFixture {
protected:
    void SetUp() override {
        EditFixture::SetUp();
        db::Connection& c = app().data().connection();
        putFixtureRows();
        app().services().translationPrompts = &prompts;
        // Another copy's lock is given up on quickly here.
        c.exec(QStringLiteral("PRAGMA busy_timeout = 50"));
    }
    void putFixtureRows() {
        db::Connection& c = app().data().connection();
        putReverseRows(c, Lang::Yoruba, {QStringLiteral("ọmọ|#1# child")});
        putReverseRows(c, Lang::Ibo, {QStringLiteral("nwa|#1# child")});
        putReverseRows(c, Lang::Hausa, {QStringLiteral("yaro|#1# child")});
    }
    QString path() const { return folder() + QStringLiteral("/Divi_2000.mdb"); }
    editing::EntrySave::Outcome save() {
        editing::EntrySave s(window().context(), &prompts);
        return s.Command1_Click();
    }
    // Opens the window on "child", types a new Yoruba and presses Update;
    // `message` is the box the save must show.
    void saveExpecting(const QString& yoruba, const char* message, editing::EntrySave::Outcome outcome) {
        show(QStringLiteral("child"));
        open(EntryEditMode::Update, [&] {
            f().setText(editing::Ctl::txtYoruba, yoruba);
            ui->msg(kSaveQuestion.text, mb::Yes, kSaveQuestion.title, kSaveQuestion.style);
            if (message) ui->msg(QString::fromUtf8(message), mb::OK, QStringLiteral("Orvanti Teaching Tool"), 48);
            EXPECT_EQ(save(), outcome) << message;
            if (outcome == editing::EntrySave::Outcome::Open) {
                EXPECT_EQ(f().text(editing::Ctl::txtYoruba), yoruba.toLower()) << "the edits were lost";
                window().Command6_Click();
            }
        });
        ui->verifyDone();
    }
    ScriptedPrompts prompts;
};

TEST_F(SaveFailureTest, ALockHeldByAnotherCopyIsToldAsSuchAndTheSaveCanBeRepeated) {
    db::Connection other = db::Connection::open(path());
    other.exec(QStringLiteral("BEGIN IMMEDIATE"));
    const QStringList before = dump();
    saveExpecting(QStringLiteral("<1.1> ọmọdé"),
                  "The dictionary is in use by another program, or by another copy of this program; please close "
                  "that program and try again. Nothing was saved; your changes are still in the window, so you can "
                  "try again.",
                  editing::EntrySave::Outcome::Open);
    EXPECT_EQ(dump(), before);
    other.exec(QStringLiteral("ROLLBACK"));
    saveExpecting(QStringLiteral("<1.1> ọmọdé"), nullptr, editing::EntrySave::Outcome::Closed);
    EXPECT_EQ(stored(child, QStringLiteral("Yoruba")), u"<1.1> ọmọdé");
}

TEST_F(SaveFailureTest, AFullDiskIsToldAsSuch) {
    db::Connection& c = app().data().connection();
    // The file may not grow by a single page: the database's own limit gives
    // the same failure as a disk with no room left.
    c.exec(QStringLiteral("VACUUM"));
    c.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(c.scalar(QStringLiteral("PRAGMA page_count")).toInt()));
    const QStringList before = dump();
    show(QStringLiteral("child"));
    open(EntryEditMode::Update, [&] {
        // A description longer than a page needs new pages wherever it goes.
        f().setText(editing::Ctl::txtEnglish_desc, QStringLiteral("#1# ") + QString(6000, u'y'));
        f().setText(editing::Ctl::txtYoruba, QStringLiteral("<1.1> ọmọdé"));
        ui->msg(kSaveQuestion.text, mb::Yes, kSaveQuestion.title, kSaveQuestion.style);
        ui->msg(QStringLiteral("The disk that holds the dictionary is full; please free some space on it. Nothing was "
                               "saved; your changes are still in the window, so you can try again."),
                mb::OK, QStringLiteral("Orvanti Teaching Tool"), 48);
        EXPECT_EQ(save(), editing::EntrySave::Outcome::Open);
        EXPECT_EQ(f().text(editing::Ctl::txtYoruba), u"<1.1> ọmọdé");
        window().Command6_Click();
    });
    ui->verifyDone();
    EXPECT_EQ(dump(), before);
}

// The file went read-only after the start (the connection may only read):
// the save says so.
TEST_F(SaveFailureTest, AFileThatCannotBeWrittenIsToldAsSuch) {
    app().data().connection().exec(QStringLiteral("PRAGMA query_only = 1"));
    const QStringList before = dump();
    saveExpecting(QStringLiteral("<1.1> ọmọdé"),
                  "The dictionary file cannot be written: it is read-only, or you may not change it. Nothing was "
                  "saved; your changes are still in the window, so you can try again.",
                  editing::EntrySave::Outcome::Open);
    EXPECT_EQ(dump(), before);
}

TEST_F(SaveFailureTest, ARealDuplicateIsStillToldAsOne) {
    db::Connection& c = app().data().connection();
    c.exec(QStringLiteral("CREATE UNIQUE INDEX one_yoruba ON ENGYOR (Yoruba)"));
    saveExpecting(QStringLiteral("<1.1> omi"),
                  "Data already exist in Database, enter a different English word/Sentence/Phrase",
                  editing::EntrySave::Outcome::Open);
}

// Each kind of failure of the file has its own number and plain words;
// only a broken key is the duplicate's number.
TEST(DatabaseErrors, EachFailureOfTheFileHasItsOwnNumberAndWords) {
    EXPECT_TRUE(db::storageProblem(err::Unspecified).isEmpty());
    const long numbers[] = {err::DatabaseLocked, err::DiskFull,        err::DatabaseReadOnly,
                            err::DeviceIO,       err::DatabaseDamaged, err::OutOfMemory};
    QStringList said;
    for (long n : numbers) {
        EXPECT_NE(n, err::Unspecified);
        said << db::storageProblem(n);
        EXPECT_FALSE(said.last().isEmpty()) << n;
    }
    said.removeDuplicates();
    EXPECT_EQ(said.size(), int(std::size(numbers)));
}

// Another copy changed the entry after this window read it: the save does not
// overwrite that, shows the row as stored and keeps the edits; pressing
// Update again then saves over the stored row, and the reverse rows follow
// the row as stored.
TEST_F(SaveFailureTest, AnEntryChangedByAnotherCopyIsNotOverwritten) {
    show(QStringLiteral("child"));
    open(EntryEditMode::Update, [&] {
        {
            // The other copy's save of the same entry, from its own snapshot.
            db::Connection other = db::Connection::open(path());
            other.exec(QStringLiteral("UPDATE ENGYOR SET Yoruba = '<1.1> ọmọkùnrin' WHERE EngID = ?"), {child});
            other.exec(QStringLiteral("UPDATE Yoruba_reverse SET Yoruba_original = 'ọmọkùnrin' WHERE "
                                      "Yoruba_original = 'ọmọ'"));
        }
        const QStringList before = dump();
        f().setText(editing::Ctl::txtYoruba, QStringLiteral("<1.1> ọmọdé"));
        ui->msg(kSaveQuestion.text, mb::Yes, kSaveQuestion.title, kSaveQuestion.style);
        ui->msg(QStringLiteral(
                    "This entry was changed by another copy of the program after this window read it, so it was not "
                    "saved. The entry as stored now:\n\nEnglish: child\nYoruba: <1.1> ọmọkùnrin\nIgbo: <1.1> "
                    "nwa\nHausa: <1.1> yaro\nMyLang: Kid\nEng_Desc/Comments: #1# a young person\n\nThe boxes you did "
                    "not change now show the stored entry; your changes are still in the window. Compare them with it "
                    "and press Update again."),
                mb::OK, QStringLiteral("Orvanti Teaching Tool"), 48);
        EXPECT_EQ(save(), editing::EntrySave::Outcome::Open);
        const QString told = ui->messages().last();
        EXPECT_TRUE(told.contains(u"Yoruba: <1.1> ọmọkùnrin")) << told.toStdString();
        EXPECT_EQ(dump(), before);
        EXPECT_EQ(f().text(editing::Ctl::txtYoruba), u"<1.1> ọmọdé");
        // The user re-applies the edit over the stored entry.
        ui->msg(kSaveQuestion.text, mb::Yes, kSaveQuestion.title, kSaveQuestion.style);
        EXPECT_EQ(save(), editing::EntrySave::Outcome::Closed);
    });
    ui->verifyDone();
    EXPECT_EQ(stored(child, QStringLiteral("Yoruba")), u"<1.1> ọmọdé");
    const QStringList rows = reverseRows(app().data().connection(), Lang::Yoruba);
    EXPECT_TRUE(rows.filter(QStringLiteral("ọmọkùnrin|")).isEmpty()) << rows.join(u'\n').toStdString();
    EXPECT_FALSE(rows.filter(QStringLiteral("ọmọdé|")).isEmpty()) << rows.join(u'\n').toStdString();
}

// The boxes of the window and the columns they show.
const std::pair<editing::Ctl, const char*> kBoxColumns[] = {
    {editing::Ctl::English_dummy, "English"},   {editing::Ctl::txtYoruba, "Yoruba"},
    {editing::Ctl::txtIbo, "Ibo"},              {editing::Ctl::txtHausa, "Hausa"},
    {editing::Ctl::txtMylang, "MyLang"},        {editing::Ctl::txtLession_Category, "Lession_Category"},
    {editing::Ctl::txtEnglish_desc, "English_desc"}, {editing::Ctl::txtCat_order, "Cat_order"},
};
editing::Ctl boxOf(const QString& column) {
    for (const auto& [box, c] : kBoxColumns)
        if (column == QLatin1String(c)) return box;
    return editing::Ctl::Count;
}
QString columnOf(editing::Ctl box) {
    for (const auto& [b, c] : kBoxColumns)
        if (b == box) return QString::fromLatin1(c);
    return {};
}

// Another copy changes one column of the entry between the opening of the
// window and Update; the user typed into another box. The save is refused
// and shows the entry as stored; the boxes the user left take the stored
// texts and the user's box keeps its text, so that a second Update stores
// the user's change and keeps the other copy's. Every column the save
// writes is checked, on both answers to the question.
TEST_F(SaveFailureTest, ASecondUpdateKeepsTheOtherCopysChange) {
    using editing::Ctl;
    struct Case {
        const char* column;  // the other copy's change
        const char* theirs;
        Ctl box;  // the user's: typed at the end of its text
        const char* typed;
        const char* ours;  // the user's column as stored
        int answer;
    };
    const Case cases[] = {
        {"English", "kid", Ctl::txtYoruba, " <1.2> omode", "<1.1> ọmọ <1.2> omode", mb::Yes},
        {"Yoruba", "<1.1> omokunrin", Ctl::txtHausa, " <1.2> dan", "<1.1> yaro <1.2> dan", mb::Yes},
        {"Ibo", "<1.1> nwata", Ctl::txtYoruba, " <1.2> omode", "<1.1> ọmọ <1.2> omode", mb::Yes},
        {"Hausa", "<1.1> dan", Ctl::txtIbo, " <1.2> nwata", "<1.1> nwa <1.2> nwata", mb::Yes},
        {"MyLang", "kiddo", Ctl::txtHausa, " <1.2> dan", "<1.1> yaro <1.2> dan", mb::Yes},
        {"Lession_Category", "people", Ctl::txtEnglish_desc, " #2# offspring", "#1# a young person #2# offspring",
         mb::Yes},
        {"English_desc", "#1# a young person #2# offspring", Ctl::txtCat_order, "0", "30", mb::Yes},
        {"Cat_order", "9", Ctl::txtYoruba, " <1.2> omode", "<1.1> ọmọ <1.2> omode", mb::Yes},
        // Only the English is the user's: the translations the window now
        // counts as unchanged are the stored ones, the other copy's Yoruba too.
        {"Yoruba", "<1.1> omokunrin", Ctl::English_dummy, "ren", "children", mb::Yes},
        // "No" drops the translations and writes the rest from the boxes.
        {"Cat_order", "9", Ctl::txtEnglish_desc, " #2# offspring", "#1# a young person #2# offspring", mb::No},
        {"MyLang", "kiddo", Ctl::txtCat_order, "0", "30", mb::No},
    };
    for (const Case& c : cases) {
        const QString column = QString::fromLatin1(c.column);
        const QString theirs = QString::fromUtf8(c.theirs);
        const QString ours = QString::fromUtf8(c.ours);
        SCOPED_TRACE(column.toStdString() + (c.answer == mb::Yes ? " yes" : " no"));
        // The entry and the reverse rows as the fixture made them (its MyLang
        // as a save stores it), for each case.
        db::Connection& c0 = app().data().connection();
        for (const char* table : {"Yoruba_reverse", "Ibo_reverse", "Hausa_reverse", "Mylang_reverse"})
            c0.exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
        putFixtureRows();
        c0.exec(
            QStringLiteral("UPDATE ENGYOR SET English = 'child', Yoruba = '<1.1> ọmọ', Ibo = '<1.1> nwa', "
                           "Hausa = '<1.1> yaro', MyLang = 'kid', Lession_Category = 'family', Cat_order = 3, "
                           "English_desc = '#1# a young person' WHERE EngID = ?"),
            {child});
        app().data().rsCommand1().Requery();
        show(QStringLiteral("child"));
        open(EntryEditMode::Update, [&] {
            db::Connection other = db::Connection::open(path());
            other.exec(QStringLiteral("UPDATE ENGYOR SET %1 = ? WHERE EngID = ?").arg(column), {theirs, child});
            const QStringList before = dump();
            typeAtEnd(c.box, QString::fromLatin1(c.typed));
            const QString typed = f().text(c.box);
            // The refusal, whole: it names the entry as stored now.
            QString refusalText = QStringLiteral(
                "This entry was changed by another copy of the program after this window read it, so it was not "
                "saved. The entry as stored now:\n\nEnglish: %1\nYoruba: %2\nIgbo: %3\nHausa: %4\nMyLang: %5\n"
                "Eng_Desc/Comments: %6\n\nThe boxes you did not change now show the stored entry; your changes are "
                "still in the window. Compare them with it and press Update again.");
            for (const char* shown : {"English", "Yoruba", "Ibo", "Hausa", "MyLang", "English_desc"})
                refusalText = refusalText.arg(stored(child, QString::fromLatin1(shown)));
            const ShownBox refusal{refusalText, QStringLiteral("Orvanti Teaching Tool"), mb::Exclamation};
            const size_t from = ui->asked().size();
            ui->msg(kSaveQuestion.text, c.answer);
            ui->msg(refusal.text);
            clickOn(Ctl::Command1);
            ASSERT_TRUE(form<Update>().isLoaded());
            EXPECT_EQ(dump(), before);
            db::Recordset& rs = app().data().rsCommand1();
            EXPECT_EQ(boxesShown(*ui, from), (std::vector<ShownBox>{kSaveQuestion, refusal}));
            EXPECT_EQ(rs.text(QStringView(column)), theirs);
            EXPECT_EQ(f().text(boxOf(column)), theirs);
            EXPECT_EQ(f().text(c.box).toLower(), typed.toLower());

            ui->msg(kSaveQuestion.text, c.answer);
            clickOn(Ctl::Command1);
            EXPECT_FALSE(form<Update>().isLoaded());
        });
        ui->verifyDone();
        EXPECT_EQ(stored(child, column), theirs);
        EXPECT_EQ(stored(child, columnOf(c.box)), ours);
        if (c.answer == mb::No) {
            for (const char* t : {"Yoruba", "Ibo", "Hausa"}) EXPECT_EQ(stored(child, QString::fromLatin1(t)), u"") << t;
        }
    }
}

// The entry was deleted by another copy meanwhile: the save says so, whole,
// and the window closes.
TEST_F(SaveFailureTest, AnEntryDeletedByAnotherCopyIsToldWhole) {
    const ShownBox deleted{
        QStringLiteral("Data already DELETED and will NOT be displayed next time you Reload the database "),
        QStringLiteral("Orvanti Teaching Tool"), mb::Exclamation};
    show(QStringLiteral("child"));
    open(EntryEditMode::Update, [&] {
        db::Connection::open(path()).exec(QStringLiteral("DELETE FROM ENGYOR WHERE EngID = ?"), {child});
        typeAtEnd(editing::Ctl::txtYoruba, QStringLiteral(" <1.2> omode"));
        ui->msg(kSaveQuestion.text, mb::Yes, kSaveQuestion.title, kSaveQuestion.style);
        ui->msg(deleted.text);
        clickOn(editing::Ctl::Command1);
        EXPECT_FALSE(form<Update>().isLoaded());
    });
    ui->verifyDone();
    EXPECT_EQ(boxesShown(*ui), (std::vector<ShownBox>{kSaveQuestion, deleted}));
    EXPECT_EQ(entries(), 2);
}

TEST_F(SaveFailureTest, AnEntryChangedByAnotherCopyIsNotDeleted) {
    show(QStringLiteral("child"));
    {
        db::Connection other = db::Connection::open(path());
        other.exec(QStringLiteral("UPDATE ENGYOR SET English_desc = '#1# a young one' WHERE EngID = ?"), {child});
    }
    const QStringList before = dump();
    ui->msg(QStringLiteral("Press YES to Delete Record or NO to Exit"), mb::Yes, QStringLiteral("DELETE Word/Phrase"),
            36);
    open(EntryEditMode::Delete, [&] {
        ui->msg(QStringLiteral("This entry was changed by another copy of the program after this window read it, so it "
                               "was not deleted. The entry as stored now:\n\nEnglish: child\nYoruba: <1.1> ọmọ\nIgbo: "
                               "<1.1> nwa\nHausa: <1.1> yaro\nMyLang: Kid\nEng_Desc/Comments: #1# a young one\n\nCheck "
                               "the stored entry and press DELETE again if it is still to go."),
                mb::OK, QStringLiteral("Orvanti Teaching Tool"), 48);
        EXPECT_EQ(save(), editing::EntrySave::Outcome::Open);
        window().Command6_Click();
    });
    ui->verifyDone();
    EXPECT_EQ(dump(), before);
    EXPECT_EQ(entries(), 3);
}

}  // namespace
