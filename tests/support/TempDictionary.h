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

    // The steps a seed takes that belong to higher layers: the media folders
    // (dictionary) and the sample dictionary (start-up). Each is registered by
    // the support piece of its layer, so a test program sees and links only
    // the layers it tests; a test asking for a seed its program does not link
    // fails with a message naming the missing piece.
    using FolderStep = bool (*)(const QString& folder);
    struct Registration {
        Registration(FolderStep* slot, FolderStep step) { *slot = step; }
    };
    static FolderStep mediaFolderStep;
    static FolderStep sampleStep;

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
