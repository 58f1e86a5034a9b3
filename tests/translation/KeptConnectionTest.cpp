#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>

#include "IntoEnglishFixture.h"
#include "platform/Database.h"
#include "translation/KeptConnection.h"

using namespace orv;
using translation::Method;

namespace {

// A one-row file whose row says `value`.
void writeFile(const QString& path, int value) {
    db::Connection c = db::Connection::open(path, db::Connection::Mode::ReadWriteCreate);
    c.exec(QStringLiteral("CREATE TABLE t (x INTEGER)"));
    c.exec(QStringLiteral("INSERT INTO t VALUES (?)"), {value});
}

int valueIn(const db::Connection& c) { return c.scalar(QStringLiteral("SELECT x FROM t")).toInt(); }

TEST(KeptConnection, KeptWhileTheFileStaysOpenedAnewWhenReplacedOrDropped) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kept.db"));
    const QString other = dir.filePath(QStringLiteral("other.db"));
    writeFile(path, 1);
    int opened = 0;
    translation::KeptConnection kept([&] {
        ++opened;
        return std::make_shared<db::Connection>(db::Connection::open(path));
    });

    const auto first = kept.get();
    EXPECT_EQ(kept.get(), first);
    EXPECT_EQ(opened, 1);

    // Another file put in its place: the kept one would still read the old.
    writeFile(other, 2);
    std::filesystem::rename(other.toStdString(), path.toStdString());
    const auto second = kept.get();
    EXPECT_NE(second, first);
    EXPECT_EQ(valueIn(*second), 2);
    EXPECT_EQ(opened, 2);

    kept.drop();
    EXPECT_NE(kept.get(), second);
    EXPECT_EQ(opened, 3);
}

class KeptConnectionRuns : public test::IntoEnglishFixture {};

// The window's engine keeps its connection between sentences; what is saved
// meanwhile through another connection is still read by the next sentence.
TEST_F(KeptConnectionRuns, ALaterSentenceReadsWhatWasSavedMeanwhile) {
    addWord(Lang::Yoruba, QStringLiteral("ile"), QStringLiteral("#1# house"));
    EXPECT_EQ(translate(Lang::Yoruba, Method::Automatic, QStringLiteral("ile")), u"house ");
    connection->exec(QStringLiteral("UPDATE Yoruba_reverse SET English = '#1# home' WHERE Yoruba_original = 'ile'"));
    addWord(Lang::Yoruba, QStringLiteral("iwe"), QStringLiteral("#1# book"));
    EXPECT_EQ(translate(Lang::Yoruba, Method::Automatic, QStringLiteral("ile iwe")), u"home book ");
    EXPECT_TRUE(ui->asked().empty());
}

// The window opens the run's connection while its question waits: the run
// takes that one. An opening that fails then says nothing; the run opens
// again and tells its own failure, whole, as before.
TEST_F(KeptConnectionRuns, ARunTakesTheConnectionOpenedAheadAndTellsItsOwnFailure) {
    addWord(Lang::Yoruba, QStringLiteral("ile"), QStringLiteral("#1# house"));
    openFails = err::DatabaseDamaged;
    engine().openAhead();
    EXPECT_TRUE(ui->asked().empty());
    EXPECT_EQ(opened, 0);

    openFails = err::DatabaseDamaged;
    ui->msg(QStringLiteral("The database cannot be opened"), mb::OK, QStringLiteral("Error"),
            mb::OKOnly | mb::Exclamation);
    EXPECT_EQ(translate(Lang::Yoruba, Method::Automatic, QStringLiteral("ile")), u"");
    ui->verifyDone();

    const int before = opened;
    engine().openAhead();
    EXPECT_EQ(opened, before + 1);
    EXPECT_EQ(translate(Lang::Yoruba, Method::Automatic, QStringLiteral("ile")), u"house ");
    EXPECT_EQ(translate(Lang::Yoruba, Method::Automatic, QStringLiteral("ile")), u"house ");
    EXPECT_EQ(opened, before + 1);
    EXPECT_TRUE(ui->done());
}

}  // namespace
