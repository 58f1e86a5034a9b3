/*
 * Plays and captures 16-bit PCM through Qt Multimedia. For output, a source is wrapped in a
 * converter if the device refuses its format, and the sink then pulls from it through a pump until
 * the pump is at its end. For input, blocks are handed to a callback as they arrive, in whatever
 * format the device accepted. An output or input runs from its construction until it is stopped or
 * destroyed, and a start that fails gives the caller a null pointer.
 */
#include "platform/AudioQt.h"

#include <QApplication>
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QAudioSource>
#include <QMediaDevices>

#include "platform/AppError.h"
#include "platform/PcmStream.h"
#include "platform/WavFile.h"

namespace orv {

namespace {

QAudioFormat toQt(const PcmFormat& f) {
    QAudioFormat q;
    q.setSampleRate(f.sampleRate);
    q.setChannelCount(f.channels);
    q.setSampleFormat(QAudioFormat::Int16);
    return q;
}

// The format to use on `dev` for sound in `wanted`: the same when the device
// takes it, else the device's preferred rate and channels in 16 bits.
PcmFormat usable(const QAudioDevice& dev, const PcmFormat& wanted) {
    if (dev.isFormatSupported(toQt(wanted))) return wanted;
    const QAudioFormat pref = dev.preferredFormat();
    // For 22050 Hz mono on a device that prefers 48000 Hz stereo this gives 48000 and 2. A
    // preferred value of 0 or less is replaced by the wanted one.
    PcmFormat f{pref.sampleRate() > 0 ? pref.sampleRate() : wanted.sampleRate,
                pref.channelCount() > 0 ? pref.channelCount() : wanted.channels};
    return f;
}

class QtOutput : public AudioOutput {
public:
    QtOutput(const QAudioDevice& dev, std::unique_ptr<PcmSource> source, std::function<void()> finished)
        : format_(source->format()), finished_(std::move(finished)), pump_(std::move(source)) {
        sink_ = std::make_unique<QAudioSink>(dev, toQt(format_));
        QObject::connect(sink_.get(), &QAudioSink::stateChanged, sink_.get(), [this](QAudio::State s) {
            // The sink also turns idle when data is merely late, so only idle with the pump at its
            // end means the sound is over. The stop() that follows leads to the stopped state, so
            // `finished_` is not called twice.
            if (s == QAudio::IdleState && pump_.atEnd()) {
                sink_->stop();
                if (finished_) finished_();
            }
        });
        // Started after the connection is made, so that a very short sound's end is not missed.
        sink_->start(&pump_);
    }
    ~QtOutput() override {
        // Disconnected first, so that destroying an output never calls `finished_`.
        QObject::disconnect(sink_.get(), nullptr, nullptr, nullptr);
        sink_->stop();
    }
    bool isActive() const override { return sink_->state() == QAudio::ActiveState; }
    // 500000 microseconds at 48000 Hz are 24000 frames.
    qint64 processedFrames() const override { return sink_->processedUSecs() * format_.sampleRate / 1000000; }
    bool failed() const { return sink_->error() == QAudio::OpenError; }

private:
    // The order of the members matters: format_ is read from the source before pump_ takes it
    // over, and sink_, declared last, is destroyed before the pump it reads from.
    PcmFormat format_;
    std::function<void()> finished_;
    PcmPump pump_;  // holds a small part of the sound at a time
    std::unique_ptr<QAudioSink> sink_;
};

class QtInput : public AudioInput {
public:
    QtInput(const QAudioDevice& dev, const PcmFormat& format, std::function<void(const QByteArray&)> sink)
        : format_(format), sink_(std::move(sink)) {
        source_ = std::make_unique<QAudioSource>(dev, toQt(format));
        // The returned QIODevice belongs to source_, hence the plain pointer; it is null when
        // capture could not start.
        io_ = source_->start();
        if (io_) QObject::connect(io_, &QIODevice::readyRead, source_.get(), [this] { deliver(); });
    }
    ~QtInput() override { stop(); }
    PcmFormat format() const override { return format_; }
    void stop() override {
        if (!source_ || stopped_) return;
        // Samples still waiting are handed over before `stopped_` is set, because deliver() does
        // nothing afterwards. The callback can therefore run during stop(), and so during
        // destruction; what it uses must still exist. A second call does nothing.
        deliver();
        stopped_ = true;
        if (io_) QObject::disconnect(io_, nullptr, source_.get(), nullptr);
        source_->stop();
    }
    bool failed() const { return !io_ || source_->error() == QAudio::OpenError; }

private:
    void deliver() {
        if (!io_ || stopped_) return;
        const QByteArray data = io_->readAll();
        if (!data.isEmpty() && sink_) sink_(data);
    }
    PcmFormat format_;
    std::function<void(const QByteArray&)> sink_;
    std::unique_ptr<QAudioSource> source_;
    QIODevice* io_ = nullptr;
    bool stopped_ = false;
};

}  // namespace

QtAudioDevice::QtAudioDevice() = default;
QtAudioDevice::~QtAudioDevice() = default;

// The devices are listed anew at each call, so one plugged in later is found.
bool QtAudioDevice::hasOutput() const { return !QMediaDevices::audioOutputs().isEmpty(); }
bool QtAudioDevice::hasInput() const { return !QMediaDevices::audioInputs().isEmpty(); }

void QtAudioDevice::playSound(const QString& path) {
    // The sound before is cut off first. The new one plays on after this method returns, for as
    // long as sound_ holds it.
    sound_.reset();
    try {
        sound_ = startOutput(std::make_unique<wav::Reader>(path), {});
    } catch (const AppError&) {
        // The system's default sound stands in for a sound that cannot be played.
        QApplication::beep();
    }
}

void QtAudioDevice::stopSound() { sound_.reset(); }

std::unique_ptr<AudioOutput> QtAudioDevice::startOutput(std::unique_ptr<PcmSource> source,
                                                        std::function<void()> finished) {
    const QAudioDevice dev = QMediaDevices::defaultAudioOutput();
    if (dev.isNull() || !source) return nullptr;
    const PcmFormat use = usable(dev, source->format());
    // QtOutput takes its format from the source it is given, so the wrapped source also makes the
    // sink open in the device's format.
    if (!(use == source->format())) source = std::make_unique<ConvertingSource>(std::move(source), use);
    auto out = std::make_unique<QtOutput>(dev, std::move(source), std::move(finished));
    if (out->failed()) return nullptr;
    return out;
}

std::unique_ptr<AudioInput> QtAudioDevice::startInput(const PcmFormat& wanted,
                                                      std::function<void(const QByteArray&)> sink) {
    const QAudioDevice dev = QMediaDevices::defaultAudioInput();
    if (dev.isNull()) return nullptr;
    // Captured sound is not converted back: the caller must ask the input's format(), which may
    // differ from `wanted`.
    auto in = std::make_unique<QtInput>(dev, usable(dev, wanted), std::move(sink));
    if (in->failed()) return nullptr;
    return in;
}

// ---- AudioDevice.h --------------------------------------------------------------

std::unique_ptr<AudioDevice> makeSystemAudioDevice() {
    // The null device is chosen only when both lists are empty. A machine with speakers but no
    // microphone gets the Qt device, whose hasInput() then says no.
    if (QMediaDevices::audioOutputs().isEmpty() && QMediaDevices::audioInputs().isEmpty())
        return std::make_unique<NullAudioDevice>();
    return std::make_unique<QtAudioDevice>();
}

// Raised by Play and Record both when there is no device and when one is there but does not start.
QString noSoundDeviceMessage() {
    return QStringLiteral(
        "No sound device was found. Sound cannot be played or recorded on this computer; "
        "no file was changed.");
}

}  // namespace orv
