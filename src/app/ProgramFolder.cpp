#include "app/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include "app/DictionaryUpgrade.h"
#include "app/SampleDictionary.h"
#include "dictionary/Languages.h"
#include "platform/AppError.h"
#include "platform/AudioMci.h"
#include "platform/Database.h"
#include "platform/PageCheck.h"
#include "platform/Paths.h"
#include "platform/Schema.h"
#include "platform/SchemaCheck.h"
#include "platform/Ui.h"
#include "platform/WavFile.h"
#include "reverse/ReverseFill.h"

namespace orv {

namespace {

const QString kDatabaseName = QStringLiteral("Divi_2000.mdb");

bool folderWritable(const QString& folder) {
    QTemporaryFile probe(folder + QStringLiteral("/.write-test-XXXXXX"));
    return probe.open();
}

void seedFiles(const QString& folder, bool freshInstall) {
    QDir root(folder);
    for (const QString& f : mediaFolders()) root.mkpath(f);
    MciDevice::removeStaleTakes(folder);
    const fs::PathResolver resolver(folder);
    const QString templ = QString::fromLatin1(kRecordingTemplate);
    if (!resolver.existing(templ)) wav::writeSilence(*resolver.forWrite(templ), 1.0);
    // The installed version; the update check compares the server's with it,
    // and deleting the file turns the notifications off.
    const QString verLog = folder + QStringLiteral("/VerLog.txt");
    if (freshInstall && !QFileInfo::exists(verLog)) fs::writeFileAtomic(verLog, QByteArrayLiteral("4.0.5.2\r\n"));
    ensureSeedResources();
    const QDir seed(QStringLiteral(":/seed/help"));
    for (const QString& name : seed.entryList(QDir::Files)) {
        const QString target = folder + u'/' + name;
        if (!QFileInfo::exists(target)) {
            QFile::copy(seed.filePath(name), target);
            QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
        }
    }
}

// The dictionary file may be a link only to a file inside the program
// folder, as the media files may: a link out of it, or to nothing (which
// would make a new dictionary wherever it points), is refused.
QString linkProblem(const QString& folder, const QFileInfo& dbInfo) {
    if (!dbInfo.isSymLink()) return {};
    const QString shown = dbInfo.absoluteFilePath();
    if (!dbInfo.exists())
        return QStringLiteral("The dictionary \"%1\" cannot be used: it is a link to a file that does not exist (%2). "
                              "The link was left unchanged.")
            .arg(shown, dbInfo.symLinkTarget());
    if (!fs::PathResolver(folder).contains(dbInfo.absoluteFilePath()))
        return QStringLiteral("The dictionary \"%1\" cannot be used: it is a link to a file outside the program "
                              "folder (%2). The file was left unchanged.")
            .arg(shown, dbInfo.canonicalFilePath());
    return {};
}

// Whether the file may be written, asked as SQLite asks it (an open for
// reading and writing) without writing anything.
bool fileWritable(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadWrite | QIODevice::ExistingOnly);
}

QString readOnlyNotice(const QString& dbPath) {
    return QStringLiteral(
               "The dictionary \"%1\" cannot be written: the file is read-only, or you may not change it. You can "
               "look words up, translate and listen, but changes to entries cannot be saved. To save changes, make "
               "the file writable and start the program again.")
        .arg(QFileInfo(dbPath).absoluteFilePath());
}

// Why the folder cannot hold a run, or "".
QString folderProblem(const QString& folder) {
    if (!QDir().mkpath(folder)) return QStringLiteral("The program folder \"%1\" cannot be created.").arg(folder);
    if (!folderWritable(folder))
        return QStringLiteral(
                   "The program folder \"%1\" cannot be written. The dictionary keeps its "
                   "database, recordings and media there; please choose a folder you may write "
                   "to (--data DIR).")
            .arg(folder);
    return {};
}

// Why the name the dictionary has in the folder cannot be opened as a file, or "".
QString dictionaryNameProblem(const QString& folder, const QFileInfo& dbInfo) {
    if (const QString link = linkProblem(folder, dbInfo); !link.isEmpty()) return link;
    if (dbInfo.exists() && !dbInfo.isFile())
        return QStringLiteral("\"%1\" is not a file; the dictionary cannot be opened.").arg(dbInfo.filePath());
    return {};
}

// The dictionary file as the start finds it.
struct DictionaryFile {
    QString path;
    bool exists = false;
    bool writable = false;
    // The pages are read beside the start's other work when nothing is
    // written before the first window; otherwise before any write.
    bool deferPages = false;
};

DictionaryFile dictionaryFile(const QString& dbPath) {
    DictionaryFile f;
    f.path = dbPath;
    f.exists = QFileInfo::exists(dbPath);
    f.writable = f.exists && fileWritable(dbPath);
    f.deferPages = f.exists && db::opensWithoutWriting(dbPath, f.writable);
    return f;
}

// An existing file checked before use (its pages now, or handed to `r` to
// be checked beside the start) and cleared of what a reading run left.
// Why it is refused, or "".
QString checkExistingFile(const DictionaryFile& f, FolderCheck& r) {
    const QString problem = f.deferPages ? db::checkDictionaryShape(f.path) : db::checkDictionaryFile(f.path);
    if (!problem.isEmpty()) return problem;
    // The log and its index that a run which could only read the file left
    // beside it would keep this one from writing it; they go while nothing
    // else has the file open.
    if (f.writable) db::removeSideFilesLeftByAReader(f.path);
    if (f.deferPages) r.pages = std::make_shared<db::PageCheck>(f.path);
    return {};
}

// The file opened now (a new one made and seeded), brought up to the
// current format and set up for the run's writes.
void openNow(const DictionaryFile& f, FolderCheck& r) {
    // A file that cannot be written is only looked at here, so that a
    // refusal leaves nothing beside it.
    const db::Connection::Mode mode = !f.exists    ? db::Connection::Mode::ReadWriteCreate
                                      : f.writable ? db::Connection::Mode::ReadWrite
                                                   : db::Connection::Mode::Inspect;
    db::Connection c = db::Connection::open(f.path, mode);
    r.readOnly = c.readOnly();
    // An earlier version's dictionary gets its keys and reverse tables
    // brought up to date; on a file that cannot be written, an earlier
    // format is read as it is where it can be, and the upgrade waits for a
    // start that may write it.
    const db::SchemaState state = db::ensureSchema(c, upgradeDictionaryData);
    if (!r.readOnly) {
        c.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
        c.exec(QStringLiteral("PRAGMA synchronous=FULL"));
    }
    if (state == db::SchemaState::Created) {
        loadSampleDictionary(c);
        r.created = true;
    }
}

// The dictionary made ready for the run, and the folder's files with it.
void makeReady(const QString& folder, const DictionaryFile& f, FolderCheck& r) {
    // Nothing opens the file for writing before the page check's verdict:
    // the last connection to close writes its write-ahead log into the
    // file, damaged pages and all.
    if (f.deferPages)
        r.readOnly = !f.writable;
    else
        openNow(f, r);
    // A file that cannot be written is said once, now, not at the first
    // save: looking words up needs no write, so the run goes on.
    if (r.readOnly) r.notice = readOnlyNotice(f.path);
    seedFiles(folder, r.created);
}

QString openFailure(const AppError& e, const QString& dbPath) {
    const QString why = e.description();
    if (why.contains(QStringLiteral("not a database"), Qt::CaseInsensitive) ||
        why.contains(QStringLiteral("file is encrypted"), Qt::CaseInsensitive))
        return QStringLiteral("The file \"%1\" is not a dictionary database; it was left unchanged.").arg(dbPath);
    return why;
}

}  // namespace

QString defaultProgramFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/orvanti-tutor");
}

FolderCheck prepareProgramFolder(const QString& folder) {
    FolderCheck r;
    const QString dbPath = folder + u'/' + kDatabaseName;
    r.message = folderProblem(folder);
    if (r.message.isEmpty()) r.message = dictionaryNameProblem(folder, QFileInfo(dbPath));
    if (!r.message.isEmpty()) return r;
    const DictionaryFile file = dictionaryFile(dbPath);
    if (file.exists) r.message = checkExistingFile(file, r);
    if (!r.message.isEmpty()) return r;
    // A refused start takes away what it made beside the file.
    const db::SideFiles sideFilesBefore = db::SideFiles::beside(dbPath);
    try {
        makeReady(folder, file, r);
    } catch (const AppError& e) {
        r.message = openFailure(e, dbPath);
        db::removeSideFilesMade(dbPath, sideFilesBefore);
        return r;
    }
    r.ok = true;
    return r;
}

}  // namespace orv
