#pragma once

#include <QString>

namespace orv::test {

// What the main window's sentence translation buttons ask and refuse with.
inline const QString kMethod = QStringLiteral("Use Interactive (more accurate) Translation Method?");
inline const QString kQuiz = QStringLiteral(
    "This feature is not available as the system is in QUIZ MODE.  Remove system from Quiz Mode before using this "
    "Sentence Translation Function");
inline const QString kQuizButton = kQuiz + QStringLiteral(" by selecting the QUIZ MODE button");

}  // namespace orv::test
