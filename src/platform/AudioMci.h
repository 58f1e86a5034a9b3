#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "platform/AudioDevice.h"

namespace orv {

// The multimedia control of a window (`mmcAudio`): it is told a file name and
// then sent commands, as the program always drove it:
//   Open   opens FileName (a WAV file; a full path, which may be the program
//          folder followed by a stored backslash path)
//   Play   plays the open file from its start (without holding the window)
//   Record starts a new take; the take goes to a temporary file
//   Stop   ends playing or recording
//   Save   replaces the open file with the take (nothing to save: no change)
//   Close  stops, drops an unsaved take and closes the file
// A command sent to a closed device does nothing. A command that cannot be
// carried out raises AppError: kErrNoSoundDevice when the machine has no
// sound device, kErrNotWav for a file that is no WAV sound, 53/76 for a
// missing file, 70 when the file cannot be written.
class MciDevice : public QObject {
    Q_OBJECT
public:
    enum class Mode { NotOpen, Stopped, Playing, Recording };

    // `device` gives the sound device at each command (the run's device may
    // be replaced); `programFolder` lets FileName be a full path made of the
    // program folder and a stored backslash path, matched case-blind.
    using DeviceSource = std::function<AudioDevice&()>;
    MciDevice(DeviceSource device, QString programFolder, QObject* parent = nullptr);
    ~MciDevice() override;

    // Properties the windows set before their commands. They keep the values
    // set; playing never holds the window and the control is never shared.
    bool Notify = false;
    bool Wait = false;
    bool Shareable = false;
    QString FileName;
    // Properties of the recording window's control: the transport buttons are
    // enabled by the window itself, the record button is shown and usable,
    // and a new take replaces the file's sound (RecordMode 0).
    bool AutoEnable = true;
    bool RecordEnabled = false;
    bool RecordVisible = false;
    int RecordMode = 0;

    // Sends a command by name, in any letter case ("Open", "play", ...);
    // an unknown name raises AppError 5.
    void command(const QString& name);
    void Open();
    void Play();
    void Record();
    void Stop();
    void Save();
    void Close();

    Mode mode() const { return mode_; }
    bool isOpen() const { return mode_ != Mode::NotOpen; }
    // The open file's real path and format.
    const QString& openPath() const { return path_; }
    PcmFormat format() const { return format_; }
    // Length of the open file's sound, and of the take not yet saved, in ms.
    qint64 Length() const;
    qint64 takeLength() const;
    bool hasUnsavedTake() const { return takeFrames_ > 0 && !takePath_.isEmpty(); }
    // Playing position in ms (0 when not playing).
    qint64 Position() const;

    // Removes the takes that copies of the program no longer running left in
    // the folders under `folder` (a crash, a power cut). Returns how many.
    static int removeStaleTakes(const QString& folder);

    // The commands sent since the control was made, for tests and traces.
    const QStringList& history() const;

Q_SIGNALS:
    void modeChanged(orv::MciDevice::Mode mode);

private:
    void setMode(Mode m);
    void stopCapture();
    void dropTake();
    void finishTake();
    void halt();
    QString resolve(const QString& fileName, long* why) const;
    AudioDevice& device() const;

    DeviceSource device_;
    QString programFolder_;
    Mode mode_ = Mode::NotOpen;
    QString path_;
    PcmFormat format_;
    qint64 frames_ = 0;
    std::unique_ptr<AudioOutput> output_;
    std::unique_ptr<AudioInput> input_;
    // The take being recorded or waiting for Save.
    QString takePath_;
    PcmFormat takeFormat_;
    qint64 takeFrames_ = 0;
    struct TakeWriter;
    std::unique_ptr<TakeWriter> writer_;
    QStringList history_;
};

}  // namespace orv
