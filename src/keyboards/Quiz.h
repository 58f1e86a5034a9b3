#pragma once

#include <QString>
#include <QStringView>

namespace orv {
class Ui;
struct QuizSwitches;
}  // namespace orv

// Quiz mode: while it is on, every search hit hides its translations and the
// quiz window asks for one of them; right answers and wrong attempts are
// counted and reported when the mode is switched off.
namespace orv::keyboards {

// The answer check. Right when the answer, without its outer blanks, is one
// whole alternative of the hidden text as stored, between a prefix's "> "
// and the next " <" (or the end): "ade" and "bola" for "<1.1> ade <2.1>
// bola", not "Ade", "ad" or "<1.1> ade". The comparison is literal and
// case-sensitive; no character of the answer has a pattern meaning.
bool Quiz_Answer_Rule(QStringView answer, QStringView hidden);

inline const QString kQuizQuestion = QStringLiteral(
    "Click Yes to enable QUIZ Mode or No to Disable.  Once in Quiz mode, perform any search and be quized on the "
    "translation.");
inline const QString kQuizTitle = QStringLiteral("Find English Words/Phrases");
inline const QString kQuizRight =
    QStringLiteral("Congratulations, you have supplied the correct answer, please continue further quiz.");
inline const QString kQuizWrong = QStringLiteral("You have supplied a wrong answer, please try again.");

// The counts message shown when quiz mode is switched off.
QString quizTotals(int correct, int wrong);

class Quiz {
public:
    Quiz(QuizSwitches& state, Ui& ui) : state_(state), ui_(ui) {}

    // The quiz switch: Yes turns the mode on and starts the count afresh;
    // No turns it off and reports the counts, which stay as they were.
    void switchMode();

    enum class Verdict { Right, Wrong };
    // Judges an answer against the texts hidden for the current question.
    // Right: the congratulations, then the count. Wrong: the count, then
    // the message.
    Verdict check(const QString& answer);

private:
    QuizSwitches& state_;
    Ui& ui_;
};

}  // namespace orv::keyboards
