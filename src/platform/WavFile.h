#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

#include "platform/AudioDevice.h"
#include "platform/PcmStream.h"

struct sf_private_tag;

namespace orv::wav {

// The format and length of a WAV file.
struct Info {
    int sampleRate = 0;
    int channels = 0;
    qint64 frames = 0;
    PcmFormat format() const { return {sampleRate, channels}; }
    double seconds() const { return sampleRate > 0 ? double(frames) / sampleRate : 0.0; }
};

// One open sound file (libsndfile), closed when it goes out of scope. All
// sound is 16-bit interleaved PCM.
class File {
public:
    // Opens a WAV file for reading. Raises AppError 53 for a missing file and
    // kErrNotWav for a file that is no WAV sound.
    static File openRead(const QString& path);
    // Creates a 16-bit PCM WAV file. Raises AppError 70 when it cannot be
    // written, 61 when the disk is full. A temporary file that becomes
    // another is named in messages by the file the user knows (`shownAs`).
    static File openWrite(const QString& path, const PcmFormat& format, const QString& shownAs = {});

    File(File&& o) noexcept;
    File& operator=(File&& o) noexcept;
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File();

    const Info& info() const { return info_; }
    // Up to `maxFrames` frames from the current place; empty at the end.
    QByteArray read(qint64 maxFrames);
    // Writes whole frames; raises AppError 70 when they cannot be written,
    // 61 when the disk is full.
    void write(const char* pcm, qint64 frames);
    // Finishes the file (its header); raises as write() does.
    void close();

private:
    File(sf_private_tag* f, QString path, QString shown, Info info)
        : f_(f), path_(std::move(path)), shown_(std::move(shown)), info_(info) {}
    [[noreturn]] void cannotWrite(int systemError) const;
    sf_private_tag* f_ = nullptr;
    QString path_;
    QString shown_;  // the name messages give
    Info info_;
};

// Reads the header of a WAV file; false when the file is missing or is no
// WAV sound that can be read.
bool probe(const QString& path, Info* info = nullptr);

// A WAV file read block by block as it is played.
class Reader : public PcmSource {
public:
    // Raises as File::openRead does.
    explicit Reader(const QString& path) : file_(File::openRead(path)) {}
    PcmFormat format() const override { return file_.info().format(); }
    qint64 frames() const override { return file_.info().frames; }
    QByteArray read(qint64 maxFrames) override { return file_.read(maxFrames); }

private:
    File file_;
};

// Writes sound that arrives in blocks of any size into a new WAV file; bytes
// of a frame not yet complete wait for the next block. The header is
// finished by close(). Messages name the file as File::openWrite does.
class Writer {
public:
    Writer(const QString& path, const PcmFormat& format, const QString& shownAs = {})
        : file_(File::openWrite(path, format, shownAs)), format_(format) {}
    void write(const QByteArray& pcm);
    void close() { file_.close(); }
    qint64 frames() const { return frames_; }
    const PcmFormat& format() const { return format_; }

private:
    File file_;
    PcmFormat format_;
    qint64 frames_ = 0;
    QByteArray partial_;
};

// Writes a silent WAV file of `seconds` length (the blank recording
// template) through a temporary file. Raises AppError 70 when it cannot be
// written, 61 when the disk is full; either names `path`.
void writeSilence(const QString& path, double seconds, int sampleRate = 22050, int channels = 1);

}  // namespace orv::wav
