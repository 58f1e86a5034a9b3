#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "dictionary/AppContext.h"
#include "platform/AudioDevice.h"
#include "platform/PcmStream.h"

namespace orv::test {

// A sound device that plays nothing and records a tone: it keeps what it
// was asked to play, and each capture delivers `takeSeconds` of a 440 Hz
// tone when it is stopped (in the format asked, or in `inputFormat`).
class FakeAudioDevice : public AudioDevice {
public:
    struct Played {
        PcmFormat format;
        qint64 frames = 0;
    };

    class Output : public AudioOutput {
    public:
        Output(FakeAudioDevice& d, std::unique_ptr<PcmSource> source, std::function<void()> finished)
            : device_(d), finished_(std::move(finished)), pump(std::move(source)) {
            device_.current = this;
        }
        ~Output() override {
            if (device_.current == this) device_.current = nullptr;
        }
        bool isActive() const override { return active_; }
        qint64 processedFrames() const override { return 0; }
        // Lets the sound play to its end.
        void finish() {
            active_ = false;
            if (finished_) finished_();
        }
        // Takes the whole sound from the player the way a sound card does,
        // a period at a time; the bytes taken.
        qint64 drain(qint64 period = 4096) {
            QByteArray buf(period, Qt::Uninitialized);
            qint64 total = 0;
            for (qint64 n; (n = pump.read(buf.data(), period)) > 0;) total += n;
            return total;
        }

    private:
        FakeAudioDevice& device_;
        std::function<void()> finished_;
        bool active_ = true;

    public:
        PcmPump pump;  // the player's buffer, as the real output has it
    };

    class Input : public AudioInput {
    public:
        Input(const PcmFormat& f, double seconds, std::function<void(const QByteArray&)> sink)
            : format_(f), seconds_(seconds), sink_(std::move(sink)) {}
        PcmFormat format() const override { return format_; }
        void stop() override {
            if (stopped_) return;
            stopped_ = true;
            const qint64 frames = qint64(seconds_ * format_.sampleRate);
            QByteArray pcm(frames * format_.bytesPerFrame(), Qt::Uninitialized);
            auto* s = reinterpret_cast<qint16*>(pcm.data());
            for (qint64 i = 0; i < frames; ++i)
                for (int c = 0; c < format_.channels; ++c)
                    s[i * format_.channels + c] =
                        qint16(8000 * std::sin(2 * M_PI * 440.0 * double(i) / format_.sampleRate));
            // In two blocks, the way a device hands samples over.
            const qsizetype half = (frames / 2) * format_.bytesPerFrame();
            sink_(pcm.left(half));
            sink_(pcm.mid(half));
        }

    private:
        PcmFormat format_;
        double seconds_;
        std::function<void(const QByteArray&)> sink_;
        bool stopped_ = false;
    };

    bool hasOutput() const override { return output; }
    bool hasInput() const override { return input; }
    void playSound(const QString& path) override { sounds << path; }
    void stopSound() override { ++soundStops; }

    std::unique_ptr<AudioOutput> startOutput(std::unique_ptr<PcmSource> source,
                                             std::function<void()> finished) override {
        if (!output) return nullptr;
        played.push_back({source->format(), source->frames()});
        return std::make_unique<Output>(*this, std::move(source), std::move(finished));
    }
    std::unique_ptr<AudioInput> startInput(const PcmFormat& wanted,
                                           std::function<void(const QByteArray&)> sink) override {
        if (!input) return nullptr;
        ++captures;
        return std::make_unique<Input>(inputFormat.value_or(wanted), takeSeconds, std::move(sink));
    }

    bool output = true;
    bool input = true;
    double takeSeconds = 0.5;
    std::optional<PcmFormat> inputFormat;

    QStringList sounds;
    int soundStops = 0;
    std::vector<Played> played;
    int captures = 0;
    Output* current = nullptr;  // the sound playing now, if any
};

// Installs a fake device as the run's sound device and returns it.
inline FakeAudioDevice* installFakeAudio(AppContext& ctx) {
    auto d = std::make_unique<FakeAudioDevice>();
    FakeAudioDevice* raw = d.get();
    ctx.setAudio(std::move(d));
    return raw;
}

}  // namespace orv::test
