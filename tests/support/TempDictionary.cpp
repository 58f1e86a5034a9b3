#include "support/TempDictionary.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app/ProgramFolder.h"
#include "platform/Database.h"
#include "platform/Recordset.h"
#include "platform/Schema.h"
#include "platform/WavFile.h"
#include "text/SearchKeys.h"

namespace orv::test {

TempDictionary::TempDictionary(Seed seed) {
    if (!dir_.isValid()) return;
    if (seed == Seed::Sample) {
        const FolderCheck c = prepareProgramFolder(dir_.path());
        EXPECT_TRUE(c.ok) << c.message.toStdString();
        ok_ = c.ok;
        return;
    }
    db::Connection c = db::Connection::open(databasePath(), db::Connection::Mode::ReadWriteCreate);
    db::ensureSchema(c);
    for (const QString& f : mediaFolders()) QDir(dir_.path()).mkpath(f);
    ok_ = true;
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
    c.exec(QStringLiteral("INSERT INTO ENGYOR (%1) VALUES (%2)").arg(names.join(u','), marks.join(u',')), values);
    return c.lastInsertId();
}

qint64 TempDictionary::addKeyedEntry(QVariantMap columns) const {
    const text::EntrySearchKeys k =
        text::entrySearchKeys(columns.value("English").toString(), columns.value("Yoruba").toString(),
                              columns.value("Ibo").toString(), columns.value("Hausa").toString());
    columns.insert("English_search", k.english);
    columns.insert("Yoruba_search", k.yoruba);
    columns.insert("Ibo_search", k.ibo);
    columns.insert("Hausa_search", k.hausa);
    return addEntry(columns);
}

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

std::shared_ptr<db::Connection> TempDictionary::connect() const {
    return std::make_shared<db::Connection>(db::Connection::open(databasePath(), db::Connection::Mode::ReadWrite));
}

std::unique_ptr<db::Recordset> TempDictionary::openEntries() const {
    return db::Recordset::openTable(connect(), QStringLiteral("ENGYOR"), QStringLiteral("English ASC"),
                                    QStringLiteral("EngID"));
}

}  // namespace orv::test
