#pragma once

#include <QDialog>

#include "dictionary/Forms.h"

class QPlainTextEdit;
class QPushButton;

namespace orv {
struct QuizSwitches;
}

namespace orv::keyboards {

// The quiz window: asks for one of the translations that the current
// question hides, while the English text stays visible in the main window.
// Loaded anew for every question, over the main window's public variables
// that hold the question's answers and the counters (installed by the wiring).
class QUIZ_FORM : public QDialog, public FormRoutines {
    Q_OBJECT
public:
    explicit QUIZ_FORM(QuizSwitches& answers);

    static const QString kCaption;

    void Form_Load();  // empties the answer box

private:
    void Command1_Click();   // Exit this Quiz: the question ends unanswered
    void Command2_Click();   // Check Supplied Translation
    void Command13_Click();  // K: the quiz pad over the answer box

    // The controls, by their object names.
    QPlainTextEdit* Text1 = nullptr;
    QPushButton* Command13 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

private:
    QuizSwitches& answers_;
};

// One quiz question: the quiz window shown modally; returns when it has
// closed, however it closed.
void showQuizQuestion();

}  // namespace orv::keyboards
