/*
 * Carries out the commands a window sends to its sound control. Open checks a file and notes its
 * path, format and length; Play streams it, or the unsaved take if there is one, to the sound
 * device; Record captures into a temporary file that Save later renames over the opened one. The
 * mode ties these together: a command first ends what is running, then changes the shared take and
 * file fields, and reports the new mode by signal. Output, input, writer and take file are
 * released in that order, because a closing input may still deliver samples to the writer.
 */
#include "platform/AudioMci.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTemporaryFile>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>

#include <cerrno>
#include <climits>
#include <signal.h>

#include "platform/AppError.h"
#include "platform/DiskSpace.h"
#include "platform/PcmStream.h"
#include "platform/WavFile.h"
#include "platform/Paths.h"

namespace orv {

namespace {

const QString kSource = QStringLiteral("Sound");

// Whole milliseconds, rounded down: 22050 frames at 44100 Hz give 500, and 100 frames give 2. A
// rate of 0, as in a format not yet filled, gives 0 instead of a division by zero.
qint64 framesToMs(qint64 frames, int rate) { return rate > 0 ? frames * 1000 / rate : 0; }

}  // namespace

// A take is written to a temporary file beside the sound it will replace;
// its messages name that sound, the file the user knows.
struct MciDevice::TakeWriter {
    TakeWriter(const QString& path, const PcmFormat& f, const QString& shownAs) : writer(path, f, shownAs) {}
    wav::Writer writer;
    // The first write error met while capturing. It is kept here because the capture callback has
    // no caller to raise it to; finishTake() raises it.
    std::optional<AppError> failure;
};

MciDevice::MciDevice(DeviceSource device, QString programFolder, QObject* parent)
    : QObject(parent), device_(std::move(device)), programFolder_(std::move(programFolder)) {}

// The input goes before the writer, since stopping it can push a last block through the sink into
// writer_. The take file is removed last, once nothing writes to it. No modeChanged is sent from
// here.
MciDevice::~MciDevice() {
    output_.reset();
    input_.reset();
    writer_.reset();
    dropTake();
}

AudioDevice& MciDevice::device() const { return device_(); }

// A command is listed before it is carried out, so one that fails or meets a closed device is
// listed too.
const QStringList& MciDevice::history() const { return history_; }

// The mode is stored before the signal goes out, so a listener that asks mode() gets the new one.
// Setting the same mode again sends nothing.
void MciDevice::setMode(Mode m) {
    if (mode_ == m) return;
    mode_ = m;
    Q_EMIT modeChanged(m);
}

// Turns a file name into a real path. The caller must test *why, not the returned path: 0 means
// found, any other value is the error number to raise.
QString MciDevice::resolve(const QString& fileName, long* why) const {
    *why = 0;
    if (!programFolder_.isEmpty()) {
        const fs::PathResolver resolver(programFolder_);
        if (const auto stored = resolver.storedPartOf(fileName)) {
            const fs::FileCheck c = fs::checkFile(resolver, *stored);
            *why = c.error;
            return c.path;
        }
        // A full path outside the program folder names no sound of the
        // dictionary.
        *why = err::PathFileAccess;
        return {};
    }
    // Without a program folder the name is taken as it stands. A folder gives PathFileAccess, a
    // missing file in an existing folder FileNotFound, and a missing folder PathNotFound.
    const QFileInfo fi(fileName);
    if (fi.isFile()) return fi.absoluteFilePath();
    *why = fi.isDir() ? err::PathFileAccess : (fi.absoluteDir().exists() ? err::FileNotFound : err::PathNotFound);
    return {};
}

void MciDevice::command(const QString& name) {
    const QString n = name.trimmed().toLower();
    if (n == u"open")
        Open();
    else if (n == u"play")
        Play();
    else if (n == u"record")
        Record();
    else if (n == u"stop")
        Stop();
    else if (n == u"save")
        Save();
    else if (n == u"close")
        Close();
    else
        throw AppError(5, kSource, QStringLiteral("Unknown sound command \"%1\".").arg(name));
}

void MciDevice::Open() {
    history_ << QStringLiteral("Open");
    // The old file is closed before the new name is looked at, so a failed Open leaves the device
    // closed and any unsaved take gone.
    if (isOpen()) Close();
    // Backslashes are turned round first so that QFileInfo finds the last part: "Snd\a.wav" is
    // shown as "a.wav".
    const QString shown = QFileInfo(QString(FileName).replace(u'\\', u'/')).fileName();
    if (FileName.isEmpty()) throw AppError(err::FileNotFound, kSource, QStringLiteral("No sound file was named."));
    long why = 0;
    const QString path = resolve(FileName, &why);
    switch (why) {
        case 0:
            break;
        case err::PathNotFound:
            throw AppError(why, kSource,
                           QStringLiteral("The folder of the sound file \"%1\" was not found.").arg(shown));
        case err::PathFileAccess:
            throw AppError(why, kSource,
                           QStringLiteral("\"%1\" is not a sound file of the program folder.").arg(FileName));
        default:
            throw AppError(err::FileNotFound, kSource,
                           QStringLiteral("The sound file \"%1\" was not found.").arg(shown));
    }
    wav::Info info;
    if (!wav::probe(path, &info))
        throw AppError(kErrNotWav, kSource,
                       QStringLiteral("\"%1\" is not a WAV sound file.").arg(QFileInfo(path).fileName()));
    // The fields are filled only after the probe has succeeded.
    path_ = path;
    format_ = info.format();
    frames_ = info.frames;
    setMode(Mode::Stopped);
}

void MciDevice::Play() {
    history_ << QStringLiteral("Play");
    if (!isOpen()) return;
    // A running recording becomes the take first, so Play sounds what was just recorded.
    if (mode_ == Mode::Recording) finishTake();
    output_.reset();
    setMode(Mode::Stopped);
    AudioDevice& d = device();
    if (!d.hasOutput()) throw AppError(kErrNoSoundDevice, kSource, noSoundDeviceMessage());
    // The file is read as it plays, never whole.
    auto sound = std::make_unique<wav::Reader>(hasUnsavedTake() ? takePath_ : path_);
    // Asked now, because the reader is moved into the output below.
    const bool silent = sound->frames() == 0;
    QPointer<MciDevice> self(this);
    auto finished = [self] {
        // The output may report its end after this object is gone or has gone on to another
        // command; the two tests make such a report harmless to the mode.
        if (self && self->mode_ == Mode::Playing) self->setMode(Mode::Stopped);
    };
    output_ = d.startOutput(std::move(sound), finished);
    if (!output_) throw AppError(kErrNoSoundDevice, kSource, noSoundDeviceMessage());
    setMode(Mode::Playing);
    // An empty sound can end inside startOutput(), while the mode is still Stopped, and its report
    // is then ignored. Without this line the mode would stay Playing.
    if (!output_->isActive() && silent) setMode(Mode::Stopped);
}

void MciDevice::Record() {
    history_ << QStringLiteral("Record");
    if (!isOpen() || mode_ == Mode::Recording) return;
    output_.reset();
    setMode(Mode::Stopped);
    AudioDevice& d = device();
    if (!d.hasInput()) throw AppError(kErrNoSoundDevice, kSource, noSoundDeviceMessage());
    // A new take replaces the one not yet saved.
    dropTake();
    // The take lies in the target's own folder so that Save can rename it within one file system.
    // Process 4711 gets a name like ".take-4711-aB3xYz.wav", the form removeStaleTakes() looks
    // for.
    const QFileInfo target(path_);
    // The copy's process number is in the name, so a later start can tell
    // a take a crash left behind from one another copy is recording.
    QTemporaryFile tmp(target.absolutePath() +
                       QStringLiteral("/.take-%1-XXXXXX.wav").arg(QCoreApplication::applicationPid()));
    // The file must outlive this object: the writer opens it again by name and Save renames it.
    tmp.setAutoRemove(false);
    // Cleared so that an older error is not taken for the reason this open failed.
    errno = 0;
    if (!tmp.open()) {
        if (noSpaceLeft(errno, path_))
            throw AppError(err::DiskFull, kSource,
                           QStringLiteral("A recording cannot be made for \"%1\": the disk that holds it is full; "
                                          "please free some space on it.")
                               .arg(target.fileName()));
        throw AppError(
            err::PermissionDenied, kSource,
            QStringLiteral("A recording cannot be made in the folder of \"%1\": the folder cannot be written.")
                .arg(target.fileName()));
    }
    // Noted at once, so that dropTake() can remove the file if a later step fails.
    takePath_ = tmp.fileName();
    tmp.close();

    // Samples that arrive while the capture is being set up wait in `early`.
    struct Capture {
        QPointer<MciDevice> self;
        QByteArray early;
        bool started = false;
    };
    // Shared with the sink, which lives on in the input after this method returns.
    auto cap = std::make_shared<Capture>();
    cap->self = this;
    auto sink = [cap](const QByteArray& pcm) {
        MciDevice* self = cap->self.data();
        if (!self) return;
        if (!cap->started) {
            cap->early += pcm;
            return;
        }
        // After a failed write the remaining blocks are dropped; a take with a gap in it is never
        // kept.
        if (!self->writer_ || self->writer_->failure) return;
        try {
            self->writer_->writer.write(pcm);
        } catch (const AppError& e) {
            self->writer_->failure = e;
        }
    };
    input_ = d.startInput(format_, sink);
    if (!input_) {
        dropTake();
        throw AppError(kErrNoSoundDevice, kSource, noSoundDeviceMessage());
    }
    try {
        // The writer can be made only now: the input may run in another format than the one asked
        // for, and the file must carry the real one.
        writer_ = std::make_unique<TakeWriter>(takePath_, input_->format(), path_);
        // The early samples go in before `started` is set, which keeps the sound in order.
        if (!cap->early.isEmpty()) writer_->writer.write(cap->early);
    } catch (...) {
        input_.reset();
        writer_.reset();
        dropTake();
        throw;
    }
    cap->early.clear();
    cap->started = true;
    setMode(Mode::Recording);
}

void MciDevice::finishTake() {
    if (input_) {
        // Stopping can deliver one last block, so writer_ must still be in place here and is taken
        // over only afterwards.
        input_->stop();
        input_.reset();
    }
    if (!writer_) return;
    std::unique_ptr<TakeWriter> w = std::move(writer_);
    std::optional<AppError> failure = w->failure;
    if (!failure) {
        try {
            w->writer.close();
        } catch (const AppError& e) {
            failure = e;
        }
    }
    takeFormat_ = w->writer.format();
    // A failed take counts as 0 frames and is dropped like an empty one, so Play and Save go back
    // to the opened file.
    takeFrames_ = failure ? 0 : w->writer.frames();
    if (takeFrames_ == 0) dropTake();
    // Raised last, when the take fields are already consistent.
    if (failure) throw *failure;
}

// Ends playing or recording; a recording in progress becomes the take.
void MciDevice::halt() {
    output_.reset();
    if (mode_ == Mode::Recording) {
        // Set before finishTake(), which can throw: a failed take then leaves the device Stopped,
        // not Recording.
        setMode(Mode::Stopped);
        finishTake();
    }
    setMode(Mode::Stopped);
}

void MciDevice::Stop() {
    history_ << QStringLiteral("Stop");
    if (!isOpen()) return;
    halt();
}

void MciDevice::Save() {
    history_ << QStringLiteral("Save");
    if (!isOpen()) return;
    halt();
    if (!hasUnsavedTake()) return;
    // The take replaces the file in one step: a reader sees the old sound or
    // the new one, never a half-written file.
    QFile::setPermissions(takePath_, QFile::permissions(path_) | QFile::ReadOwner | QFile::WriteOwner);
    std::error_code ec;
    std::filesystem::rename(QFile::encodeName(takePath_).toStdString(), QFile::encodeName(path_).toStdString(), ec);
    // On failure the take and its path are kept, so Save can be sent again.
    if (ec)
        throw AppError(err::PermissionDenied, kSource,
                       QStringLiteral("The recording could not be saved to \"%1\": %2")
                           .arg(QFileInfo(path_).fileName(), QString::fromStdString(ec.message())));
    frames_ = takeFrames_;
    format_ = takeFormat_;
    // Only the name is forgotten. dropTake() is not used, as the file now lives under path_.
    takePath_.clear();
    takeFrames_ = 0;
}

void MciDevice::Close() {
    history_ << QStringLiteral("Close");
    if (!isOpen()) return;
    // Same order as in the destructor. A recording is thrown away here, so its write errors are
    // not raised.
    output_.reset();
    input_.reset();
    writer_.reset();
    dropTake();
    path_.clear();
    frames_ = 0;
    setMode(Mode::NotOpen);
}

int MciDevice::removeStaleTakes(const QString& folder) {
    static const QRegularExpression takeName(QStringLiteral(R"(^\.take-(\d+)-[^/]+\.wav$)"));
    int removed = 0;
    // Hidden is needed because the names of takes begin with a dot.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const auto m = takeName.match(it.fileName());
        if (!m.hasMatch()) continue;
        // A number too long for qint64 reads as 0, and 0 or anything above INT_MAX counts as not
        // running. EPERM means the process exists but belongs to another user, so its take stays.
        const qint64 pid = m.captured(1).toLongLong();
        // A copy still running keeps its take; kill(pid, 0) only asks.
        const bool running = pid > 0 && pid <= INT_MAX && (kill(pid_t(pid), 0) == 0 || errno == EPERM);
        if (!running && QFile::remove(it.filePath())) ++removed;
    }
    return removed;
}

// Also called when there is no take; then only the fields are reset.
void MciDevice::dropTake() {
    if (!takePath_.isEmpty()) QFile::remove(takePath_);
    takePath_.clear();
    takeFrames_ = 0;
}

qint64 MciDevice::Length() const { return framesToMs(frames_, format_.sampleRate); }

qint64 MciDevice::takeLength() const {
    // While recording, the length grows with the frames written so far.
    if (writer_) return framesToMs(writer_->writer.frames(), writer_->writer.format().sampleRate);
    return framesToMs(takeFrames_, takeFormat_.sampleRate);
}

qint64 MciDevice::Position() const {
    if (mode_ != Mode::Playing || !output_) return 0;
    return framesToMs(output_->processedFrames(), format_.sampleRate);
}

}  // namespace orv
