// A quiz question over the translation texts on screen, driven without a
// window: the texts live in a map, the quiz window is a function.
#include <gtest/gtest.h>

#include <QMap>

#include "dictionary/MainState.h"
#include "dictionary/QuizQuestion.h"
#include "platform/AppError.h"

using namespace orv;

namespace {

// Both functions from texts() point at this Screen, so it must stay alive and in place while they
// are in use. A language missing from the map reads as an empty text, and writing one adds its
// key, which the map comparisons below would notice.
struct Screen {
    QMap<Lang, QString> shown;
    QuizTexts texts() {
        return {[this](Lang l) { return shown.value(l); }, [this](Lang l, const QString& t) { shown[l] = t; }};
    }
};

// One row of the table below: the quiz setting and the texts before the call, then what must hold
// during and after it.
struct QuestionCase {
    const char* name;
    const char* quizMode;
    QuizHides hides;
    Lang own;
    QMap<Lang, QString> before;
    // Expected both as the return value and as one opening of the quiz window; when false,
    // duringQuiz is not looked at.
    bool asked;
    QMap<Lang, QString> duringQuiz;  // the texts left on screen while the quiz asks
    QString yoruba, ibo, hausa;      // the answers kept for the check
};

// GoogleTest finds this by the argument's type, so it must stay in the namespace of QuestionCase;
// a failing case is then printed by its name.
void PrintTo(const QuestionCase& c, std::ostream* os) { *os << c.name; }

class QuizQuestionTest : public ::testing::TestWithParam<QuestionCase> {};

TEST_P(QuizQuestionTest, HidesTheAnswersWhileTheQuizAsksAndShowsThemAgain) {
    const QuestionCase& c = GetParam();
    MainState v;
    v.Quiz_mode = QString::fromLatin1(c.quizMode);
    // The answers start out filled, so that one left alone can be told from one overwritten or
    // cleared: OwnLanguageAlone ends with "", "nwa" and "", not with the earlier Yoruba and Hausa.
    v.Quiz_mode_Yoruba = QStringLiteral("earlier Yoruba");
    v.Quiz_mode_Ibo = QStringLiteral("earlier Ibo");
    v.Quiz_mode_Hausa = QStringLiteral("earlier Hausa");
    Screen screen;
    screen.shown = c.before;
    int quizzes = 0;
    QMap<Lang, QString> during;
    const auto showQuiz = [&] {
        ++quizzes;
        // Copied while the quiz is open, because the texts are shown again by the time the call
        // returns.
        during = screen.shown;
    };

    EXPECT_EQ(askQuizQuestion(v, showQuiz, screen.texts(), c.hides, c.own), c.asked);

    EXPECT_EQ(quizzes, c.asked ? 1 : 0);
    if (c.asked) {
        EXPECT_EQ(during, c.duringQuiz);
    }
    EXPECT_EQ(screen.shown, c.before);  // every text is back as it was
    EXPECT_EQ(v.Quiz_mode, QString::fromLatin1(c.quizMode));
    EXPECT_EQ(v.Quiz_mode_Yoruba, c.yoruba);
    EXPECT_EQ(v.Quiz_mode_Ibo, c.ibo);
    EXPECT_EQ(v.Quiz_mode_Hausa, c.hausa);
}

const QMap<Lang, QString> kChild = {{Lang::Yoruba, "ọmọ"}, {Lang::Ibo, "nwa"}, {Lang::Hausa, "yaro"}};
const QMap<Lang, QString> kNone = {{Lang::Yoruba, ""}, {Lang::Ibo, ""}, {Lang::Hausa, ""}};

// The two ways of hiding differ when nothing is translated: AllWhenAny then asks nothing and keeps
// the earlier answers, while OwnLanguage asks anyway and leaves all three answers empty. Each name
// becomes part of a test name and must be unique.
INSTANTIATE_TEST_SUITE_P(
    Cases, QuizQuestionTest,
    ::testing::Values(
        QuestionCase{"QuizOffAsksNothing", "NO", QuizHides::AllWhenAny, Lang::English, kChild, false, {},
                     "earlier Yoruba", "earlier Ibo", "earlier Hausa"},
        QuestionCase{"NoTranslationAsksNothing", "YES", QuizHides::AllWhenAny, Lang::English, kNone, false, {},
                     "earlier Yoruba", "earlier Ibo", "earlier Hausa"},
        QuestionCase{"AllThreeHidden", "YES", QuizHides::AllWhenAny, Lang::English, kChild, true, kNone, "ọmọ", "nwa",
                     "yaro"},
        QuestionCase{"OneTextIsEnoughToHideAll",
                     "YES",
                     QuizHides::AllWhenAny,
                     Lang::English,
                     {{Lang::Yoruba, ""}, {Lang::Ibo, ""}, {Lang::Hausa, "yaro"}},
                     true,
                     kNone,
                     "",
                     "",
                     "yaro"},
        // Only the searched language is asked: the other languages' earlier
        // answers are dropped so that they never count.
        QuestionCase{"OwnLanguageAlone",
                     "YES",
                     QuizHides::OwnLanguage,
                     Lang::Ibo,
                     kChild,
                     true,
                     {{Lang::Yoruba, "ọmọ"}, {Lang::Ibo, ""}, {Lang::Hausa, "yaro"}},
                     "",
                     "nwa",
                     ""},
        QuestionCase{"OwnLanguageEvenWhenEmpty",
                     "YES",
                     QuizHides::OwnLanguage,
                     Lang::Yoruba,
                     kNone,
                     true,
                     kNone,
                     "",
                     "",
                     ""}),
    [](const ::testing::TestParamInfo<QuestionCase>& i) { return std::string(i.param.name); });

// The exception must still reach the caller once the three texts are back, and the answers taken
// for the check stay in the state.
TEST(QuizQuestionFailureTest, AFailingQuizWindowStillShowsTheTextsAgain) {
    MainState v;
    v.Quiz_mode = QStringLiteral("YES");
    Screen screen;
    screen.shown = kChild;
    const auto failing = [] { throw AppError(err::Unspecified, QStringLiteral("QUIZ_FORM"), QStringLiteral("failed")); };
    EXPECT_THROW(askQuizQuestion(v, failing, screen.texts(), QuizHides::AllWhenAny), AppError);
    EXPECT_EQ(screen.shown, kChild);
    EXPECT_EQ(v.Quiz_mode_Yoruba, u"ọmọ");  // the question was asked
}

}  // namespace
