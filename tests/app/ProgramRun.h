#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

#include <sys/types.h>

namespace orv::test {

// The program itself, as the start command runs it, in a child process on
// the program folder `folder`: offscreen, with the start's log on, and
// settings, data and caches of its own under `home`; as the user "nobody"
// when `dropRoot` is set and the tests run as root. Its output is read here
// line by line. Plain system calls only, so that a child process of a test
// (one on a small disk of its own) can start it too. It runs the program's
// file under a name of its own, so that no other copy's shut-down, which
// ends the copies of the same file, asks it to end.
class ProgramRun {
public:
    ProgramRun(const QString& folder, const QString& home, bool dropRoot = false);
    ~ProgramRun();  // a program still running is killed
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    bool started() const { return pid_ > 0; }
    // Reads the output until a line that is `line` whole; false when the
    // program ended first or `ms` passed.
    bool waitForLine(const QString& line, int ms);
    // Reads the output until a line that `wanted` takes, and gives it; a
    // null text when the program ended first or `ms` passed. A test that
    // waits for one of several courses fails at once on the wrong one.
    QString waitForLine(const std::function<bool(const QString&)>& wanted, int ms);
    // Asks the program to end, as another copy's shut-down does (SIGTERM).
    void terminate();
    // Waits for the end and gives the status as a shell does (128 + the
    // signal's number when a signal ended it); -1 when `ms` passed first, and
    // the program is then killed.
    int finish(int ms);
    // Everything it printed so far, for failure messages.
    QString output() const { return lines_.join(u'\n'); }

    // The start's log line for a message the start shows.
    static QString messageLine(const QString& text);

private:
    // Reads what is there within `ms`; false at the end of the output.
    bool readSome(int ms);

    QByteArray program_;  // the file it runs
    pid_t pid_ = -1;
    int fd_ = -1;
    QByteArray pending_;
    QStringList lines_;
    qsizetype seen_ = 0;
};

}  // namespace orv::test
