/*
 * Puts a face on a sound device and uses it in two dialogs. Button clicks become text commands to
 * the device, and the bar is redrawn from the device's mode afterwards, so the widgets keep no
 * playing or recording state of their own. One dialog takes its file from the shared update state
 * when loaded and saves only through its exit button. The other opens its file on construction, is
 * found again by path in a registry held by the application, and asks about an unsaved take before
 * closing. Device failures arrive as AppError and are caught here, next to the call.
 */
#include "app/AUDIO.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/EntryMedia.h"
#include "editing/UpdateState.h"
#include "platform/AppError.h"
#include "platform/AudioMci.h"

namespace orv {

namespace {

enum class Glyph { Play, Record, Stop };

QIcon glyph(Glyph g) {
    QPixmap pm(24, 24);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    // The shapes share the centre height 12 of the 24-pixel square: the triangle's tip is at y 12,
    // the circle spans 5 to 19 and the square 6 to 18.
    switch (g) {
        case Glyph::Play:
            p.drawPolygon(QPolygonF({QPointF(6, 4), QPointF(20, 12), QPointF(6, 20)}));
            break;
        case Glyph::Record:
            p.drawEllipse(QRectF(5, 5, 14, 14));
            break;
        case Glyph::Stop:
            p.drawRect(QRectF(6, 6, 12, 12));
            break;
    }
    return QIcon(pm);
}

QToolButton* transportButton(QWidget* parent, const QString& name, Glyph g, const QString& tip) {
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setIcon(glyph(g));
    b->setIconSize(QSize(24, 24));
    b->setToolTip(tip);
    b->setAutoRaise(false);
    return b;
}

// Divides as double so the fraction survives: 1540 ms gives "1.5 s", where integer division would
// give "1.0 s".
QString seconds(qint64 ms) { return QString::number(double(ms) / 1000.0, 'f', 1) + QStringLiteral(" s"); }

}  // namespace

// ---- the control bar ------------------------------------------------------------------

MciControlBar::MciControlBar(MciDevice& mmc, QWidget* parent) : QWidget(parent), mmc_(mmc) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    PlayButton = transportButton(this, QStringLiteral("PlayButton"), Glyph::Play, QStringLiteral("Play"));
    RecordButton = transportButton(this, QStringLiteral("RecordButton"), Glyph::Record, QStringLiteral("Record"));
    StopButton = transportButton(this, QStringLiteral("StopButton"), Glyph::Stop, QStringLiteral("Stop"));
    Status = new QLabel(this);
    Status->setObjectName(QStringLiteral("Status"));
    Status->setMinimumWidth(260);
    row->addWidget(PlayButton);
    row->addWidget(RecordButton);
    row->addWidget(StopButton);
    row->addWidget(Status, 1);
    connect(PlayButton, &QToolButton::clicked, this, [this] { send(QStringLiteral("Play")); });
    connect(RecordButton, &QToolButton::clicked, this, [this] { send(QStringLiteral("Record")); });
    connect(StopButton, &QToolButton::clicked, this, [this] { send(QStringLiteral("Stop")); });
    // A mode change signalled by the device redraws the bar even when none of its own buttons
    // caused it.
    connect(&mmc_, &MciDevice::modeChanged, this, [this] { refresh(); });
    // While sound runs the status line follows its length.
    tick_ = new QTimer(this);
    tick_->setInterval(250);
    connect(tick_, &QTimer::timeout, this, [this] { refresh(); });
    // Has to come after the widgets and tick_ are made, because refresh uses all of them without a
    // null check.
    refresh();
}

// The error is caught here because an exception must not leave a Qt slot. The redraw follows
// success and failure alike, since a failed command may still have changed the mode.
void MciControlBar::send(const QString& command) {
    try {
        mmc_.command(command);
    } catch (const AppError& e) {
        ui().MsgBox(e.description(), mb::Exclamation);
    }
    refresh();
}

// The text stays stored but is seen only while the device is not open; once a file is open,
// refresh shows the file's own state instead.
void MciControlBar::setProblem(const QString& text) {
    problem_ = text;
    refresh();
}

