#pragma once

#include <QDialog>

#include "dictionary/Forms.h"

class QPushButton;

namespace orv {

class MciDevice;
class MciControlBar;

// The recording window: opens the prepared WAV file named by
// `RecordingFile::AUDIODATA`; the user records with the control's record and
// stop buttons and "Exit" saves the take into the file. Closing the window
// any other way saves nothing.
class AUDIO : public QDialog, public FormRoutines {
    Q_OBJECT
public:
    AUDIO();
    ~AUDIO() override;

    static const QString kCaption;

    void Form_Load();

    void done(int r) override;

private:
    void STOP_Click();

    // The controls, by their object names: the multimedia control and its
    // face (both "mmcAudio") and "Exit" (STOP).
    MciDevice* mmcAudio = nullptr;
    MciControlBar* mmcAudioBar = nullptr;
    QPushButton* STOP = nullptr;
};

}  // namespace orv
