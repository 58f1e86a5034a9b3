/*
 * Reads WAV files whole into 16-bit samples, writes such samples block by block, and converts them
 * between rates and channel counts, with libsndfile doing the file work. The probe and the reader
 * put a file to the same test, but one answers false where the other raises. A writer opens its
 * file when constructed, takes blocks in order and is finished by close(), which can still raise.
 * Conversion works in memory alone.
 */
#include "platform/AudioFile.h"

#include <sndfile.h>

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/AppError.h"

namespace orv::audio {

namespace {

const QString kSource = QStringLiteral("Sound");

bool isWavFormat(int format) {
    // Only the container kind is tested. The sample encoding may differ, as libsndfile converts to
    // 16 bits on reading.
    const int major = format & SF_FORMAT_TYPEMASK;
    return major == SF_FORMAT_WAV || major == SF_FORMAT_WAVEX;
}

}  // namespace

// Reads no samples. Either output may be null, and both stay untouched when the answer is false.
bool probeWav(const QString& path, PcmFormat* format, qint64* frames) {
    if (!QFileInfo(path).isFile()) return false;
    SF_INFO sfi{};
    SNDFILE* f = sf_open(QFile::encodeName(path).constData(), SFM_READ, &sfi);
    if (!f) return false;
    sf_close(f);
    if (!isWavFormat(sfi.format) || sfi.channels < 1 || sfi.samplerate < 1) return false;
    if (format) *format = {sfi.samplerate, sfi.channels};
    if (frames) *frames = sfi.frames;
    return true;
}

QByteArray readWav(const QString& path, PcmFormat* format) {
    const QFileInfo fi(path);
    if (!fi.isFile())
        throw AppError(err::FileNotFound, kSource,
                       QStringLiteral("The sound file \"%1\" was not found.").arg(fi.fileName()));
    SF_INFO sfi{};
    SNDFILE* f = sf_open(QFile::encodeName(path).constData(), SFM_READ, &sfi);
    if (!f || !isWavFormat(sfi.format) || sfi.channels < 1 || sfi.samplerate < 1) {
        // libsndfile also opens sound files that are not WAV, so the handle may be open here and
        // must be closed before raising.
        if (f) sf_close(f);
        throw AppError(kErrNotWav, kSource,
                       QStringLiteral("\"%1\" is not a WAV sound file and cannot be played.").arg(fi.fileName()));
    }
    // Two bytes per sample: 1000 stereo frames take 4000 bytes.
    QByteArray out(qsizetype(sfi.frames) * sfi.channels * 2, Qt::Uninitialized);
    const sf_count_t got = sf_readf_short(f, reinterpret_cast<short*>(out.data()), sfi.frames);
    sf_close(f);
    // Cuts the buffer to the frames really read, so no uninitialized bytes are returned; a
    // negative count is taken as zero.
    out.truncate(qsizetype(std::max<sf_count_t>(got, 0)) * sfi.channels * 2);
    if (format) *format = {sfi.samplerate, sfi.channels};
    return out;
}

// ---- writer ---------------------------------------------------------------------

struct WavWriter::Handle {
    SNDFILE* f = nullptr;
};

WavWriter::WavWriter(const QString& path, const PcmFormat& format)
    : h_(std::make_unique<Handle>()), path_(path), format_(format) {
    SF_INFO sfi{};
    sfi.samplerate = format.sampleRate;
    sfi.channels = format.channels;
    sfi.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    h_->f = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &sfi);
    if (!h_->f)
        throw AppError(err::PermissionDenied, kSource,
                       QStringLiteral("The sound file \"%1\" cannot be written.").arg(QFileInfo(path).fileName()));
}

WavWriter::~WavWriter() {
    // Covers a writer dropped without close(). The result is ignored because a destructor must not
    // throw.
    if (h_ && h_->f) sf_close(h_->f);
}

