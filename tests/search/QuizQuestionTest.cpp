// A quiz question over the translation texts on screen, driven without a
// window: the texts live in a map, the quiz window is a fake.
#include <gtest/gtest.h>

#include <QMap>

#include "dictionary/QuizSwitches.h"
#include "platform/AppError.h"
#include "search/QuizQuestion.h"
#include "support/FakeWindowServices.h"

using namespace orv;

namespace {

struct Screen {
    QMap<Lang, QString> shown;
    QuizTexts texts() {
        return {[this](Lang l) { return shown.value(l); }, [this](Lang l, const QString& t) { shown[l] = t; }};
    }
};

const QMap<Lang, QString> kChild = {{Lang::Yoruba, "ọmọ"}, {Lang::Ibo, "nwa"}, {Lang::Hausa, "yaro"}};
const QMap<Lang, QString> kNone = {{Lang::Yoruba, ""}, {Lang::Ibo, ""}, {Lang::Hausa, ""}};
const QMap<Lang, QString> kHausaOnly = {{Lang::Yoruba, ""}, {Lang::Ibo, ""}, {Lang::Hausa, "yaro"}};
const QMap<Lang, QString> kChildButIbo = {{Lang::Yoruba, "ọmọ"}, {Lang::Ibo, ""}, {Lang::Hausa, "yaro"}};
const QStringList kEarlier = {"earlier Yoruba", "earlier Ibo", "earlier Hausa"};

struct QuestionCase {
    const char* name;
    bool quizOn;
    QuizHides hides;
    Lang own;
    QMap<Lang, QString> before;
    QMap<Lang, QString> duringQuiz;  // what stays on screen while the quiz asks; empty: no question
    QStringList answers;             // Yoruba, Ibo, Hausa as kept for the check
};

void PrintTo(const QuestionCase& c, std::ostream* os) { *os << c.name; }

// Only the searched language is asked for its own button: the other
// languages' earlier answers are dropped so that they never count.
const QuestionCase kCases[] = {
    {"QuizOffAsksNothing", false, QuizHides::AllWhenAny, Lang::English, kChild, {}, kEarlier},
    {"NoTranslationAsksNothing", true, QuizHides::AllWhenAny, Lang::English, kNone, {}, kEarlier},
    {"AllThreeHidden", true, QuizHides::AllWhenAny, Lang::English, kChild, kNone, {"ọmọ", "nwa", "yaro"}},
    {"OneTextIsEnoughToHideAll", true, QuizHides::AllWhenAny, Lang::English, kHausaOnly, kNone, {"", "", "yaro"}},
    {"OwnLanguageAlone", true, QuizHides::OwnLanguage, Lang::Ibo, kChild, kChildButIbo, {"", "nwa", ""}},
    {"OwnLanguageEvenWhenEmpty", true, QuizHides::OwnLanguage, Lang::Yoruba, kNone, kNone, {"", "", ""}},
};

class QuizQuestionTest : public ::testing::TestWithParam<QuestionCase> {};

TEST_P(QuizQuestionTest, HidesTheAnswersWhileTheQuizAsksAndShowsThemAgain) {
    const QuestionCase& c = GetParam();
    const bool asked = !c.duringQuiz.isEmpty();
    QuizSwitches v;
    v.Quiz_mode = c.quizOn ? QStringLiteral("YES") : QStringLiteral("NO");
    v.Quiz_mode_Yoruba = kEarlier[0];
    v.Quiz_mode_Ibo = kEarlier[1];
    v.Quiz_mode_Hausa = kEarlier[2];
    Screen screen;
    screen.shown = c.before;
    int quizzes = 0;
    QMap<Lang, QString> during;
    test::FakeQuizWindow quiz([&] {
        ++quizzes;
        during = screen.shown;
    });

    EXPECT_EQ(askQuizQuestion(v, &quiz, screen.texts(), c.hides, c.own), asked);

    EXPECT_EQ(quizzes, asked ? 1 : 0);
    EXPECT_EQ(during, c.duringQuiz);
    EXPECT_EQ(screen.shown, c.before);  // every text is back as it was
    EXPECT_EQ(v.Quiz_mode, c.quizOn ? u"YES" : u"NO");
    EXPECT_EQ((QStringList{v.Quiz_mode_Yoruba, v.Quiz_mode_Ibo, v.Quiz_mode_Hausa}), c.answers);
}

INSTANTIATE_TEST_SUITE_P(Cases, QuizQuestionTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<QuestionCase>& i) { return std::string(i.param.name); });

TEST(QuizQuestionFailureTest, AFailingQuizWindowStillShowsTheTextsAgain) {
    QuizSwitches v;
    v.Quiz_mode = QStringLiteral("YES");
    Screen screen;
    screen.shown = kChild;
    test::FakeQuizWindow failing(
        [] { throw AppError(err::Unspecified, QStringLiteral("QUIZ_FORM"), QStringLiteral("failed")); });
    EXPECT_THROW(askQuizQuestion(v, &failing, screen.texts(), QuizHides::AllWhenAny), AppError);
    EXPECT_EQ(screen.shown, kChild);
    EXPECT_EQ(v.Quiz_mode_Yoruba, u"ọmọ");  // the question was asked
}

}  // namespace
