#include <gtest/gtest.h>

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include "app/FileBytes.h"
#include "app/ProgramFolder.h"
#include "dictionary/DataEnvironment.h"
#include "platform/AppError.h"
#include "platform/Database.h"
#include "platform/PageCheck.h"
#include "text/QStringPrinting.h"

using namespace orv;
using test::readAll;
using test::writeAll;

namespace {

// SQLite's write-ahead log as its file format describes it: a 32-byte
// header, then frames of a 24-byte header and one page each. A running
// checksum covers the header's first 24 bytes, then each frame's first 8
// header bytes and its page, in words of the byte order the magic number
// names; every frame header ends with the sum so far.
class WalFile {
public:
    explicit WalFile(QByteArray bytes) : b_(std::move(bytes)) {}
    const QByteArray& bytes() const { return b_; }
    qsizetype pageSize() const { return u32(8); }
    int frames() const { return int((b_.size() - kHeader) / (kFrameHeader + pageSize())); }
    quint32 pageNumber(int frame) const { return u32(frameAt(frame)); }
    QByteArray page(int frame) const { return b_.mid(frameAt(frame) + kFrameHeader, pageSize()); }
    void setPage(int frame, const QByteArray& page) {
        b_.replace(frameAt(frame) + kFrameHeader, pageSize(), page);
        reseal();
    }
    // Every checksum computed anew from the bytes.
    void reseal() {
        quint32 s0 = 0, s1 = 0;
        sum(0, 24, s0, s1);
        put(24, s0), put(28, s1);
        for (int f = 0; f < frames(); ++f) {
            const qsizetype at = frameAt(f);
            sum(at, 8, s0, s1);
            sum(at + kFrameHeader, pageSize(), s0, s1);
            put(at + 16, s0), put(at + 20, s1);
        }
    }

private:
    static constexpr qsizetype kHeader = 32;
    static constexpr qsizetype kFrameHeader = 24;
    qsizetype frameAt(int frame) const { return kHeader + frame * (kFrameHeader + pageSize()); }
    quint32 u32(qsizetype at) const { return qFromBigEndian<quint32>(b_.constData() + at); }
    void put(qsizetype at, quint32 v) { qToBigEndian(v, b_.data() + at); }
    void sum(qsizetype at, qsizetype n, quint32& s0, quint32& s1) const {
        const bool bigEndian = u32(0) & 1;
        const char* p = b_.constData() + at;
        const auto word = [&](qsizetype i) {
            return bigEndian ? qFromBigEndian<quint32>(p + i) : qFromLittleEndian<quint32>(p + i);
        };
        for (qsizetype i = 0; i < n; i += 8) {
            s0 += word(i) + s1;
            s1 += word(i + 4) + s0;
        }
    }
    QByteArray b_;
};

// A dictionary in the write-ahead mode the program keeps it in, with entries
// changed since the last checkpoint, so that its log holds their pages.
// The log is kept as a run that ended without tidying up leaves it, with its
// index (-shm) beside it.
class DamagedLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(prepareProgramFolder(dir.path()).ok);
        db::Connection c = db::Connection::open(path());
        ASSERT_EQ(sqlite3_db_config(c.handle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr), SQLITE_OK);
        c.exec(QStringLiteral("UPDATE ENGYOR SET English_desc = English_desc || '.' WHERE EngID IN "
                              "(SELECT EngID FROM ENGYOR ORDER BY EngID LIMIT 3)"));
        c.close();
        ASSERT_TRUE(QFile::exists(log()));
    }
    QString path() const { return dir.path() + QStringLiteral("/Divi_2000.mdb"); }
    QString log() const { return path() + QStringLiteral("-wal"); }
    QStringList filesBeside() const {
        return QDir(dir.path()).entryList({QStringLiteral("Divi_2000.mdb*")}, QDir::Files, QDir::Name);
    }
    // One start as the program makes it: the folder prepared, then the page
    // check's verdict awaited before the dictionary is used. The message
    // the user gets, "" when the start went on.
    QString start() {
        const FolderCheck c = prepareProgramFolder(dir.path());
        if (!c.ok) return c.message;
        DataEnvironment data(path());
        data.awaitPageCheck(c.pages);
        const QString problem = data.fileProblem();
        if (!problem.isEmpty()) {
            EXPECT_THROW(data.rsCommand1(), AppError) << "a refused file was opened";
        }
        return problem;
    }
    QString damaged() const {
        return QStringLiteral(
                   "The dictionary \"%1\" cannot be used: it is damaged (parts of the file cannot be read). The file "
                   "was left unchanged.")
            .arg(path());
    }
    // Two starts on the file as it is now: each refuses it, and leaves it,
    // its log and the files beside it as they were.
    void expectRefusedTwiceUnchanged() {
        const QByteArray file = readAll(path()), logBytes = readAll(log());
        const QStringList beside = filesBeside();
        for (int n = 1; n <= 2; ++n) {
            SCOPED_TRACE("start " + std::to_string(n));
            EXPECT_EQ(start(), damaged());
            EXPECT_TRUE(readAll(path()) == file) << "the refused file was changed";
            EXPECT_TRUE(readAll(log()) == logBytes) << "its log was changed";
            EXPECT_EQ(filesBeside(), beside);
        }
    }

    QTemporaryDir dir;
};