void WavWriter::write(const QByteArray& pcm) {
    if (!h_->f) return;
    // Blocks may end inside a frame. With 4-byte stereo frames, a block of 10 bytes writes 2
    // frames and keeps 2 bytes to go before the next block.
    QByteArray data = partial_ + pcm;
    const int bpf = format_.bytesPerFrame();
    const qsizetype whole = data.size() / bpf;
    partial_ = data.mid(whole * bpf);
    if (whole == 0) return;
    const sf_count_t n = sf_writef_short(h_->f, reinterpret_cast<const short*>(data.constData()), whole);
    if (n != whole)
        throw AppError(err::PermissionDenied, kSource,
                       QStringLiteral("The sound file \"%1\" cannot be written.").arg(QFileInfo(path_).fileName()));
    frames_ += n;
}

void WavWriter::close() {
    if (!h_->f) return;
    sf_write_sync(h_->f);
    const int rc = sf_close(h_->f);
    // Cleared before the check, so that neither a second close() nor the destructor closes the
    // handle again after a failure.
    h_->f = nullptr;
    if (rc != 0)
        throw AppError(err::PermissionDenied, kSource,
                       QStringLiteral("The sound file \"%1\" cannot be written.").arg(QFileInfo(path_).fileName()));
}

// ---- conversion -------------------------------------------------------------------

QByteArray convertPcm(const QByteArray& pcm, const PcmFormat& from, const PcmFormat& to) {
    // Samples come back unchanged when the formats match or when a rate or channel count is below
    // 1.
    if (from == to || from.channels < 1 || to.channels < 1 || from.sampleRate < 1 || to.sampleRate < 1) return pcm;
    const auto* in = reinterpret_cast<const qint16*>(pcm.constData());
    const qsizetype inFrames = pcm.size() / from.bytesPerFrame();
    // Channels first, into floats.
    std::vector<float> mixed(size_t(inFrames * to.channels));
    for (qsizetype i = 0; i < inFrames; ++i) {
        const qint16* frame = in + i * from.channels;
        if (to.channels == from.channels) {
            for (int c = 0; c < to.channels; ++c) mixed[size_t(i * to.channels + c)] = frame[c];
        } else if (to.channels == 1) {
            // Down to mono is the average: 100 and 300 give 200.
            float sum = 0;
            for (int c = 0; c < from.channels; ++c) sum += frame[c];
            mixed[size_t(i)] = sum / float(from.channels);
        } else {
            // Extra channels repeat the last source channel, so stereo to four gives 0, 1, 1, 1.
            // Four to stereo keeps the first two.
            for (int c = 0; c < to.channels; ++c)
                mixed[size_t(i * to.channels + c)] = frame[std::min(c, from.channels - 1)];
        }
    }
    const qsizetype outFrames =
        from.sampleRate == to.sampleRate ? inFrames : qsizetype(double(inFrames) * to.sampleRate / from.sampleRate);
    QByteArray out(outFrames * to.bytesPerFrame(), Qt::Uninitialized);
    auto* o = reinterpret_cast<qint16*>(out.data());
    const double step = double(from.sampleRate) / to.sampleRate;
    for (qsizetype i = 0; i < outFrames; ++i) {
        // Interpolates between the two nearest source frames. From 22050 to 44100 the step is 0.5,
        // so output frame 3 lies at 1.5, halfway between frames 1 and 2. With 1000 input frames,
        // output frame 1999 lies at 999.5, where both indexes are held at 999 and the last frame
        // repeats.
        const double src = i * step;
        const qsizetype a = std::min<qsizetype>(qsizetype(src), inFrames - 1);
        const qsizetype b = std::min<qsizetype>(a + 1, inFrames - 1);
        const float t = float(src - double(a));
        for (int c = 0; c < to.channels; ++c) {
            const float v = mixed[size_t(a * to.channels + c)] * (1 - t) + mixed[size_t(b * to.channels + c)] * t;
            // The bounds are long because std::clamp needs one type throughout and lround returns
            // long.
            o[i * to.channels + c] = qint16(std::clamp(std::lround(v), -32768L, 32767L));
        }
    }
    return out;
}

}  // namespace orv::audio
