/*
 * Asks the quiz question in a window whose title is the question, and unloads it on a right answer
 * or on exit. showQuizQuestion runs it modally through the shared form slot. Check passes the
 * typed text to a Quiz, while the K button opens a pad that reads Text1 and writes back to it. The
 * pad finds the window and the box by their object names, so these must match the Quiz_Form_Key
 * entry in the pad table.
 */
#include "keyboards/QUIZ_FORM.h"

#include <algorithm>

#include <QFont>
#include <QGridLayout>
#include <QPlainTextEdit>
#include <QPushButton>

#include "dictionary/QuizSwitches.h"
#include "keyboards/KeyboardPads.h"
#include "keyboards/Quiz.h"
#include "platform/Ui.h"

namespace orv::keyboards {

const QString QUIZ_FORM::kCaption =
    QStringLiteral(" Enter any of the Translation for Yoruba or Igbo or Hausa for the above English data.");

QUIZ_FORM::QUIZ_FORM(QuizSwitches& answers) : FormRoutines(busyOf<QUIZ_FORM>()), answers_(answers) {
    setObjectName(kQuizWindow);
    setWindowTitle(kCaption);
    // The title is the question itself: the window is wide enough to show it whole.
    const int titleWidth = titleBarWidth(*this, kCaption);
    setMinimumWidth(titleWidth);
    // 640 is the least starting width: a title needing 500 opens at 640, one needing 800 at 800.
    resize(std::max(640, titleWidth), 180);

    auto* grid = new QGridLayout(this);
    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    QFont f;
    f.setFamilies({QStringLiteral("Arial Unicode MS"), QStringLiteral("Noto Sans"), QStringLiteral("DejaVu Sans")});
    f.setPointSize(14);
    Text1->setFont(f);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab moves on to the buttons, so no tab character can be typed into the answer.
    Text1->setTabChangesFocus(true);
    Text1->setToolTip(QStringLiteral(
        "Enter the correct Translation in Yoruba or Igbo or Hausa.  Note: Do not enter the Prefix <> data."));
    Command13 = new QPushButton(QStringLiteral("K"), this);
    Command13->setObjectName(QStringLiteral("Command13"));
    Command13->setToolTip(QStringLiteral("This will launch keyboard with accented characters "));
    Command13->setMaximumWidth(32);
    Command1 = new QPushButton(QStringLiteral("Exit this Quiz"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(QStringLiteral("Check Supplied Translation"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setToolTip(
        QStringLiteral("Press this button to test the accuracy of the translation you have supplied."));
    for (QPushButton* b : {Command13, Command1, Command2}) b->setAutoDefault(false);
    // The answer box spans the two columns of the lower buttons, and K sits beside it in a third.
    grid->addWidget(Text1, 0, 0, 1, 2);
    grid->addWidget(Command13, 0, 2, Qt::AlignTop);
    grid->addWidget(Command1, 1, 0);
    grid->addWidget(Command2, 1, 1);

    connect(Command1, &QPushButton::clicked, this, &QUIZ_FORM::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &QUIZ_FORM::Command2_Click);
    connect(Command13, &QPushButton::clicked, this, &QUIZ_FORM::Command13_Click);
}

void QUIZ_FORM::Form_Load() { Text1->clear(); }

// Leaves without checking what has been typed.
void QUIZ_FORM::Command1_Click() { form<QUIZ_FORM>().unload(); }

void QUIZ_FORM::Command2_Click() {
    // A new Quiz is made for each check over the same answers_, so the object itself carries
    // nothing from one try to the next. Any verdict but Right leaves the window loaded for another
    // try.
    Quiz quiz(answers_, ui());
    if (quiz.check(Text1->toPlainText()) == Quiz::Verdict::Right) form<QUIZ_FORM>().unload();
}

// This pad is configured as modal, so the call returns after it has closed.
void QUIZ_FORM::Command13_Click() { openPad(PadClass::Quiz_Form_Key); }

void showQuizQuestion() {
    WindowSlot<QUIZ_FORM>& slot = form<QUIZ_FORM>();
    // Unloading first drops any instance left loaded, so the question starts in a new window. The
    // second unload covers a window that was closed without its own buttons; after those, the slot
    // has already been unloaded.
    slot.unload();
    slot.showModal();
    slot.unload();
}

}  // namespace orv::keyboards
