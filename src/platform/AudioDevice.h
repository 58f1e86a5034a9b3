#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

namespace orv {

class PcmSource;

// The error number a sound command raises when the machine has no sound
// device; callers tell the user plainly and change no file.
inline constexpr long kErrNoSoundDevice = 30001;
// A file that is not a WAV sound the program can read.
inline constexpr long kErrNotWav = 30002;

// Sound is handled as 16-bit signed interleaved PCM.
struct PcmFormat {
    int sampleRate = 22050;
    int channels = 1;
    int bytesPerFrame() const { return 2 * channels; }
    bool operator==(const PcmFormat&) const = default;
};

// One sound being played. Destroying it stops it.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual bool isActive() const = 0;
    // Frames played so far.
    virtual qint64 processedFrames() const = 0;
};

// One capture from the sound input. Destroying it stops it.
class AudioInput {
public:
    virtual ~AudioInput() = default;
    // The format the samples arrive in (the device may not give the one asked).
    virtual PcmFormat format() const = 0;
    // Ends the capture; samples still buffered are delivered first.
    virtual void stop() = 0;
};

// The program's sound output and input. The real device plays and records
// through the system; where the machine has none, the null device answers
// and callers tell the user plainly.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual bool hasOutput() const = 0;
    virtual bool hasInput() const = 0;
    // Plays a WAV file without waiting; a new sound cuts off the one playing.
    virtual void playSound(const QString& path) = 0;
    virtual void stopSound() = 0;

    // Starts playing the sound of `source`, which is read as it plays (a long
    // recording is never held whole). `finished` runs on the user-interface
    // thread when the sound has played to its end. Nothing when there is no
    // output.
    virtual std::unique_ptr<AudioOutput> startOutput(std::unique_ptr<PcmSource> source,
                                                     std::function<void()> finished) = 0;
    // Starts capturing, asking for `wanted`; every block of samples goes to
    // `sink` on the user-interface thread. Nothing when there is no input.
    virtual std::unique_ptr<AudioInput> startInput(const PcmFormat& wanted,
                                                   std::function<void(const QByteArray&)> sink) = 0;
};

class NullAudioDevice : public AudioDevice {
public:
    bool hasOutput() const override { return false; }
    bool hasInput() const override { return false; }
    void playSound(const QString&) override {}
    void stopSound() override {}
    std::unique_ptr<AudioOutput> startOutput(std::unique_ptr<PcmSource>, std::function<void()>) override {
        return nullptr;
    }
    std::unique_ptr<AudioInput> startInput(const PcmFormat&, std::function<void(const QByteArray&)>) override {
        return nullptr;
    }
};

// The machine's sound device on Qt Multimedia, or the null device when the
// machine has no sound output and no sound input.
std::unique_ptr<AudioDevice> makeSystemAudioDevice();

// What the user is told when there is no device.
QString noSoundDeviceMessage();

}  // namespace orv
