#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QStringList>
#include <vector>

#include "FromEnglishFixture.h"
#include "ReferenceFromEnglish.h"
#include "text/QStringPrinting.h"

using namespace orv;

namespace {

// Prompts and boxes that answer from a fixed round of answers (numbers,
// zero, a closed window, text that is no number, a number no prefix has)
// and write down everything they were shown, so that two engines given the
// same run can be compared window by window.
class RoundOfAnswers : public TranslationPrompts, public Ui {
public:
    void info(const QString& message, const PromptAudio& audio) override {
        shown << QStringLiteral("info ") + audio.englishPhrase.value_or(QString()) + u'|' + message;
    }
    std::optional<QString> choice(const QString& message, const PromptAudio& audio) override {
        shown << QStringLiteral("choice ") + audio.englishPhrase.value_or(QString()) + u'|' + message;
        static const std::optional<QString> answers[] = {u"1"_qs, u"2"_qs, std::nullopt, u"0"_qs, u"x"_qs, u"9"_qs};
        return answers[next_++ % std::size(answers)];
    }
    int MsgBox(const QString& prompt, int style, const QString& title) override {
        shown << QStringLiteral("box %1 ").arg(style) + title + u'|' + prompt;
        return mb::OK;
    }
    QString InputBox(const QString& prompt, const QString& title, const QString&) override {
        shown << QStringLiteral("input ") + title + u'|' + prompt;
        static const QString answers[] = {u"1"_qs, u"0"_qs, u""_qs, u"2"_qs, u"x"_qs, u"1.2"_qs, u"7"_qs};
        return answers[next_++ % std::size(answers)];
    }
    FileChoice ShowOpen(const QString&, const QString&) override { return {}; }
    int showModal(QDialog&) override { return 0; }
    void setBusyPointer(bool) override {}

    QStringList shown;

private:
    size_t next_ = 0;
};

// Long texts through the engine and through the engine as it was before
// its working text became a chain of words: the same output and the same
// windows, for every language and both methods.
class FromEnglishDifferentialTest : public test::FromEnglishFixture {
protected:
    void SetUp() override {
        FromEnglishFixture::SetUp();
        // Entries that overlap, repeat, bring in what others match, have
        // several alternatives, an empty translation, or a prefix without
        // its closing sign.
        const auto all = [&](const QString& e, const QString& t, const QString& my = {}) {
            entry(e, t, t.toUpper(), t + u'a', my.isEmpty() ? t : my);
        };
        all(u"very very"_qs, u"<1.1> gan an <1.2> púpọ̀"_qs);
        all(u"very"_qs, u"gan"_qs);
        all(u"the old man"_qs, u"<1.1> arúgbó <1.2> baba àgbà <1.3> àgbà"_qs, u"<1> elder <2> old one"_qs);
        all(u"old"_qs, u""_qs);
        all(u"man"_qs, u"ọkùnrin"_qs);
        all(u"the"_qs, u"<1.1> náà"_qs);
        all(u"went to"_qs, u"lọ sí"_qs);
        all(u"market"_qs, u"<1.1>  ọjà  <1.2>"_qs);
        all(u"( old"_qs, u"àtijọ́"_qs);
        all(u"house"_qs, u"<1.1 ilé"_qs);
        all(u"don't"_qs, u"má ṣe"_qs);
        all(u"gan"_qs, u"very much"_qs);
        all(u"a big"_qs, u"<2.10> ńlá <2.2> kan"_qs);
        all(u"good morning"_qs, u"<1.1> ẹ káàárọ̀ <1.2> ẹ kú àárọ̀"_qs);
        all(u"good"_qs, u"dára"_qs);
        all(u"morning"_qs, u"àárọ̀"_qs);
        all(u"thank you"_qs, u"ẹ ṣé"_qs);
        all(u"how are you"_qs, u"<1.1> ṣé àlàáfíà ni"_qs);
        all(u"you"_qs, u"ìwọ"_qs);
        entry(u"river"_qs, {}, u"osimiri"_qs, {}, u"stream"_qs);
    }

    struct Outcome {
        std::optional<QString> out;
        QStringList shown;
    };
    template <class Engine>
    Outcome runOn(Lang target, translation::Method method, const QString& input) {
        RoundOfAnswers answers;
        Engine translator(ctx->data(), answers, answers, busy, *audio);
        Outcome o;
        o.out = translator.translate(target, method, input);
        o.shown = answers.shown;
        return o;
    }
};

QString longText(quint32 seed, int words) {
    const QStringList pieces{u"The old man"_qs, u"went to"_qs,    u"the market,"_qs, u"very very"_qs, u"very"_qs,
                             u"Adewale"_qs,     u"(old house)"_qs, u"\"don't\""_qs,  u"a big"_qs,     u"river."_qs,
                             u"good morning"_qs, u"how are you?"_qs, u"12"_qs,      u"gan"_qs,       u"man"_qs,
                             u"xyzzy"_qs,       u"the  the"_qs,   u"Thank you"_qs,  u"OLD"_qs,       u"market"_qs};
    QRandomGenerator r(seed);
    QStringList out;
    while (out.join(u' ').count(u' ') < words) out << pieces[int(r.bounded(pieces.size()))];
    return out.join(u' ');
}

TEST_F(FromEnglishDifferentialTest, EveryButtonGivesWhatTheEngineGaveBefore) {
    for (const Lang target : {Lang::Yoruba, Lang::Ibo, Lang::Hausa, Lang::MyLang}) {
        for (const auto method : {translation::Method::Automatic, translation::Method::Interactive}) {
            for (const quint32 seed : {1u, 2u, 3u}) {
                // A page of text, automatically only: its windows would be
                // hundreds.
                if (seed == 3 && method == translation::Method::Interactive) continue;
                const QString input = longText(seed, seed == 1 ? 30 : seed == 2 ? 140 : 900);
                const Outcome now = runOn<translation::FromEnglishTranslation>(target, method, input);
                const Outcome before = runOn<translation::reference::FromEnglishTranslation>(target, method, input);
                const std::string what = QStringLiteral("%1 %2 %3").arg(int(target)).arg(int(method)).arg(seed).toStdString();
                ASSERT_TRUE(now.out.has_value()) << what;
                EXPECT_EQ(now.out, before.out) << what;
                EXPECT_EQ(now.shown, before.shown) << what;
                EXPECT_GT(now.shown.size(), method == translation::Method::Interactive ? 10 : -1) << what;
            }
        }
    }
    EXPECT_EQ(busy.value(), 0);
}

}  // namespace
