#pragma once

#include <QTemporaryDir>
#include <QVariantMap>
#include <memory>

namespace orv::db {
class Connection;
class Recordset;
}  // namespace orv::db

namespace orv::test {

// A temporary program folder with a real dictionary database: the empty
// schema and the media folders, or the sample dictionary as a first start
// leaves it. Shared by the program fixture and the engine tests, which use
// it without a program context.
class TempDictionary {
public:
    enum class Seed { Empty, Sample };
    explicit TempDictionary(Seed seed = Seed::Empty);

    bool ok() const { return ok_; }
    QString folder() const { return dir_.path(); }
    QString databasePath() const;

    // Inserts an entry with the given column values; returns its EngID.
    qint64 addEntry(const QVariantMap& columns) const;
    // The same with its search keys made from its texts, as a save does.
    qint64 addKeyedEntry(QVariantMap columns) const;
    // Writes a file (folders made as needed); `relative` uses slashes.
    QString writeFile(const QString& relative, const QByteArray& data = "x") const;
    void writeWav(const QString& relative, double seconds = 0.2) const;

    // A new connection to the database.
    std::shared_ptr<db::Connection> connect() const;
    // All entries ordered by English, read the way the program reads them.
    std::unique_ptr<db::Recordset> openEntries() const;

private:
    QTemporaryDir dir_;
    bool ok_ = false;
};

}  // namespace orv::test
