/*
 * Runs the recorder windows, each built around one media control on one file. openFor looks the
 * file up among the run's windows, makes a new one only when none is left, and shows it without
 * waiting for it to close. The bar and the Save button work on the same control, so the bar is
 * refreshed after a save. The Close button and reject() both lead to closeEvent, which asks about
 * an unsaved take before the control is closed.
 */
#include "media/SoundRecorderWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "dictionary/AppContext.h"
#include "media/EntryMedia.h"
#include "media/MciControlBar.h"
#include "platform/AppError.h"
#include "platform/AudioMci.h"
#include "platform/Ui.h"

namespace orv {

// ---- the sound recorder -------------------------------------------------------------------

SoundRecorderWindows::~SoundRecorderWindows() {
    // Works on a copy of the list with the registry already empty. The windows are deleted, not
    // closed, so closeEvent and its question do not run at this point.
    const auto windows = byPath.values();
    byPath.clear();
    for (const auto& w : windows)
        if (w) delete w.data();
}

SoundRecorderWindow::SoundRecorderWindow(const QString& realPath) : path_(realPath) {
    setObjectName(QStringLiteral("SoundRecorderWindow"));
    // Closing also deletes the window, which turns its guarded pointer in the registry null.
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
    saveButton = new QPushButton(QStringLiteral("Save"), this);
    saveButton->setObjectName(QStringLiteral("saveButton"));
    closeButton = new QPushButton(QStringLiteral("Close"), this);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    // Buttons in a dialog are auto-default in Qt, so without this the Enter key could press Save
    // or Close.
    saveButton->setAutoDefault(false);
    closeButton->setAutoDefault(false);
    buttons->addStretch(1);
    buttons->addWidget(saveButton);
    buttons->addWidget(closeButton);
    col->addLayout(buttons);
    connect(saveButton, &QPushButton::clicked, this, &SoundRecorderWindow::saveClicked);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    try {
        mmc->FileName = realPath;
        mmc->Open();
    } catch (const AppError& e) {
        // A file that cannot be opened still gets its window, with the reason shown on the bar.
        bar->setProblem(e.description());
    }
    bar->refresh();
}

// The registry keeps guarded pointers: a closed window simply drops out.
SoundRecorderWindow::~SoundRecorderWindow() = default;

// Gives null both for a path never opened and for one whose window is gone. Paths are compared as
// spelled, so callers should use one spelling per file.
SoundRecorderWindow* SoundRecorderWindow::windowFor(const QString& realPath) {
    const auto& all = app().state<SoundRecorderWindows>().byPath;
    const auto it = all.find(realPath);
    return it == all.end() ? nullptr : it.value().data();
}

SoundRecorderWindow* SoundRecorderWindow::openFor(const QString& realPath) {
    SoundRecorderWindow* w = windowFor(realPath);
    if (!w) {
        w = new SoundRecorderWindow(realPath);
        // Replaces the null entry that a closed window of the same file left behind.
        app().state<SoundRecorderWindows>().byPath.insert(realPath, w);
    }
    // Opened from a modal window (a translation window, a result window): the
    // recorder comes up modal above it, without waiting, so that it takes
    // input there, also while that window's questions go on; it stays above
    // that window and its questions (keepUsableDuringPrompts).
    QWidget* beneath = QApplication::activeModalWidget();
    if (beneath && beneath != w && w->windowModality() != Qt::ApplicationModal) {
        // Qt applies a changed modality only when a window is next shown, so a visible recorder is
        // hidden here and shown again below.
        w->hide();
        w->setWindowModality(Qt::ApplicationModal);
    }
    if (beneath && beneath != w) keepUsableDuringPrompts(*w, *beneath);
    w->show();
    w->raise();
    w->activateWindow();
    return w;
}

void SoundRecorderWindow::saveClicked() {
    try {
        mmc->Save();
    } catch (const AppError& e) {
        ui().MsgBox(e.description(), mb::Exclamation, windowTitle());
    }
    bar->refresh();
}

// QDialog's own reject(), which Escape calls, would hide the window without a close event and so
// skip the question about the take. closeEvent in turn must not call QDialog's version, which
// calls reject().
void SoundRecorderWindow::reject() { close(); }

void SoundRecorderWindow::closeEvent(QCloseEvent* e) {
    if (mmc->hasUnsavedTake() || mmc->mode() == MciDevice::Mode::Recording) {
        const int answer =
            ui().MsgBox(QStringLiteral("Save the new recording to \"%1\"?").arg(QFileInfo(path_).fileName()),
                        mb::YesNoCancel | mb::Question, windowTitle());
        if (answer == mb::Cancel) {
            e->ignore();
            return;
        }
        if (answer == mb::Yes) {
            try {
                mmc->Save();
            } catch (const AppError& err) {
                ui().MsgBox(err.description(), mb::Exclamation, windowTitle());
                // A failed save keeps the window open, so the take can be saved again.
                e->ignore();
                bar->refresh();
                return;
            }
        }
    }
    // Reached when there is nothing to save, after a good save, or on No. An error from closing
    // the control does not hold the window open.
    try {
        mmc->Close();
    } catch (const AppError&) {
    }
    e->accept();
}

}  // namespace orv
