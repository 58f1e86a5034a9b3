#pragma once

#include <QString>

namespace orv {

// The program's sound output and input. The real device plays and records WAV
// files; where the machine has none, the null device answers and callers tell
// the user plainly.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual bool hasOutput() const = 0;
    virtual bool hasInput() const = 0;
    // Plays a WAV file without waiting; a new sound cuts off the one playing.
    virtual void playSound(const QString& path) = 0;
    virtual void stopSound() = 0;
};

class NullAudioDevice : public AudioDevice {
public:
    bool hasOutput() const override { return false; }
    bool hasInput() const override { return false; }
    void playSound(const QString&) override {}
    void stopSound() override {}
};

}  // namespace orv
