#pragma once

#include <QString>
#include <optional>

namespace orv::fs {

// Stored media paths are relative to the program folder and written with
// backslashes ("\Sound\Yoruba\12Yoruba.wav"). Folder and file names are
// matched without regard to case, as the files were first kept on a system
// that ignored case: "\sound\yoruba\dialog\" finds "Sound/Yoruba/Dialog".
// Nothing outside the program folder is ever reached: absolute paths, drive
// names ("C:\...") and ".." are refused (a colon inside a name is only a
// letter of it), and so is a path whose real location, links followed, lies
// outside the folder.
class PathResolver {
public:
    explicit PathResolver(QString root);

    const QString& root() const { return root_; }

    // False for paths that would leave the program folder.
    static bool isSafe(QStringView stored);

    // The real path of an existing file or folder, or nothing.
    std::optional<QString> existing(QStringView stored) const;
    // As existing(), without the check that links stay inside the folder.
    std::optional<QString> lookUp(QStringView stored) const;
    // True when `path`, links followed, lies inside the program folder (for
    // a path that does not exist yet: its nearest existing folder does).
    bool contains(const QString& path) const;

    // Where a new file for `stored` goes: existing folders are matched
    // case-blind, missing parts keep the stored spelling. Nothing when the
    // path is unsafe or empty.
    std::optional<QString> forWrite(QStringView stored) const;

    // A "full path" is the program folder followed directly by a stored path
    // (the form the windows pass around). Returns the stored part, or nothing
    // when `full` does not start with the program folder.
    std::optional<QString> storedPartOf(QStringView full) const;
    QString fullPath(QStringView stored) const { return root_ + stored.toString(); }

private:
    QString root_;
};

// What a look-up of a stored or full path found, with the error number the
// callers branch on: 0 a file, 53 no such file, 76 no such folder, 75 a
// folder or a path that is refused.
struct FileCheck {
    long error = 0;
    QString path;  // the real path when error == 0
    bool ok() const { return error == 0; }
};

FileCheck checkFile(const PathResolver& r, QStringView stored);

// A stored media path resolved once against the program folder: the stored
// form, the full path the windows pass around (the program folder followed
// directly by the stored path), and what the look-up found, with the error
// number of checkFile (an empty path names the program folder itself: 75).
// Every step of one action works on the same value instead of looking the
// stored path up again.
class MediaFile {
public:
    MediaFile(const PathResolver& r, QString stored);
    // The value of a full path, or nothing when `full` does not start with
    // the program folder.
    static std::optional<MediaFile> fromFullPath(const PathResolver& r, QStringView full);

    const QString& stored() const { return stored_; }
    const QString& fullPath() const { return full_; }
    // The real file when exists(), else "".
    const QString& realPath() const { return check_.path; }
    long error() const { return check_.error; }
    bool exists() const { return check_.ok(); }

private:
    QString stored_;
    QString full_;
    FileCheck check_;
};

// True when a file `name` can be made in `folder`: the name within the file
// system's limit on a name's length, and the whole path within its limit on
// a path's (the limits of the nearest folder that exists).
bool nameFits(const QString& folder, const QString& name);

// Copies through a temporary file in the target folder and renames it into
// place, so a failed copy never leaves a half-written target. Raises
// AppError 53 (no source), 76 (no target folder), 70 (cannot write).
void copyFile(const QString& from, const QString& to, bool overwrite = true);

// Writes `data` to `path` through a temporary file and a rename.
void writeFileAtomic(const QString& path, const QByteArray& data);

}  // namespace orv::fs
