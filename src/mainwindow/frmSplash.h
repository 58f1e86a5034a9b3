#pragma once

#include <QDialog>
#include <QLoggingCategory>
#include <QPointer>
#include <memory>

#include "dictionary/Forms.h"

class QLabel;
class QPushButton;
class QTimer;
class QFrame;

namespace orv {

class DataEnvironment;
class ProcessControl;

// The start's course for whoever watches it, off unless asked for
// (QT_LOGGING_RULES="orvanti.startup.info=true"): "main window shown" once
// the main window is up (CI's start check waits for it), and each message
// the start shows, before it shows it.
Q_DECLARE_LOGGING_CATEGORY(startupLog)

// A message of the start (a refusal or a notice), under the program's
// title, noted in the start's log first.
int startupMessage(const QString& text, int style);

// The first window: shows the product while the dictionary loads, then opens
// the main window after one second or at once on its button. It reads the
// entries ahead from `data` and ends the run through `processes`.
class frmSplash : public QDialog, public FormRoutines {
    Q_OBJECT
public:
    frmSplash(DataEnvironment& dictionary, ProcessControl& processes);

    void Form_Load();
    void Timer1_Timer();
    void Command1_Click();

    qint16 budget() const { return budget_; }

protected:
    void keyPressEvent(QKeyEvent*) override {}
    void showEvent(QShowEvent* e) override;

private:
    void showMainWindow();
    bool waitForTheDictionary();
    DataEnvironment& data_;
    ProcessControl& processes_;
    qint16 budget_ = 0;
    bool shown_ = false;  // its first showing is noted in the start's log

    // The controls, each with its name as its object name.
    QLabel* Image1;
    QLabel* Label3;
    QLabel* lblCompanyProduct;
    QLabel* Label4;
    QLabel* Label1;
    QFrame* Frame1;
    QFrame* Line1;
    QPushButton* Command1;
    QTimer* Timer1;
};

// The splash of one start: from its making on, the run's splash windows are
// made on the data and processes handed here.
class SplashStart {
public:
    SplashStart(DataEnvironment& data, ProcessControl& processes);
    ~SplashStart();
    SplashStart(const SplashStart&) = delete;
    SplashStart& operator=(const SplashStart&) = delete;

    // The start waits for a dictionary that another program holds, before
    // its run has begun: the start's log says so once, and the splash shows
    // meanwhile, as the window alone, without its load step (no timer runs
    // and nothing is read). The run's first showing of the splash takes this
    // very window over and loads it then.
    void waitingForTheDictionary();

private:
    DataEnvironment& data_;
    ProcessControl& processes_;
    // The window shown before the run began, which the run's slot hands out
    // while it lives.
    std::shared_ptr<QPointer<frmSplash>> before_ = std::make_shared<QPointer<frmSplash>>();
    bool logged_ = false;
};

}  // namespace orv
