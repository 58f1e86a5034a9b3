/*
 * Reads and writes 16-bit WAV files through File, which owns one libsndfile handle and turns
 * failures into AppErrors that name the file. Reading checks the header once at opening, and later
 * sizes rest on the channel count found there. Writing counts frames as they go out, and close()
 * finishes the header and reports a failure to do so. Writer adds the regrouping of loose blocks
 * into whole frames, while writeSilence works on a ".part" file and swaps it in at the end.
 */
#include "platform/WavFile.h"

#include <sndfile.h>

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>

#include "platform/AppError.h"
#include "platform/DiskSpace.h"

namespace orv::wav {

namespace {

const QString kSource = QStringLiteral("Sound");

bool isWavFormat(int format) {
    const int major = format & SF_FORMAT_TYPEMASK;
    return major == SF_FORMAT_WAV || major == SF_FORMAT_WAVEX;
}

// `path` is the file that failed, `shown` the one the user knows it as.
[[noreturn]] void refuseWrite(const QString& path, const QString& shown, int systemError) {
    const QString name = QFileInfo(shown.isEmpty() ? path : shown).fileName();
    // The space check gets the path really being written, while the message names the file the
    // user knows.
    if (noSpaceLeft(systemError, path))
        throw AppError(err::DiskFull, kSource,
                       QStringLiteral("The sound file \"%1\" cannot be written: the disk that holds it is full; please "
                                      "free some space on it.")
                           .arg(name));
    throw AppError(err::PermissionDenied, kSource,
                   QStringLiteral("The sound file \"%1\" cannot be written.").arg(name));
}

}  // namespace

File File::openRead(const QString& path) {
    const QFileInfo fi(path);
    if (!fi.isFile())
        throw AppError(err::FileNotFound, kSource,
                       QStringLiteral("The sound file \"%1\" was not found.").arg(fi.fileName()));
    SF_INFO sfi{};
    SNDFILE* f = sf_open(QFile::encodeName(path).constData(), SFM_READ, &sfi);
    if (!f || !isWavFormat(sfi.format) || sfi.channels < 1 || sfi.samplerate < 1) {
        // No File owns the handle yet, so it must be closed here before raising.
        if (f) sf_close(f);
        throw AppError(kErrNotWav, kSource,
                       QStringLiteral("\"%1\" is not a WAV sound file and cannot be played.").arg(fi.fileName()));
    }
    return File(f, path, {}, {sfi.samplerate, sfi.channels, sfi.frames});
}

File File::openWrite(const QString& path, const PcmFormat& format, const QString& shownAs) {
    SF_INFO sfi{};
    sfi.samplerate = format.sampleRate;
    sfi.channels = format.channels;
    sfi.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    // Cleared so that an error left by an earlier call is not taken for the cause of this failure.
    errno = 0;
    SNDFILE* f = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &sfi);
    if (!f) refuseWrite(path, shownAs, errno);
    return File(f, path, shownAs, {format.sampleRate, format.channels, 0});
}

void File::cannotWrite(int systemError) const { refuseWrite(path_, shown_, systemError); }

File::File(File&& o) noexcept : f_(o.f_), path_(std::move(o.path_)), shown_(std::move(o.shown_)), info_(o.info_) {
    // Leaves the source without a handle, so that its destructor does not close the one that moved
    // here.
    o.f_ = nullptr;
}

File& File::operator=(File&& o) noexcept {
    if (this != &o) {
        if (f_) sf_close(f_);
        f_ = o.f_;
        path_ = std::move(o.path_);
        shown_ = std::move(o.shown_);
        info_ = o.info_;
        o.f_ = nullptr;
    }
    return *this;
}

File::~File() {
    // The result is ignored, since a destructor must not raise; only an explicit close() reports
    // that the file could not be finished.
    if (f_) sf_close(f_);
}

QByteArray File::read(qint64 maxFrames) {
    if (!f_ || maxFrames <= 0) return {};
    // Two bytes a sample: 1000 stereo frames take 4000 bytes, cut down below to what was really
    // read.
    QByteArray out(qsizetype(maxFrames) * info_.channels * 2, Qt::Uninitialized);
    const sf_count_t got = sf_readf_short(f_, reinterpret_cast<short*>(out.data()), maxFrames);
    out.truncate(qsizetype(std::max<sf_count_t>(got, 0)) * info_.channels * 2);
    return out;
}

void File::write(const char* pcm, qint64 frames) {
    // Writing after close() raises too, with no system error to report.
    if (!f_) cannotWrite(0);
    if (frames <= 0) return;
    errno = 0;
    if (sf_writef_short(f_, reinterpret_cast<const short*>(pcm), frames) != frames) cannotWrite(errno);
    info_.frames += frames;
}

void File::close() {
    if (!f_) return;
    errno = 0;
    sf_write_sync(f_);
    const int rc = sf_close(f_);
    const int systemError = errno;
    // Cleared before raising, so the destructor does not close the handle a second time; a
    // repeated close() does nothing.
    f_ = nullptr;
    if (rc != 0) cannotWrite(systemError);
}

bool probe(const QString& path, Info* info) {
    if (!QFileInfo(path).isFile()) return false;
    try {
        const File f = File::openRead(path);
        if (info) *info = f.info();
        return true;
    } catch (const AppError&) {
        return false;
    }
}

void Writer::write(const QByteArray& pcm) {
    const QByteArray data = partial_ + pcm;
    const int bpf = format_.bytesPerFrame();
    const qsizetype whole = data.size() / bpf;
    // With 4-byte frames, a block of 10 bytes writes 2 frames and keeps 2 bytes; a next block of 6
    // then completes 2 more.
    partial_ = data.mid(whole * bpf);
    file_.write(data.constData(), whole);
    // Reached only when the write did not raise, so failed blocks are not counted.
    frames_ += whole;
}

void writeSilence(const QString& path, double seconds, int sampleRate, int channels) {
    const QString tmp = path + QStringLiteral(".part");
    try {
        File f = File::openWrite(tmp, {sampleRate, channels}, path);
        const QByteArray zeros(4096 * channels * 2, 0);
        // One second at 22050 Hz is five blocks of 4096 frames and a last one of 1570.
        for (qint64 left = qint64(seconds * sampleRate); left > 0; left -= 4096)
            f.write(zeros.constData(), std::min<qint64>(left, 4096));
        // Closed inside the try, so that a failure to finish the header also removes the temporary
        // file.
        f.close();
    } catch (const AppError&) {
        // The File has been destroyed by now, so the temporary file is no longer open when it is
        // removed.
        QFile::remove(tmp);
        throw;
    }
    if (!(QFile::remove(path) || !QFile::exists(path)) || !QFile::rename(tmp, path)) {
        QFile::remove(tmp);
        refuseWrite(path, path, 0);
    }
}

}  // namespace orv::wav
