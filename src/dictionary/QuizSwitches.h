#pragma once

#include <QString>

namespace orv {

// The main window's quiz switches and counters (part of its public
// variables): the quiz window sets and counts them, and the search's quiz
// question reads them.
struct QuizSwitches {
    QString Quiz_mode = QStringLiteral("NO");
    QString Quiz_mode_Yoruba;
    QString Quiz_mode_Ibo;
    QString Quiz_mode_Hausa;
    int Quiz_Correct = 0;
    int Quiz_Wrong = 0;
};

}  // namespace orv
