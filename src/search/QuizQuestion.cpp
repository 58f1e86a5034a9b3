/*
 * Turns translations on screen into one quiz question. The texts are copied first, into the
 * answers and a local list, then blanked on screen; a scope guard writes the copies back once the
 * quiz window returns or throws.
 */
#include "search/QuizQuestion.h"

#include <QList>
#include <QStringList>

#include "dictionary/QuizSwitches.h"
#include "dictionary/WindowServices.h"

namespace orv {

namespace {

const QString kYes = QStringLiteral("YES");

QString* answerOf(QuizSwitches& v, Lang lang) {
    return byTranslationLanguage(lang, &v.Quiz_mode_Yoruba, &v.Quiz_mode_Ibo, &v.Quiz_mode_Hausa);
}

// Puts the hidden texts back when the question ends, however it ends.
class ShownAgain {
public:
    // Keeps references only, so the texts and both lists must outlive the guard. The lists run in
    // parallel: taken[i] is the text of hidden[i].
    ShownAgain(const QuizTexts& texts, const QList<Lang>& hidden, const QStringList& taken)
        : texts_(texts), hidden_(hidden), taken_(taken) {}
    ShownAgain(const ShownAgain&) = delete;
    ShownAgain& operator=(const ShownAgain&) = delete;
    ~ShownAgain() {
        for (qsizetype i = 0; i < hidden_.size(); ++i) texts_.setText(hidden_[i], taken_[i]);
    }

private:
    const QuizTexts& texts_;
    const QList<Lang>& hidden_;
    const QStringList& taken_;
};

}  // namespace

bool askQuizQuestion(QuizSwitches& v, QuizWindow* quiz, const QuizTexts& texts, QuizHides hides,
                     Lang own) {
    if (v.Quiz_mode != kYes) return false;
    const QList<Lang> all = {Lang::Ibo, Lang::Yoruba, Lang::Hausa};
    QList<Lang> hidden;
    // Only this mode can decline for lack of text; with OwnLanguage a question is asked even when
    // the text is empty.
    if (hides == QuizHides::AllWhenAny) {
        bool any = false;
        for (Lang l : all) any = any || !texts.text(l).isEmpty();
        if (!any) return false;
        hidden = all;
    } else {
        hidden = {own};
    }

    // Comes after the early returns, so a declined question leaves the earlier answers untouched.
    for (Lang l : all) answerOf(v, l)->clear();
    QStringList taken;
    // Must finish before the blanking below, or the answers and the restored texts would be empty.
    for (Lang l : hidden) {
        taken << texts.text(l);
        if (QString* answer = answerOf(v, l)) *answer = taken.back();
    }
    for (Lang l : hidden) texts.setText(l, QString());
    {
        // The inner block ends the guard's life here, so the texts are back before the function
        // returns.
        const ShownAgain restore(texts, hidden, taken);
        if (quiz) quiz->showQuizForm();
    }
    // Overrides whatever the quiz window left in the switch; an exception from the window skips
    // this line.
    v.Quiz_mode = kYes;
    return true;
}

}  // namespace orv
