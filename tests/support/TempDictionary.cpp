/*
 * Builds a throwaway dictionary folder and opens connections to its database. The constructor
 * seeds the folder, either through the registered sample step or by creating the schema and then
 * running the media step if there is one. The other methods work on that folder through fresh
 * connections, so ok() should be checked before they are used.
 */
#include "support/TempDictionary.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/Database.h"
#include "platform/Recordset.h"
#include "platform/Schema.h"
#include "platform/WavFile.h"

namespace orv::test {

// Null is a constant initializer, set before any Registration constructor runs, so a registered
// step is not wiped whatever order the files initialize in.
TempDictionary::FolderStep TempDictionary::mediaFolderStep = nullptr;
TempDictionary::FolderStep TempDictionary::sampleStep = nullptr;

TempDictionary::TempDictionary(Seed seed) {
    if (!dir_.isValid()) return;
    if (seed == Seed::Sample) {
        if (!sampleStep) {
            ADD_FAILURE() << "the sample dictionary needs orvanti_testsupport_sample (tests/app)";
            return;
        }
        ok_ = sampleStep(dir_.path());
        return;
    }
    db::Connection c = db::Connection::open(databasePath(), db::Connection::Mode::ReadWriteCreate);
    db::ensureSchema(c);
    // Unlike the sample step, an unregistered media step is no failure: the seed is then the
    // schema alone.
    ok_ = !mediaFolderStep || mediaFolderStep(dir_.path());
}

QString TempDictionary::databasePath() const { return dir_.path() + QStringLiteral("/Divi_2000.mdb"); }

qint64 TempDictionary::addEntry(const QVariantMap& columns) const {
    db::Connection c = db::Connection::open(databasePath());
    QStringList names, marks;
    QVariantList values;
    for (auto it = columns.cbegin(); it != columns.cend(); ++it) {
        names << it.key();
        marks << QStringLiteral("?");
        values << it.value();
    }
    // Keys English and Yoruba give "(English,Yoruba) VALUES (?,?)". Column names go into the SQL
    // as they are; only values are bound.
    c.exec(QStringLiteral("INSERT INTO ENGYOR (%1) VALUES (%2)").arg(names.join(u','), marks.join(u',')), values);
    return c.lastInsertId();
}

// An existing file is replaced. The QFile closes on return, so the data is flushed before the
// caller uses the path.
QString TempDictionary::writeFile(const QString& relative, const QByteArray& data) const {
    const QString path = dir_.path() + u'/' + relative;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
    return path;
}

void TempDictionary::writeWav(const QString& relative, double seconds) const {
    const QString path = dir_.path() + u'/' + relative;
    QDir().mkpath(QFileInfo(path).absolutePath());
    wav::writeSilence(path, seconds);
}

// The database lies in dir_, which is removed with this object, so connections should be dropped
// first.
std::shared_ptr<db::Connection> TempDictionary::connect() const {
    return std::make_shared<db::Connection>(db::Connection::open(databasePath(), db::Connection::Mode::ReadWrite));
}

std::unique_ptr<db::Recordset> TempDictionary::openEntries() const {
    return db::Recordset::openTable(connect(), QStringLiteral("ENGYOR"), QStringLiteral("English ASC"),
                                    QStringLiteral("EngID"));
}

}  // namespace orv::test
