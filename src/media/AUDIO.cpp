#include "media/AUDIO.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "media/EntryMedia.h"
#include "media/MciControlBar.h"
#include "media/RecordingFile.h"
#include "platform/AppError.h"
#include "platform/AudioMci.h"

namespace orv {

// ---- the recording window ----------------------------------------------------------------

const QString AUDIO::kCaption = QStringLiteral("Record Audio Data");

AUDIO::AUDIO() : FormRoutines(busyOf<AUDIO>()) {
    setObjectName(QStringLiteral("AUDIO"));
    setWindowTitle(kCaption);
    mmcAudio = newMmcAudio(this);
    auto* col = new QVBoxLayout(this);
    mmcAudioBar = new MciControlBar(*mmcAudio, this);
    mmcAudioBar->setObjectName(QStringLiteral("mmcAudio"));
    mmcAudioBar->setToolTip(
        QStringLiteral("Record Audio data by pressing the button with black circle, then stop "
                       "recording with button with black rectangle"));
    col->addWidget(mmcAudioBar);
    STOP = new QPushButton(QStringLiteral("Exit"), this);
    STOP->setObjectName(QStringLiteral("STOP"));
    STOP->setAutoDefault(false);
    col->addWidget(STOP, 0, Qt::AlignHCenter);
    connect(STOP, &QPushButton::clicked, this, &AUDIO::STOP_Click);
}

AUDIO::~AUDIO() = default;

void AUDIO::Form_Load() {
    MciDevice& m = *mmcAudio;
    try {
        m.Notify = false;
        m.Wait = true;
        m.Shareable = false;
        m.command(QStringLiteral("Stop"));
        m.command(QStringLiteral("Close"));
        m.AutoEnable = false;
        m.FileName = app().state<media::RecordingFile>().AUDIODATA;
        m.RecordEnabled = true;
        m.RecordMode = 0;
        m.RecordVisible = true;
        m.command(QStringLiteral("Open"));
        mmcAudioBar->refresh();
    } catch (const AppError& e) {
        // The window stays open so the user sees why nothing can be recorded;
        // "Exit" closes it and no file changes.
        mmcAudioBar->setProblem(e.description());
        ui().MsgBox(e.description(), mb::Exclamation, kCaption);
    }
}

void AUDIO::STOP_Click() {
    try {
        mmcAudio->command(QStringLiteral("Save"));
        mmcAudio->command(QStringLiteral("Stop"));
        mmcAudio->command(QStringLiteral("Close"));
    } catch (const AppError& e) {
        // The take is kept and the window stays open, so the user may try
        // again or close without saving.
        ui().MsgBox(e.description(), mb::Exclamation, kCaption);
        mmcAudioBar->refresh();
        return;
    }
    accept();
}

void AUDIO::done(int r) {
    // Leaving without "Exit" saves nothing: the take is dropped.
    try {
        mmcAudio->Close();
    } catch (const AppError&) {
    }
    QDialog::done(r);
    // Each showing loads the window anew.
    if (form<AUDIO>().loaded() == this) form<AUDIO>().unload();
}

}  // namespace orv
