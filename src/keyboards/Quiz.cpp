/*
 * Judges typed quiz answers against the translations hidden for the current question and keeps the
 * score. Both methods work on one QuizSwitches held by reference, so the counts carry over from
 * question to question until the mode is turned on again.
 */
#include "keyboards/Quiz.h"

#include "dictionary/QuizSwitches.h"
#include "platform/Ui.h"
#include "platform/VbText.h"

namespace orv::keyboards {

bool Quiz_Answer_Rule(QStringView answer, QStringView hidden) {
    // A typed " bola " becomes "> bola <", which is found in "<1.1> ade <2.1> bola <"; the " <"
    // added to the stored text lets its last alternative match too.
    const QString needle = QStringLiteral("> ") + vb::Trim(answer) + QStringLiteral(" <");
    const QString stored = vb::Trim(hidden) + QStringLiteral(" <");
    return stored.contains(needle, Qt::CaseSensitive);
}

QString quizTotals(int correct, int wrong) {
    return QStringLiteral("The number of items spelt correctly is: ") + QString::number(correct) +
           QStringLiteral(".  The number of wrong attempts made is: ") + QString::number(wrong) + u'.';
}

void Quiz::switchMode() {
    if (ui_.MsgBox(kQuizQuestion, mb::YesNo | mb::Question, kQuizTitle) == mb::Yes) {
        state_.Quiz_mode = QStringLiteral("YES");
        state_.Quiz_Wrong = 0;
        state_.Quiz_Correct = 0;
        return;
    }
    state_.Quiz_mode = QStringLiteral("NO");
    ui_.MsgBox(quizTotals(state_.Quiz_Correct, state_.Quiz_Wrong), mb::OKOnly);
}

Quiz::Verdict Quiz::check(const QString& answer) {
    // One matching language is enough, and an answer that matches several still counts once.
    const bool right = Quiz_Answer_Rule(answer, state_.Quiz_mode_Yoruba) ||
                       Quiz_Answer_Rule(answer, state_.Quiz_mode_Hausa) ||
                       Quiz_Answer_Rule(answer, state_.Quiz_mode_Ibo);
    if (right) {
        ui_.MsgBox(kQuizRight, mb::OKOnly);
        ++state_.Quiz_Correct;
        return Verdict::Right;
    }
    ++state_.Quiz_Wrong;
    ui_.MsgBox(kQuizWrong, mb::OKOnly);
    return Verdict::Wrong;
}

}  // namespace orv::keyboards
