/*
 * Maps stored relative paths, written with either slash, to files under one root folder, and
 * copies or writes files by full path. A stored path passes isSafe as text, then its parts are
 * matched one by one with the names on disk, and contains compares the canonical result with the
 * root. lookUp stops before that last step, while existing and forWrite include it. checkFile
 * turns the outcome into an error number, which MediaFile keeps.
 */
#include "platform/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <climits>
#include <unistd.h>

#include "platform/AppError.h"

namespace orv::fs {

namespace {

const QString kSource = QStringLiteral("File");

// Empty parts are dropped, so leading, doubled and trailing slashes make no difference:
// "\media//a.avi" gives "media" and "a.avi".
QStringList components(QStringView stored) {
    QStringList out;
    QString cur;
    for (QChar c : stored) {
        if (c == u'\\' || c == u'/') {
            if (!cur.isEmpty()) out << cur;
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.isEmpty()) out << cur;
    return out;
}

// The entry of `dir` named `name`: the exact spelling first, then the first
// case-blind match in sorted order, so the choice is the same every time.
std::optional<QString> matchEntry(const QString& dir, const QString& name) {
    if (QFileInfo::exists(dir + u'/' + name)) return name;
    const QStringList entries =
        QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& e : entries)
        if (e.compare(name, Qt::CaseInsensitive) == 0) return e;
    return std::nullopt;
}

}  // namespace

// Trailing slashes are cut because lookUp and forWrite add their own, and storedPartOf expects a
// separator right after the root. A lone "/" stays.
PathResolver::PathResolver(QString root) : root_(std::move(root)) {
    while (root_.size() > 1 && (root_.endsWith(u'/') || root_.endsWith(u'\\'))) root_.chop(1);
}

bool PathResolver::isSafe(QStringView stored) {
    if (stored.isEmpty()) return false;
    const QStringList parts = components(stored);
    if (parts.isEmpty()) return false;
    // A drive name ("C:\photos", "d:notes") begins a path outside the
    // folder; a colon anywhere else is part of a name ("Lesson 10:30.avi").
    const QString& first = parts.front();
    // "10:30.avi" passes because its second character is a digit, and the ASCII limit lets a name
    // such as "é:x" through.
    if (first.size() >= 2 && first[1] == u':' && first[0].isLetter() && first[0].unicode() < 0x80) return false;
    for (const QString& c : parts) {
        // Whole parts are compared, so "a..b" is still an ordinary name.
        if (c == u".." || c == u".") return false;
        for (QChar ch : c)
            if (ch.unicode() < 0x20) return false;
    }
    return true;
}

bool PathResolver::contains(const QString& path) const {
    // The real path of `path`, or of its nearest folder that exists, with
    // every link followed.
    QFileInfo fi(path);
    QString real = fi.canonicalFilePath();
    // canonicalFilePath is empty for a path that does not exist, so the loop climbs one folder at
    // a time. A new file in a new folder is thus judged by the existing folder above both.
    while (real.isEmpty()) {
        const QString up = fi.absolutePath();
        if (up == fi.absoluteFilePath()) return false;
        fi = QFileInfo(up);
        real = fi.canonicalFilePath();
    }
    const QString root = QFileInfo(root_).canonicalFilePath();
    if (root.isEmpty()) return false;
    // The added slash keeps a sibling out: with root "/data/app", "/data/app2/x" does not match.
    return real == root || real.startsWith(root.endsWith(u'/') ? root : root + u'/');
}

// Returns the path in the disk's own spelling. It does not call contains, so a caller has to check
// where links lead.
std::optional<QString> PathResolver::lookUp(QStringView stored) const {
    if (!isSafe(stored)) return std::nullopt;
    QString dir = root_;
    for (const QString& c : components(stored)) {
        const auto m = matchEntry(dir, c);
        if (!m) return std::nullopt;
        dir += u'/' + *m;
    }
    return dir;
}

std::optional<QString> PathResolver::existing(QStringView stored) const {
    auto p = lookUp(stored);
    if (p && !contains(*p)) return std::nullopt;
    return p;
}

std::optional<QString> PathResolver::forWrite(QStringView stored) const {
    if (!isSafe(stored)) return std::nullopt;
    QString dir = root_;
    bool missing = false;
    for (const QString& c : components(stored)) {
        std::optional<QString> m;
        // Below a missing folder nothing can match, so the remaining parts keep their given
        // spelling. With only "media" on disk, "Media\New\a.txt" becomes "media/New/a.txt" under
        // the root.
        if (!missing) m = matchEntry(dir, c);
        if (!m) missing = true;
        dir += u'/' + (m ? *m : c);
    }
    // A link that leads out of the program folder is not followed.
    if (!contains(dir)) return std::nullopt;
    return dir;
}

// A plain, case-sensitive text comparison without a look at the disk. The result keeps its leading
// separator, which components later drops; the root itself gives an empty string.
std::optional<QString> PathResolver::storedPartOf(QStringView full) const {
    if (!full.startsWith(root_)) return std::nullopt;
    const QStringView rest = full.mid(root_.size());
    if (!rest.isEmpty() && rest[0] != u'\\' && rest[0] != u'/') return std::nullopt;
    return rest.toString();
}

FileCheck checkFile(const PathResolver& r, QStringView stored) {
    if (!PathResolver::isSafe(stored)) return {err::PathFileAccess, {}};
    // lookUp is used instead of existing so that a file reached outside the root is reported as an
    // access error, not as missing.
    if (const auto p = r.lookUp(stored)) {
        if (!r.contains(*p) || QFileInfo(*p).isDir()) return {err::PathFileAccess, {}};
        return {0, *p};
    }
    // Tell a missing folder from a missing file, as the callers do.
    QStringList parts = components(stored);
    parts.removeLast();
    // A single name has the root as its folder, which is taken to be there without a look.
    const bool folderThere = parts.isEmpty() || r.existing(parts.join(u'\\')).has_value();
    return {folderThere ? err::FileNotFound : err::PathNotFound, {}};
}

// The check is made once, here; check_ does not follow later changes on disk.
MediaFile::MediaFile(const PathResolver& r, QString stored)
    : stored_(std::move(stored)), full_(r.fullPath(stored_)), check_(checkFile(r, stored_)) {}

std::optional<MediaFile> MediaFile::fromFullPath(const PathResolver& r, QStringView full) {
    auto stored = r.storedPartOf(full);
    if (!stored) return std::nullopt;
    return MediaFile(r, std::move(*stored));
}

bool nameFits(const QString& folder, const QString& name) {
    // The limits are the file system's: those of the nearest folder that
    // exists, or the usual ones where it does not tell.
    QFileInfo fi(folder);
    while (!fi.isDir() && fi.absolutePath() != fi.absoluteFilePath()) fi = QFileInfo(fi.absolutePath());
    const QByteArray where = QFile::encodeName(fi.absoluteFilePath());
    const long nameMax = ::pathconf(where.constData(), _PC_NAME_MAX);
    const long pathMax = ::pathconf(where.constData(), _PC_PATH_MAX);
    const qsizetype nameBytes = QFile::encodeName(name).size();
    const qsizetype pathBytes = QFile::encodeName(QDir(folder).absoluteFilePath(name)).size();
    // Lengths are counted in encoded bytes, not characters. The path limit includes the
    // terminating null, hence the strict comparison: with limits of 255 and 4096, a 255-byte name
    // fits but a 4096-byte path does not. pathconf gives -1 when it has no answer, and the
    // constants step in.
    return nameBytes <= (nameMax > 0 ? nameMax : NAME_MAX) && pathBytes < (pathMax > 0 ? pathMax : PATH_MAX);
}

void copyFile(const QString& from, const QString& to, bool overwrite) {
    QFile src(from);
    if (!QFileInfo(from).isFile())
        throw AppError(err::FileNotFound, kSource, QStringLiteral("File not found: %1").arg(from));
    const QFileInfo target(to);
    if (!target.absoluteDir().exists())
        throw AppError(err::PathNotFound, kSource, QStringLiteral("Path not found: %1").arg(target.absolutePath()));
    if (target.exists() && !overwrite) throw AppError(58, kSource, QStringLiteral("File already exists: %1").arg(to));
    // Two spellings or links can name the same file; copying it onto itself is a successful no-op.
    if (QFileInfo(from).canonicalFilePath() == target.canonicalFilePath() && target.exists()) return;
    if (!src.open(QIODevice::ReadOnly))
        throw AppError(err::PermissionDenied, kSource, QStringLiteral("Permission denied: %1").arg(from));
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so a throw
    // before that leaves an existing target as it was.
    QSaveFile out(to);
    if (!out.open(QIODevice::WriteOnly))
        throw AppError(err::PermissionDenied, kSource, QStringLiteral("Permission denied: %1").arg(to));
    char buf[64 * 1024];
    for (;;) {
        const qint64 n = src.read(buf, sizeof buf);
        if (n < 0) throw AppError(err::PermissionDenied, kSource, QStringLiteral("Cannot read %1").arg(from));
        if (n == 0) break;
        if (out.write(buf, n) != n)
            throw AppError(err::PermissionDenied, kSource, QStringLiteral("Cannot write %1").arg(to));
    }
    if (!out.commit()) throw AppError(err::PermissionDenied, kSource, QStringLiteral("Cannot write %1").arg(to));
}

void writeFileAtomic(const QString& path, const QByteArray& data) {
    QSaveFile out(path);
    // The order matters: a short write skips commit(), and the old content stays.
    if (!out.open(QIODevice::WriteOnly) || out.write(data) != data.size() || !out.commit())
        throw AppError(err::PermissionDenied, kSource, QStringLiteral("Cannot write %1").arg(path));
}

}  // namespace orv::fs
