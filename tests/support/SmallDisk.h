#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <string>

namespace orv::test {

// A disk of a few pages of its own that a test fills to the last byte, so a
// real write meets a real full disk without filling the machine's disks.
// The work runs in a child process, which mounts a small tmpfs over a new
// folder in a mount namespace of its own (inside a user namespace when the
// tests do not run as root); the disk goes away with the child.
class SmallDisk {
public:
    const QString& folder() const { return folder_; }
    // Writes a filler file until the disk takes no further byte, then gives
    // `leave` bytes of it back.
    void fill(qint64 leave = 0) const;

    // Runs `work` in the child on a disk of `bytes` and hands back the lines
    // it returned (a thrown error comes back as its text). Nothing when such
    // a disk cannot be made here; `why` then says why, for the skip.
    static std::optional<QStringList> run(qint64 bytes, const std::function<QStringList(const SmallDisk&)>& work,
                                          QString* why);
    // The lines as one text, for comparisons whose failures read plainly.
    static std::string text(const QStringList& lines) { return lines.join(u'\n').toStdString(); }

private:
    explicit SmallDisk(QString folder) : folder_(std::move(folder)) {}
    QString folder_;
};

}  // namespace orv::test
