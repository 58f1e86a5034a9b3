/*
 * Puts buttons and a status line on one multimedia control. A click goes through send() to the
 * control's command(), and refresh() then reads the control's mode back and sets buttons, text and
 * timer from it. The bar keeps no copy of the mode, so refresh() may be called at any moment; it
 * also runs on modeChanged and on each timer tick. The control is held by reference and must
 * outlive the bar's use of it.
 */
#include "media/MciControlBar.h"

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
#include "platform/AppError.h"
#include "platform/AudioMci.h"
#include "platform/Ui.h"

namespace orv {

namespace {

enum class Glyph { Play, Record, Stop };

// The canvas matches the icon size that transportButton() sets, so change the two together.
QIcon glyph(Glyph g) {
    QPixmap pm(24, 24);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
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

// One decimal is kept: 12340 ms reads "12.3 s".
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
    connect(&mmc_, &MciDevice::modeChanged, this, [this] { refresh(); });
    // While sound runs the status line follows its length.
    tick_ = new QTimer(this);
    tick_->setInterval(250);
    connect(tick_, &QTimer::timeout, this, [this] { refresh(); });
    // This call comes last because refresh() uses the buttons, the status label and the timer made
    // above.
    refresh();
}

void MciControlBar::send(const QString& command) {
    // Qt does not support exceptions that leave a slot, so an AppError ends here as a message. The
    // refresh afterwards runs in both cases, so the buttons follow the mode the control is really
    // in.
    try {
        mmc_.command(command);
    } catch (const AppError& e) {
        ui().MsgBox(e.description(), mb::Exclamation);
    }
    refresh();
}

// The text shows only while no file is open, and it is kept: it comes back when the control closes
// again. An empty text restores the standard line.
void MciControlBar::setProblem(const QString& text) {
    problem_ = text;
    refresh();
}

void MciControlBar::refresh() {
    using Mode = MciDevice::Mode;
    const Mode m = mmc_.mode();
    const bool open = m != Mode::NotOpen;
    PlayButton->setEnabled(open && m != Mode::Recording);
    RecordButton->setVisible(mmc_.RecordVisible);
    RecordButton->setEnabled(open && m != Mode::Recording && mmc_.RecordEnabled);
    StopButton->setEnabled(m == Mode::Playing || m == Mode::Recording);
    // The order of the tests matters: a running recording or playback is reported before an
    // unsaved take, and the file name appears only when the control is open, idle and has no such
    // take.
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
    // The tick that finds the sound ended also stops the timer, so an idle bar does no periodic
    // work.
    if (m == Mode::Recording || m == Mode::Playing)
        tick_->start();
    else
        tick_->stop();
}

}  // namespace orv
