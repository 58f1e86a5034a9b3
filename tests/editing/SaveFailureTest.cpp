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
        putReverseRows(c, Lang::Yoruba, {QStringLiteral("ọmọ|#1# child")});
        putReverseRows(c, Lang::Ibo, {QStringLiteral("nwa|#1# child")});
        putReverseRows(c, Lang::Hausa, {QStringLiteral("yaro|#1# child")});
        app().services().translationPrompts = &prompts;
        // Another copy's lock is given up on quickly here.
        c.exec(QStringLiteral("PRAGMA busy_timeout = 50"));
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
            ui->msg(kSaveQuestion, mb::Yes, QStringLiteral("Data Maintenance"), 36);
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
                  "The dictionary is in use by another copy of the program, which is writing to it; please try again "
                  "in a moment. Nothing was saved; your changes are still in the window, so you can try again.",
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
        ui->msg(kSaveQuestion, mb::Yes, QStringLiteral("Data Maintenance"), 36);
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
        ui->msg(kSaveQuestion, mb::Yes, QStringLiteral("Data Maintenance"), 36);
        ui->msg(QStringLiteral(
                    "This entry was changed by another copy of the program after this window read it, so it was not "
                    "saved. The entry as stored now:\n\nEnglish: child\nYoruba: <1.1> ọmọkùnrin\nIgbo: <1.1> "
                    "nwa\nHausa: <1.1> yaro\nMyLang: Kid\nEng_Desc/Comments: #1# a young person\n\nYour changes are "
                    "still in the window: compare them with the stored entry, correct them and press Update again."),
                mb::OK, QStringLiteral("Orvanti Teaching Tool"), 48);
        EXPECT_EQ(save(), editing::EntrySave::Outcome::Open);
        const QString told = ui->messages().last();
        EXPECT_TRUE(told.contains(u"Yoruba: <1.1> ọmọkùnrin")) << told.toStdString();
        EXPECT_EQ(dump(), before);
        EXPECT_EQ(f().text(editing::Ctl::txtYoruba), u"<1.1> ọmọdé");
        // The user re-applies the edit over the stored entry.
        ui->msg(kSaveQuestion, mb::Yes, QStringLiteral("Data Maintenance"), 36);
        EXPECT_EQ(save(), editing::EntrySave::Outcome::Closed);
    });
    ui->verifyDone();
    EXPECT_EQ(stored(child, QStringLiteral("Yoruba")), u"<1.1> ọmọdé");
    const QStringList rows = reverseRows(app().data().connection(), Lang::Yoruba);
    EXPECT_TRUE(rows.filter(QStringLiteral("ọmọkùnrin|")).isEmpty()) << rows.join(u'\n').toStdString();
    EXPECT_FALSE(rows.filter(QStringLiteral("ọmọdé|")).isEmpty()) << rows.join(u'\n').toStdString();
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