void MciControlBar::refresh() {
    using Mode = MciDevice::Mode;
    const Mode m = mmc_.mode();
    const bool open = m != Mode::NotOpen;
    // Play stays enabled during playback and is shut off only while recording or with nothing
    // open.
    PlayButton->setEnabled(open && m != Mode::Recording);
    RecordButton->setVisible(mmc_.RecordVisible);
    RecordButton->setEnabled(open && m != Mode::Recording && mmc_.RecordEnabled);
    StopButton->setEnabled(m == Mode::Playing || m == Mode::Recording);
    // The order of the tests matters: a take that is being played shows its running position, and
    // "not saved yet" appears only once the device is idle.
    QString text;
    if (!open) {
        text = problem_.isEmpty() ? QStringLiteral("No sound file is open.") : problem_;
    } else if (m == Mode::Recording) {
        text = QStringLiteral("Recording... %1").arg(seconds(mmc_.takeLength()));
    } else if (m == Mode::Playing) {
        text = QStringLiteral("Playing... %1").arg(seconds(mmc_.Position()));
    } else if (mmc_.hasUnsavedTake()) {
        text = QStringLiteral("New recording of %1, not saved yet.").arg(seconds(mmc_.takeLength()));
    } else {
        text = QStringLiteral("%1 (%2)").arg(QFileInfo(mmc_.openPath()).fileName(), seconds(mmc_.Length()));
    }
    Status->setText(text);
    // The timer calls refresh, and refresh decides whether it goes on, so polling ends by itself
    // at the first redraw that finds the device idle. Starting a running timer only restarts its
    // 250 ms.
    if (m == Mode::Recording || m == Mode::Playing)
        tick_->start();
    else
        tick_->stop();
}

// ---- the recording window ----------------------------------------------------------------

const QString AUDIO::kCaption = QStringLiteral("Record Audio Data");

AUDIO::AUDIO() : FormRoutines(busyOf<AUDIO>()) {
    setObjectName(QStringLiteral("AUDIO"));
    setWindowTitle(kCaption);
    mmcAudio = newMmcAudio(this);
    auto* col = new QVBoxLayout(this);
    // The bar keeps a reference to the device, so the device must exist first.
    mmcAudioBar = new MciControlBar(*mmcAudio, this);
    mmcAudioBar->setObjectName(QStringLiteral("mmcAudio"));
    mmcAudioBar->setToolTip(
        QStringLiteral("Record Audio data by pressing the button with black circle, then stop "
                       "recording with button with black rectangle"));
    col->addWidget(mmcAudioBar);
    STOP = new QPushButton(QStringLiteral("Exit"), this);
    STOP->setObjectName(QStringLiteral("STOP"));
    // Push buttons in a dialog answer the Enter key by default; here that would save the take and
    // close the window.
    STOP->setAutoDefault(false);
    col->addWidget(STOP, 0, Qt::AlignHCenter);
    connect(STOP, &QPushButton::clicked, this, &AUDIO::STOP_Click);
}

AUDIO::~AUDIO() = default;

