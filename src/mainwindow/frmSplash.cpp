#include "mainwindow/frmSplash.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLinearGradient>
#include <QLoggingCategory>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <utility>

#include "dictionary/DataEnvironment.h"
#include "mainwindow/frmDataEnv.h"
#include "platform/Processes.h"
#include "platform/Ui.h"

namespace orv {

// Off unless asked for (QT_LOGGING_RULES="orvanti.startup.info=true").
Q_LOGGING_CATEGORY(startupLog, "orvanti.startup", QtWarningMsg)

int startupMessage(const QString& text, int style) {
    qCInfo(startupLog).noquote() << "start-up message:" << text;
    return ui().MsgBox(text, style, applicationTitle());
}

namespace {

void logWaiting() { qCInfo(startupLog) << "waiting for the dictionary"; }

QPixmap productPicture() {
    QPixmap pm(360, 120);
    QPainter p(&pm);
    QLinearGradient g(0, 0, 360, 120);
    g.setColorAt(0, QColor(0x1b, 0x5e, 0x20));
    g.setColorAt(1, QColor(0xf9, 0xa8, 0x25));
    p.fillRect(pm.rect(), g);
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setPointSize(18);
    f.setBold(true);
    p.setFont(f);
    p.drawText(pm.rect(), Qt::AlignCenter, QStringLiteral("Ẹ kú àbọ̀ · Nnọọ · Barka"));
    return pm;
}

}  // namespace

SplashStart::SplashStart(DataEnvironment& data, ProcessControl& processes) : data_(data), processes_(processes) {
    form<frmSplash>().setFactory(
        [before = before_, &data, &processes] { return *before ? before->data() : new frmSplash(data, processes); });
}

// A window shown before the run that the run never took over (or the run
// ended without one) goes with the start.
SplashStart::~SplashStart() { delete before_->data(); }

void SplashStart::waitingForTheDictionary() {
    if (!logged_) logWaiting();
    logged_ = true;
    if (*before_ || form<frmSplash>().isLoaded()) return;
    *before_ = new frmSplash(data_, processes_);
    (*before_)->show();
}

frmSplash::frmSplash(DataEnvironment& dictionary, ProcessControl& processes)
    : FormRoutines(busyOf<frmSplash>()), data_(dictionary), processes_(processes) {
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    auto* outer = new QVBoxLayout(this);
    Frame1 = new QFrame(this);
    Frame1->setFrameShape(QFrame::Box);
    outer->addWidget(Frame1);
    auto* lay = new QVBoxLayout(Frame1);

    Image1 = new QLabel(Frame1);
    Image1->setPixmap(productPicture());
    Image1->setAlignment(Qt::AlignCenter);
    Label3 = new QLabel(QStringLiteral("The highly accurate  Orvanti Tutor and Translator\n"
                                       "for Yoruba, Igbo and Hausa\n"
                                       "+ Rizivoziz Idavazorovi Vuduroz"),
                        Frame1);
    Label3->setAlignment(Qt::AlignCenter);
    QFont big = Label3->font();
    big.setPointSize(big.pointSize() + 3);
    big.setBold(true);
    Label3->setFont(big);
    lblCompanyProduct =
        new QLabel(QStringLiteral(" Orvanti Tutor and Translator + RiziVoziz Idavazorovi Vuduroz"), Frame1);
    Label4 = new QLabel(QStringLiteral("Version 4.0.5.2"), Frame1);
    Label1 = new QLabel(QStringLiteral("Patented"), Frame1);
    Line1 = new QFrame(Frame1);
    Line1->setFrameShape(QFrame::HLine);
    Command1 = new QPushButton(QStringLiteral("Data loading in progress, please wait"), Frame1);
    for (QWidget* w : {static_cast<QWidget*>(Image1), static_cast<QWidget*>(Label3),
                       static_cast<QWidget*>(lblCompanyProduct), static_cast<QWidget*>(Line1),
                       static_cast<QWidget*>(Label4), static_cast<QWidget*>(Label1), static_cast<QWidget*>(Command1)})
        lay->addWidget(w);

    Timer1 = new QTimer(this);
    const std::pair<QObject*, const char*> names[] = {
        {Frame1, "Frame1"}, {Image1, "Image1"}, {Label3, "Label3"}, {lblCompanyProduct, "lblCompanyProduct"},
        {Label4, "Label4"}, {Label1, "Label1"}, {Line1, "Line1"},   {Command1, "Command1"},
        {Timer1, "Timer1"}};
    for (const auto& [control, name] : names) control->setObjectName(QLatin1String(name));
    connect(Timer1, &QTimer::timeout, this, &frmSplash::Timer1_Timer);
    connect(Command1, &QPushButton::clicked, this, &frmSplash::Command1_Click);
}

void frmSplash::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!shown_) qCInfo(startupLog) << "splash shown";
    shown_ = true;
}

void frmSplash::Form_Load() {
    // The entries are read while this window shows; the main window waits
    // only for what is left of that read.
    data_.loadEntriesAhead();
    budget_ = 5000;
    Timer1->stop();
    Timer1->setInterval(1000);
    Timer1->start();
}

void frmSplash::Timer1_Timer() {
    budget_ = qint16(budget_ - Timer1->interval());
    if (budget_ < 1) {
        processes_.quit();
        return;
    }
    showMainWindow();
}

void frmSplash::Command1_Click() { showMainWindow(); }

// What is left of the page check and of the read of the entries, waited for
// in short steps: the window stays painted (another program that holds the
// dictionary keeps the read waiting for up to five seconds), and a request
// to end is heard at once. False when one came.
bool frmSplash::waitForTheDictionary() {
    bool logged = false;
    while (!data_.readyToOpen(std::chrono::milliseconds(25))) {
        if (!logged) logWaiting();
        logged = true;
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (processes_.endRequested()) return false;
    }
    return !processes_.endRequested();
}

void frmSplash::showMainWindow() {
    Timer1->stop();
    Hourglass(true);
    // A request to end while the start waited ends the run as usual.
    if (!waitForTheDictionary()) {
        Hourglass(false);
        return;
    }
    // The dictionary's pages were read while this window showed, and its
    // entries with them: a damaged file, or one that cannot be opened or
    // read (a full disk, another copy holding it), ends the run as the
    // start's other refusals do, before the main window is built on it.
    if (const QString problem = data_.openProblem(); !problem.isEmpty()) {
        Hourglass(false);
        startupMessage(problem, mb::Critical);
        // A request to end that closed the message ends the run as usual.
        if (!processes_.endRequested()) processes_.endFailedStart();
        return;
    }
    form<frmDataEnv>().show();
    form<frmSplash>().unload();  // already closed by the main window's load step: nothing happens
    Hourglass(false);
    qCInfo(startupLog) << "main window shown";
}

}  // namespace orv
