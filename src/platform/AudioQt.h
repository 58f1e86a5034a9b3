#pragma once

#include <memory>

#include "platform/AudioDevice.h"

namespace orv {

// The machine's sound device through Qt Multimedia: sound is played with
// QAudioSink and captured with QAudioSource, in the device's default output
// and input. A format the device does not take is converted to its
// preferred one.
class QtAudioDevice : public AudioDevice {
public:
    QtAudioDevice();
    ~QtAudioDevice() override;

    bool hasOutput() const override;
    bool hasInput() const override;
    void playSound(const QString& path) override;
    void stopSound() override;
    std::unique_ptr<AudioOutput> startOutput(std::unique_ptr<PcmSource> source,
                                             std::function<void()> finished) override;
    std::unique_ptr<AudioInput> startInput(const PcmFormat& wanted,
                                           std::function<void(const QByteArray&)> sink) override;

private:
    std::unique_ptr<AudioOutput> sound_;  // the PlaySound sound
};

}  // namespace orv
