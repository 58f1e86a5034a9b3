#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

#include "platform/AudioDevice.h"

namespace orv::audio {

// The format and length of a WAV file; false when the file cannot be read
// or is no WAV sound.
bool probeWav(const QString& path, PcmFormat* format = nullptr, qint64* frames = nullptr);

// The whole sound of a WAV file as 16-bit interleaved PCM. Raises AppError 53
// for a missing file and kErrNotWav for a file that is no WAV sound.
QByteArray readWav(const QString& path, PcmFormat* format);

// Writes 16-bit PCM into a new WAV file, block by block; the header is
// finished by close(). Raises AppError 70 when the file cannot be written.
class WavWriter {
public:
    WavWriter(const QString& path, const PcmFormat& format);
    ~WavWriter();
    WavWriter(const WavWriter&) = delete;
    WavWriter& operator=(const WavWriter&) = delete;

    void write(const QByteArray& pcm);
    void close();
    qint64 frames() const { return frames_; }
    const PcmFormat& format() const { return format_; }

private:
    struct Handle;
    std::unique_ptr<Handle> h_;
    QString path_;
    PcmFormat format_;
    qint64 frames_ = 0;
    QByteArray partial_;  // bytes of a frame not yet complete
};

// Converts 16-bit PCM between channel counts and sample rates (channels are
// averaged or repeated; rates by linear interpolation).
QByteArray convertPcm(const QByteArray& pcm, const PcmFormat& from, const PcmFormat& to);

}  // namespace orv::audio
