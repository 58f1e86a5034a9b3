#pragma once

#include <QString>
#include <functional>

#include "dictionary/Languages.h"

namespace orv {

struct QuizSwitches;
class QuizWindow;

// The translation texts on screen that a quiz question hides, read and
// written by language (Yoruba, Ibo and Hausa; other languages have none).
struct QuizTexts {
    std::function<QString(Lang)> text;
    std::function<void(Lang, const QString&)> setText;
};

// Which texts a question hides: all three, and only when one of them is
// there; or the language that was searched for, alone.
enum class QuizHides { AllWhenAny, OwnLanguage };

// One quiz question over the entry on screen, when the quiz is on: the
// hidden texts become the question's answers (`Quiz_mode_Yoruba`, `_Ibo`,
// `_Hausa`; the others are emptied, so that an earlier entry's text never
// counts as a right answer), they are emptied on screen while `quiz` shows
// its question (none is shown when it is null) and are shown again
// afterwards, also when the quiz window fails.
// The quiz stays on. Returns whether a question was asked.
bool askQuizQuestion(QuizSwitches& v, QuizWindow* quiz, const QuizTexts& texts, QuizHides hides,
                     Lang own = Lang::English);

}  // namespace orv
