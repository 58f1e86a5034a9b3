#pragma once

#include <QByteArray>
#include <QIODevice>
#include <memory>
#include <vector>

#include "platform/AudioDevice.h"

namespace orv {

// Sound handed out block by block, so a long recording is never held whole.
class PcmSource {
public:
    virtual ~PcmSource() = default;
    virtual PcmFormat format() const = 0;
    // Frames in the whole sound (-1 when not known in advance).
    virtual qint64 frames() const = 0;
    // Up to `maxFrames` whole frames; empty at the end.
    virtual QByteArray read(qint64 maxFrames) = 0;
};

// Sound already in memory.
class MemorySource : public PcmSource {
public:
    MemorySource(const PcmFormat& format, QByteArray pcm) : format_(format), pcm_(std::move(pcm)) {}
    PcmFormat format() const override { return format_; }
    qint64 frames() const override { return pcm_.size() / format_.bytesPerFrame(); }
    QByteArray read(qint64 maxFrames) override;

private:
    PcmFormat format_;
    QByteArray pcm_;
    qsizetype at_ = 0;
};

// Another source's sound in another format: channels are averaged or
// repeated, the rate changed by linear interpolation that runs on across
// block boundaries, so the result is the same however the sound is cut.
class ConvertingSource : public PcmSource {
public:
    ConvertingSource(std::unique_ptr<PcmSource> inner, const PcmFormat& to);
    PcmFormat format() const override { return to_; }
    qint64 frames() const override;
    QByteArray read(qint64 maxFrames) override;

private:
    bool pull(qint64 frames);

    std::unique_ptr<PcmSource> inner_;
    PcmFormat from_;
    PcmFormat to_;
    std::vector<float> pending_;  // mixed input frames not yet passed, in `to_` channels
    qint64 pendingStart_ = 0;     // input frame number of pending_[0]
    qint64 inFrames_ = 0;         // input frames read so far
    qint64 outFrames_ = 0;        // output frames given so far
    bool innerDone_ = false;
};

// Converts a whole buffer (a ConvertingSource read to its end).
QByteArray convertPcm(const QByteArray& pcm, const PcmFormat& from, const PcmFormat& to);

// The player's side of a sound: a read-only device that the sound output
// pulls bytes from. It holds at most kCapacity bytes of the sound at any time,
// refilled from its source as the output takes them.
class PcmPump : public QIODevice {
public:
    static constexpr qint64 kCapacity = 64 * 1024;

    explicit PcmPump(std::unique_ptr<PcmSource> source);
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;
    bool atEnd() const override;

    PcmFormat format() const { return format_; }
    // Bytes of the sound held now, and the most ever held at once.
    qint64 buffered() const { return buffer_.size() - at_; }
    qint64 peakBuffered() const { return peak_; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    void refill();

    std::unique_ptr<PcmSource> source_;
    PcmFormat format_;
    QByteArray buffer_;
    qsizetype at_ = 0;
    qint64 peak_ = 0;
    bool sourceDone_ = false;
};

}  // namespace orv