// Reads AUDIODATA at this moment, so the maintenance state must name the file before the window is
// loaded. The device is stopped and closed before it gets the new name, and the name and record
// settings are in place before "Open". The refresh then picks up the record button's settings.
void AUDIO::Form_Load() {
    MciDevice& m = *mmcAudio;
    try {
        m.Notify = false;
        m.Wait = true;
        m.Shareable = false;
        m.command(QStringLiteral("Stop"));
        m.command(QStringLiteral("Close"));
        m.AutoEnable = false;
        m.FileName = app().state<UpdateState>().AUDIODATA;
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
        // Saving comes first, and a failure skips the remaining commands, so a take that could not
        // be written is not lost by closing the device.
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
    // This leads into done, which closes the device a second time and ignores an error from that.
    accept();
}

void AUDIO::done(int r) {
    // Leaving without "Exit" saves nothing: the take is dropped.
    try {
        mmcAudio->Close();
    } catch (const AppError&) {
    }
    // The base class finishes the dialog before the form is unloaded. The comparison keeps a
    // window that is not the registered one from unloading the form that is.
    QDialog::done(r);
    // Each showing loads the window anew.
    if (form<AUDIO>().loaded() == this) form<AUDIO>().unload();
}

// ---- the sound recorder -------------------------------------------------------------------

SoundRecorderWindows::~SoundRecorderWindows() {
    // Works from a copy with the registry already emptied, so no deletion happens while the hash
    // is being walked. Entries of windows closed earlier are null and are skipped.
    const auto windows = byPath.values();
    byPath.clear();
    for (const auto& w : windows)
        if (w) delete w.data();
}

frmSoundRecorder::frmSoundRecorder(const QString& realPath) : path_(realPath) {
    setObjectName(QStringLiteral("frmSoundRecorder"));
    // An accepted close destroys the window, so a pointer from openFor must not be kept past that
    // point.
    setAttribute(Qt::WA_DeleteOnClose, true);
    setModal(false);
    setWindowTitle(QStringLiteral("Sound Recorder - %1").arg(QFileInfo(realPath).fileName()));
    mmc = newMmcAudio(this);
    mmc->RecordEnabled = true;
    mmc->RecordVisible = true;
    auto* col = new QVBoxLayout(this);
    bar = new MciControlBar(*mmc, this);
    bar->setToolTip(
        QStringLiteral("Record with the button with the black circle and stop with the button with "
                       "the black rectangle; Save keeps the new recording."));
    col->addWidget(bar);
    auto* buttons = new QHBoxLayout();
    SaveButton = new QPushButton(QStringLiteral("Save"), this);
    SaveButton->setObjectName(QStringLiteral("SaveButton"));
    CloseButton = new QPushButton(QStringLiteral("Close"), this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    SaveButton->setAutoDefault(false);
    CloseButton->setAutoDefault(false);
    buttons->addStretch(1);
    buttons->addWidget(SaveButton);
    buttons->addWidget(CloseButton);
    col->addLayout(buttons);
    connect(SaveButton, &QPushButton::clicked, this, &frmSoundRecorder::Save_Click);
    // Going through close, not accept, brings the click to closeEvent and its question about an
    // unsaved take.
    connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);
    try {
        mmc->FileName = realPath;
        mmc->Open();
    } catch (const AppError& e) {
        bar->setProblem(e.description());
    }
    // After a successful open this is what replaces the "no file" status; after a failure,
    // setProblem has already redrawn the bar.
    bar->refresh();
}

// The registry keeps guarded pointers: a closed window simply drops out.
frmSoundRecorder::~frmSoundRecorder() = default;

// The path string is compared as given, so callers must spell a file's path the same way each
// time. Null means either that the file had no window or that its window has been closed.
frmSoundRecorder* frmSoundRecorder::windowFor(const QString& realPath) {
    const auto& all = app().state<SoundRecorderWindows>().byPath;
    const auto it = all.find(realPath);
    return it == all.end() ? nullptr : it.value().data();
}

frmSoundRecorder* frmSoundRecorder::openFor(const QString& realPath) {
    frmSoundRecorder* w = windowFor(realPath);
    if (!w) {
        w = new frmSoundRecorder(realPath);
        // Inserting replaces the null entry a closed window left under the same path, so reopening
        // a file does not add entries.
        app().state<SoundRecorderWindows>().byPath.insert(realPath, w);
    }
    w->show();
    w->raise();
    w->activateWindow();
    return w;
}

void frmSoundRecorder::Save_Click() {
    try {
        mmc->Save();
    } catch (const AppError& e) {
        ui().MsgBox(e.description(), mb::Exclamation, windowTitle());
    }
    bar->refresh();
}

// Escape reaches a dialog as reject, which by default hides it without a close event. Sending it
// to close gets the same question asked and the window deleted.
void frmSoundRecorder::reject() { close(); }

void frmSoundRecorder::closeEvent(QCloseEvent* e) {
    // A recording still in progress counts as well, so closing in the middle of one also asks
    // first.
    if (mmc->hasUnsavedTake() || mmc->mode() == MciDevice::Mode::Recording) {
        const int answer =
            ui().MsgBox(QStringLiteral("Save the new recording to \"%1\"?").arg(QFileInfo(path_).fileName()),
                        mb::YesNoCancel | mb::Question, windowTitle());
        // Cancel leaves the device untouched: a running recording goes on.
        if (answer == mb::Cancel) {
            e->ignore();
            return;
        }
        if (answer == mb::Yes) {
            try {
                mmc->Save();
            } catch (const AppError& err) {
                ui().MsgBox(err.description(), mb::Exclamation, windowTitle());
                // A failed save cancels the close, so the user can try again or answer No, which
                // drops the take.
                e->ignore();
                bar->refresh();
                return;
            }
        }
    }
    // By now the take is saved, declined or absent, so an error in closing the device does not
    // hold the window open.
    try {
        mmc->Close();
    } catch (const AppError&) {
    }
    e->accept();
}

}  // namespace orv