// The checksums here are SQLite's: the log as SQLite wrote it comes out of
// a fresh seal byte for byte, and the log read back is sound.
TEST_F(DamagedLogTest, AResealedLogIsTheLogSQLiteWrote) {
    WalFile wal(readAll(log()));
    ASSERT_GT(wal.frames(), 0);
    const QByteArray written = wal.bytes();
    wal.reseal();
    EXPECT_TRUE(wal.bytes() == written);
    EXPECT_EQ(start(), QString());
}

// A table page in the log holds garbage under valid checksums: SQLite reads
// it as the page's latest state. The start refuses the file without writing
// the log into it (the last sound state stays: the file with its log set
// aside), with and without the log's index beside it, at every start.
TEST_F(DamagedLogTest, ADamagedTablePageInTheLogIsNeverWrittenIntoTheFile) {
    for (const bool keepIndex : {true, false}) {
        SCOPED_TRACE(keepIndex ? "index beside the log" : "the log alone");
        const QByteArray file = readAll(path()), logBytes = readAll(log()), index = readAll(path() + "-shm");
        WalFile wal(logBytes);
        int tablePage = -1;
        for (int f = 0; f < wal.frames() && tablePage < 0; ++f)
            if (wal.pageNumber(f) != 1 && wal.page(f).at(0) == char(0x0D)) tablePage = f;  // a table's leaf
        ASSERT_GE(tablePage, 0);
        QByteArray garbage(wal.pageSize(), '\0');
        for (qsizetype i = 0; i < garbage.size(); ++i) garbage[i] = char(0xA5 ^ (i & 0xff));
        wal.setPage(tablePage, garbage);
        writeAll(log(), wal.bytes());
        if (!keepIndex) QFile::remove(path() + "-shm");

        expectRefusedTwiceUnchanged();

        // The next case starts from the sound log again.
        writeAll(path(), file);
        writeAll(log(), logBytes);
        writeAll(path() + "-shm", index);
    }
}

// A damaged page in the file itself, with no log beside it: the second
// start leaves no log or index beside the file either.
TEST_F(DamagedLogTest, ADamagedFileAloneGetsNoSideFilesAtAnyStart) {
    // The log written into the file by the last connection to close.
    db::Connection::open(path()).scalar(QStringLiteral("SELECT count(*) FROM ENGYOR"));
    ASSERT_FALSE(QFile::exists(log()));
    QByteArray bytes = readAll(path());
    const qsizetype page = 4096;
    ASSERT_GT(bytes.size(), 4 * page);
    for (qsizetype i = 2 * page; i < 3 * page; ++i) bytes[i] = char(0xA5 ^ (i & 0xff));
    writeAll(path(), bytes);
    expectRefusedTwiceUnchanged();
    EXPECT_EQ(filesBeside(), QStringList{QStringLiteral("Divi_2000.mdb")});
}

}  // namespace
