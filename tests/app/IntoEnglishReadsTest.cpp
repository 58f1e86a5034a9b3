#include <gtest/gtest.h>

#include <sqlite3.h>

#include <QTemporaryDir>
#include <memory>

#include "app/ProgramFolder.h"
#include "app/TranslationTranscript.h"
#include "platform/Database.h"
#include "platform/Schema.h"
#include "text/QStringPrinting.h"
#include "translation/IntoEnglishEngine.h"

// A translation into English reads a reverse table only where the sentence
// leads it: through the word and key indexes, and through the small index of
// the rows an older version left marked. So the work SQLite does for a run,
// counted in steps of its virtual machine, stays the same when the table
// grows by rows the sentence does not hold: for the first run of a window's
// engine, which looks for marks, and for an interactive run, which checks
// every word.

namespace orv::test {
namespace {

using translation::Method;

const QString kSentence = QStringLiteral("ẹ kú àárọ̀ ọmọ mi, ẹ̀gbọ́n ọkùnrin jẹ ẹja xyz");

int countStep(void* steps) {
    ++*static_cast<qint64*>(steps);
    return 0;
}

class IntoEnglishReads : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(prepareProgramFolder(dir.path()).ok); }

    QString file() const { return dir.path() + QStringLiteral("/Divi_2000.mdb"); }

    struct Outcome {
        QStringList transcript;
        qint64 steps = 0;
    };

    // One run on a new engine, as the first sentence of a new window.
    Outcome run(Method method, db::Connection::Mode mode = db::Connection::Mode::ReadWrite) {
        Outcome o;
        Transcript transcript;
        TranscriptFields fields;
        translation::IntoEnglishEngine engine(
            [&] {
                auto c = std::make_shared<db::Connection>(db::Connection::open(file(), mode));
                sqlite3_progress_handler(c->handle(), 1, countStep, &o.steps);
                return c;
            },
            fields, transcript, transcript);
        fields.capture = kSentence;
        fields.t1 = kSentence;
        engine.translate(Lang::Yoruba, method);
        o.transcript = transcript.lines << QStringLiteral("out ") + fields.t2;
        return o;
    }

    // Rows of made-up words that no sentence here holds.
    void grow(int rows) const {
        const db::Connection c = db::Connection::open(file());
        db::Transaction tx(c);
        db::Statement st = c.prepare(
            QStringLiteral("INSERT INTO Yoruba_reverse (Yoruba_original, Yoruba_no_ascent, English, "
                           "English_type_count, searchtag, ptag) VALUES (?1, ?1, '#1# filler', 1, ' ', length(?1))"));
        for (int i = 0; i < rows; ++i) {
            st.reset();
            st.bind(1, QStringLiteral("zq%1").arg(i));
            st.step();
        }
        tx.commit();
    }

    int marked() const {
        return db::Connection::open(file())
            .scalar(QStringLiteral("SELECT count(*) FROM Yoruba_reverse WHERE searchtag IS NOT ' '"))
            .toInt();
    }

    QTemporaryDir dir;
};

TEST_F(IntoEnglishReads, ARunDoesNoMoreWorkOverATableAHundredTimesTheSize) {
    const Outcome automatic = run(Method::Automatic);
    const Outcome interactive = run(Method::Interactive);
    grow(20000);
    for (const auto& [method, before] : {std::pair{Method::Automatic, automatic}, {Method::Interactive, interactive}}) {
        const Outcome after = run(method);
        EXPECT_EQ(after.transcript, before.transcript);
        EXPECT_LT(after.steps, before.steps + before.steps / 10) << "before: " << before.steps;
    }
}

// Marks left in a file of the former format change no translation, and the
// first run clears them, found through the index the upgrade made.
TEST_F(IntoEnglishReads, MarksAnOlderVersionLeftChangeNoTranslation) {
    const Outcome atRest[] = {run(Method::Automatic), run(Method::Interactive)};
    {
        const db::Connection c = db::Connection::open(file());
        for (const char* table : {"Yoruba", "Ibo", "Hausa", "Mylang"})
            c.exec(QStringLiteral("DROP INDEX %1_reverse_marked").arg(QLatin1StringView(table)));
        c.exec(QStringLiteral("PRAGMA user_version = 4"));
    }
    ASSERT_TRUE(prepareProgramFolder(dir.path()).ok);
    {
        const db::Connection c = db::Connection::open(file());
        EXPECT_EQ(c.scalar(QStringLiteral("PRAGMA user_version")).toInt(), db::kSchemaVersion);
        EXPECT_EQ(
            c.scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'Yoruba_reverse_marked'")).toInt(),
            1);
    }
    for (const Method method : {Method::Automatic, Method::Interactive}) {
        db::Connection::open(file()).exec(
            QStringLiteral("UPDATE Yoruba_reverse SET searchtag = CASE rowid % 3 WHEN 0 THEN 'tagged' WHEN 1 THEN NULL "
                           "ELSE searchtag END"));
        ASSERT_GT(marked(), 0);
        EXPECT_EQ(run(method).transcript, atRest[method == Method::Automatic ? 0 : 1].transcript);
        EXPECT_EQ(marked(), 0);
    }
}

// A file the run may only read (read-only, or another user's) keeps the
// marks an older version left: the run gives its answer and no message,
// instead of failing on the write that would clear them.
TEST_F(IntoEnglishReads, MarksInAFileTheRunMayOnlyReadStayAndChangeNothing) {
    const Outcome atRest[] = {run(Method::Automatic), run(Method::Interactive)};
    db::Connection::open(file()).exec(
        QStringLiteral("UPDATE Yoruba_reverse SET searchtag = 'tagged' WHERE rowid % 2 = 0"));
    const int before = marked();
    ASSERT_GT(before, 0);
    for (const Method method : {Method::Automatic, Method::Interactive}) {
        EXPECT_EQ(run(method, db::Connection::Mode::ReadOnly).transcript,
                  atRest[method == Method::Automatic ? 0 : 1].transcript);
        EXPECT_EQ(marked(), before);
    }
}

}  // namespace
}  // namespace orv::test
