/*
 * Carries PCM sound in blocks from a source, through a format change where one is wanted, to a
 * device that the sound output reads. Control runs backwards: readData() empties the pump's buffer
 * and has refill() read the source, and a ConvertingSource in turn calls pull() on its inner
 * source. An empty block marks the end, which the pump and the converter remember so that a
 * finished source is not read again.
 */
#include "platform/PcmStream.h"

#include <QVarLengthArray>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace orv {

QByteArray MemorySource::read(qint64 maxFrames) {
    const qsizetype n = qsizetype(std::min<qint64>(maxFrames * format_.bytesPerFrame(), pcm_.size() - at_));
    if (n <= 0) return {};
    QByteArray out = pcm_.mid(at_, n);
    at_ += n;
    return out;
}

// ---- conversion ---------------------------------------------------------------

ConvertingSource::ConvertingSource(std::unique_ptr<PcmSource> inner, const PcmFormat& to)
    : inner_(std::move(inner)), from_(inner_->format()), to_(to) {}

// An unknown length stays -1. Otherwise it scales with the rate, rounded down: 1000 frames at
// 22050 become 2000 at 44100. read() stops by the same formula.
qint64 ConvertingSource::frames() const {
    const qint64 in = inner_->frames();
    if (in < 0) return -1;
    return from_.sampleRate == to_.sampleRate ? in : qint64(double(in) * to_.sampleRate / from_.sampleRate);
}

// Reads about `frames` more input frames into pending_, mixed to the output
// channels. False at the end of the input.
bool ConvertingSource::pull(qint64 frames) {
    if (innerDone_) return false;
    const QByteArray block = inner_->read(std::max<qint64>(frames, 256));
    if (block.isEmpty()) {
        innerDone_ = true;
        return false;
    }
    const auto* in = reinterpret_cast<const qint16*>(block.constData());
    const qsizetype n = block.size() / from_.bytesPerFrame();
    for (qsizetype i = 0; i < n; ++i) {
        const qint16* frame = in + i * from_.channels;
        if (to_.channels == from_.channels) {
            for (int c = 0; c < to_.channels; ++c) pending_.push_back(frame[c]);
        } else if (to_.channels == 1) {
            float sum = 0;
            for (int c = 0; c < from_.channels; ++c) sum += frame[c];
            pending_.push_back(sum / float(from_.channels));
        } else {
            // Output channels past the last input one repeat it, so two to four gives 0, 1, 1, 1;
            // four to two keeps the first two.
            for (int c = 0; c < to_.channels; ++c) pending_.push_back(frame[std::min(c, from_.channels - 1)]);
        }
    }
    inFrames_ += n;
    return true;
}

QByteArray ConvertingSource::read(qint64 maxFrames) {
    const double step = double(from_.sampleRate) / to_.sampleRate;
    const int ch = to_.channels;
    QByteArray out;
    out.reserve(qsizetype(maxFrames) * to_.bytesPerFrame());
    while (qint64(out.size() / to_.bytesPerFrame()) < maxFrames) {
        // Worked out afresh from the frame count, so rounding errors do not add up over a long
        // sound. From 22050 to 44100 step is 0.5, and output frame 3 falls at 1.5, halfway between
        // input frames 1 and 2.
        const double src = double(outFrames_) * step;
        const qint64 a = qint64(src);
        // Both neighbours are needed, except at the very end of the input.
        if (a + 1 >= inFrames_ && pull(qint64(double(maxFrames) * step) + 2)) continue;
        if (innerDone_) {
            const qint64 total = from_.sampleRate == to_.sampleRate
                                     ? inFrames_
                                     : qint64(double(inFrames_) * to_.sampleRate / from_.sampleRate);
            if (outFrames_ >= total || inFrames_ == 0) break;
        }
        // Past the end the last input frame stands in for a missing neighbour. Subtracting
        // pendingStart_ turns a frame number into an index into pending_.
        const qint64 ia = std::min(a, inFrames_ - 1) - pendingStart_;
        const qint64 ib = std::min(a + 1, inFrames_ - 1) - pendingStart_;
        const float t = float(src - double(a));
        QVarLengthArray<qint16, 8> frame(ch);
        for (int c = 0; c < ch; ++c) {
            const float v = pending_[size_t(ia * ch + c)] * (1 - t) + pending_[size_t(ib * ch + c)] * t;
            frame[c] = qint16(std::clamp(std::lround(v), -32768L, 32767L));
        }
        out.append(reinterpret_cast<const char*>(frame.constData()), to_.bytesPerFrame());
        ++outFrames_;
        // Input frames behind the next position are not needed again.
        const qint64 keepFrom = std::min(qint64(double(outFrames_) * step), inFrames_ - 1);
        // Erasing shifts all that remains, so it waits until more than 4096 frames can go;
        // pendingStart_ must move by the same count.
        if (keepFrom - pendingStart_ > 4096) {
            const qint64 drop = keepFrom - pendingStart_;
            pending_.erase(pending_.begin(), pending_.begin() + drop * ch);
            pendingStart_ += drop;
        }
    }
    return out;
}

QByteArray convertPcm(const QByteArray& pcm, const PcmFormat& from, const PcmFormat& to) {
    // A rate or channel count below 1 cannot be converted, so such input comes back unchanged.
    if (from == to || from.channels < 1 || to.channels < 1 || from.sampleRate < 1 || to.sampleRate < 1) return pcm;
    ConvertingSource conv(std::make_unique<MemorySource>(from, pcm), to);
    QByteArray out;
    for (QByteArray block; !(block = conv.read(8192)).isEmpty();) out += block;
    return out;
}

// ---- the player's buffer ---------------------------------------------------------

PcmPump::PcmPump(std::unique_ptr<PcmSource> source) : source_(std::move(source)), format_(source_->format()) {
    open(QIODevice::ReadOnly);
}

void PcmPump::refill() {
    // Waits until at least half the capacity is free, so the source is read in large pieces. An
    // empty buffer at 4 bytes a frame asks for 16384 frames.
    if (sourceDone_ || buffered() > kCapacity / 2) return;
    buffer_.remove(0, at_);
    at_ = 0;
    const qint64 room = (kCapacity - buffer_.size()) / format_.bytesPerFrame();
    if (room <= 0) return;
    const QByteArray more = source_->read(room);
    if (more.isEmpty())
        sourceDone_ = true;
    else
        buffer_ += more;
    peak_ = std::max(peak_, buffered());
}

qint64 PcmPump::bytesAvailable() const { return buffered() + QIODevice::bytesAvailable(); }

bool PcmPump::atEnd() const { return sourceDone_ && buffered() == 0; }

qint64 PcmPump::readData(char* data, qint64 maxSize) {
    qint64 done = 0;
    while (done < maxSize) {
        if (buffered() == 0) {
            refill();
            if (buffered() == 0) break;
        }
        const qint64 n = std::min(maxSize - done, buffered());
        std::memcpy(data + done, buffer_.constData() + at_, size_t(n));
        at_ += qsizetype(n);
        done += n;
    }
    refill();
    return done;
}

}  // namespace orv
