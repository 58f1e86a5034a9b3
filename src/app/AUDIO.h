#pragma once

#include <QDialog>
#include <QHash>
#include <QPointer>

#include "app/Forms.h"

class QLabel;
class QPushButton;
class QTimer;
class QToolButton;

namespace orv {

class MciDevice;

// The face of a multimedia control: play, record (black circle) and stop
// (black rectangle) buttons and a line that says what the control holds.
// Each button sends its command; a command that fails is told to the user.
class MciControlBar : public QWidget {
    Q_OBJECT
public:
    MciControlBar(MciDevice& mmc, QWidget* parent = nullptr);

    QToolButton* PlayButton = nullptr;
    QToolButton* RecordButton = nullptr;
    QToolButton* StopButton = nullptr;
    QLabel* Status = nullptr;

    // Updates the buttons and the status line from the control.
    void refresh();
    // A note shown in place of the status (why the control is not usable).
    void setProblem(const QString& text);

private:
    void send(const QString& command);
    MciDevice& mmc_;
    QTimer* tick_ = nullptr;
    QString problem_;
};

// The recording window: opens the prepared WAV file named by `AUDIODATA` of
// the maintenance window; the user records with the control's record and
// stop buttons and "Exit" saves the take into the file. Closing the window
// any other way saves nothing.
class AUDIO : public QDialog, public FormRoutines {
    Q_OBJECT
public:
    AUDIO();
    ~AUDIO() override;

    static const QString kCaption;

    void Form_Load();
    void STOP_Click();

    MciDevice* mmcAudio = nullptr;
    MciControlBar* mmcAudioBar = nullptr;
    QPushButton* STOP = nullptr;

    void done(int r) override;
};

// Our sound recorder: a window of its own for one WAV file, shown without
// waiting, where the user plays the file, records a new take and saves it.
// One window per file; opening a file whose window is open brings that
// window to the front.
class frmSoundRecorder : public QDialog {
    Q_OBJECT
public:
    explicit frmSoundRecorder(const QString& realPath);
    ~frmSoundRecorder() override;

    // Opens (or raises) the recorder window of an existing file.
    static frmSoundRecorder* openFor(const QString& realPath);
    // The open recorder window of a file, if any.
    static frmSoundRecorder* windowFor(const QString& realPath);

    const QString& path() const { return path_; }
    void Save_Click();

    MciDevice* mmc = nullptr;
    MciControlBar* bar = nullptr;
    QPushButton* SaveButton = nullptr;
    QPushButton* CloseButton = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    QString path_;
};

// The open recorder windows of the run, by file.
struct SoundRecorderWindows {
    QHash<QString, QPointer<frmSoundRecorder>> byPath;
    ~SoundRecorderWindows();
};

}  // namespace orv
