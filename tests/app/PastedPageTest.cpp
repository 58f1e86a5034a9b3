#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>
#include <QTimer>

#include "app/TranslationAnswers.h"
#include "mainwindow/TranslationButtonTexts.h"
#include "support/Controls.h"
#include "platform/VbText.h"
#include "text/QStringPrinting.h"
#include "translation/PhraseText.h"
#include "translation/PunctuationTokens.h"

using namespace orv;
using orv::test::control;
using orv::test::ownWords;
using orv::test::userFocusOut;

namespace {

// A page of ordinary prose with the signs people type, 10,000 words long,
// pasted into the translation field. Its last sentence is one of its own.
const QString& page() {
    static const QString text = [] {
        const QString sentences[] = {
            QStringLiteral("Good morning my child, the water is cold today."),
            QStringLiteral("Did you see the house (the old one) near the river?"),
            QStringLiteral("We paid 50% of the price & the rest later; it was fine!"),
            QStringLiteral("She said: \"come home before night\" and left."),
            QStringLiteral("Write to me at home/work, or call [any day]."),
        };
        QStringList words;
        for (int i = 0; words.size() < 9990; ++i) words << sentences[i % 5].split(u' ');
        words = words.mid(0, 9990);
        words << QStringLiteral("and that was the end of our long walk by the river zanzibar.").split(u' ');
        return words.join(u' ');
    }();
    return text;
}

// The first word of `text` that is a piece (four letters or more) of one of
// the program's own words, of which no piece may reach an answer, or an
// empty text.
QString pieceOfAnOwnWord(const QString& text) {
    for (QString word : text.split(u' ', Qt::SkipEmptyParts)) {
        while (!word.isEmpty() && !word.front().isLetterOrNumber()) word.remove(0, 1);
        while (!word.isEmpty() && !word.back().isLetterOrNumber()) word.chop(1);
        if (word.size() < 4) continue;
        for (const QString& own : ownWords())
            if (own.contains(word, Qt::CaseInsensitive)) return word;
    }
    return {};
}

struct Button {
    const char* name;
    const char16_t* end;  // how the answer ends
};

class PastedPage : public test::MainWindowTranslation, public ::testing::WithParamInterface<Button> {};

// The page goes into the field with the user's paste and comes out whole,
// from English into every language and into English from every language.
TEST_P(PastedPage, IsTranslatedWhole) {
    auto* text1 = control<QLineEdit>(w, "Text1");
    QApplication::clipboard()->setText(page());
    QTest::keyClick(text1, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(text1->text().size(), page().size());
    ASSERT_EQ(text1->text(), page());
    userFocusOut(text1);
    // The field holds the page with its signs as marker words, longer than
    // what was pasted.
    ASSERT_TRUE(text1->text().endsWith(u"zanzibar fullstopcharacter ")) << text1->text().right(60).toStdString();

    ui->msg(test::kMethod, mb::No, QStringLiteral("Translation Method"), 35);
    QTest::mouseClick(control<QPushButton>(w, GetParam().name), Qt::LeftButton);
    ui->verifyDone();

    const QString answer = control<QLineEdit>(w, "Text2")->text();
    EXPECT_TRUE(answer.endsWith(QString::fromUtf16(GetParam().end))) << answer.right(80).toStdString();
    // Every sentence arrived: as many full stops as the page has.
    EXPECT_EQ(answer.count(u'.'), page().count(u'.'));
    EXPECT_EQ(pieceOfAnOwnWord(answer), QString()) << answer.right(80).toStdString();
}

// A page of 10,000 words drawn at random from everyday words (the sample's
// and others), with commas and full stops, so that hardly a stretch of it
// comes twice; an 80-word passage stands in it three times, and it ends as
// the page above does.
QString passage() {
    return QStringLiteral(
        "the teacher and the farmer went to the market with their children early in the morning to buy rice beans "
        "fish and palm oil for the family but the road near the river was full of water after the rain so they "
        "walked slowly past the school and the church and the hospital until they saw the old house of the "
        "grandmother where they stopped to drink water and to eat bread with her before they all went back home");
}

const QString& variedPage() {
    static const QString text = [] {
        const QString everydayWords = QStringLiteral(
            "good morning thank you please sorry yes no child mother father brother sister friend man woman teacher "
            "one two three water food rice yam fish bread beans egg milk head eye hand today tomorrow morning night "
            "day week house market school farm town church road river eat drink go come sleep see buy sell speak "
            "know light red white black dog goat chicken money car book sun rain the a and of to in with on my your "
            "our we they he she it was is big small old new long walk kano lagos zorv");
        const QStringList everyday = everydayWords.split(u' ');
        QRandomGenerator r(80);
        QStringList words;
        for (int i = 0; words.size() < 9900; ++i) {
            if (i == 2000 || i == 5000 || i == 8000) words << passage().split(u' ');
            QString w = everyday[int(r.bounded(everyday.size()))];
            if (r.bounded(14) == 0)
                w += u',';
            else if (r.bounded(16) == 0)
                w += u'.';
            words << w;
        }
        words << QStringLiteral("and that was the end of our long walk by the river zanzibar.").split(u' ');
        return words.join(u' ');
    }();
    return text;
}

// A dictionary that keeps whole sentences: the sample and an entry of 80
// words, the passage as a run holds it. The page reaches the answer whole,
// with the entry's translation in the passage's three places. The run is
// ended through the window's close box if it has not finished within a
// bound far above what it needs, so that a run that went back to looking up
// every stretch as long as the longest entry fails in seconds instead of
// taking minutes.
class PastedPageAndAnEightyWordEntry : public test::MainWindowTranslation {};

TEST_F(PastedPageAndAnEightyWordEntry, ReachTheAnswerWhole) {
    const QString english = vb::Trim(vb::LCase(translation::PunctuationTokens::workingPass(passage())));
    ASSERT_EQ(english.count(u' '), 79);
    const QString translation = QStringLiteral("gbólóhùn ọgọ́rin");
    addKeyed({{"English", english}, {"Yoruba", translation}, {"ptag", english.size()}});

    auto* text1 = control<QLineEdit>(w, "Text1");
    QApplication::clipboard()->setText(variedPage());
    QTest::keyClick(text1, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(text1->text(), variedPage());
    userFocusOut(text1);
    // The entry stands in the page as the run holds it, three times.
    const QString held = u' ' + vb::LCase(translation::PunctuationTokens::workingPass(text1->text())) + u' ';
    ASSERT_EQ(translation::replaceOccurrences(held, english, u" LONGENTRY "_qs).count(u"LONGENTRY"), 3);

    bool ended = false;
    QTimer bound;
    bound.setSingleShot(true);
    QObject::connect(&bound, &QTimer::timeout, w, [&] {
        ended = true;
        w->close();
    });
    bound.start(15000);
    ui->msg(test::kMethod, mb::No, QStringLiteral("Translation Method"), 35);
    QTest::mouseClick(control<QPushButton>(w, "Command3"), Qt::LeftButton);
    bound.stop();
    ui->verifyDone();
    ASSERT_FALSE(ended) << "the run was ended after 15 s";

    const QString answer = control<QLineEdit>(w, "Text2")->text();
    EXPECT_TRUE(answer.endsWith(u"*the odò *zanzibar. ")) << answer.right(80).toStdString();
    EXPECT_EQ(answer.count(translation), 3);
    EXPECT_EQ(answer.count(u'.'), variedPage().count(u'.'));
    EXPECT_EQ(pieceOfAnOwnWord(answer), QString()) << answer.right(80).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    EveryLanguageButton, PastedPage,
    ::testing::Values(Button{"Command3", u"*the odò *zanzibar. "}, Button{"Command5", u"*the osimiri *zanzibar. "},
                      Button{"Command6", u"*the kogi *zanzibar. "}, Button{"Command15", u"the ( river )* zanzibar. "},
                      Button{"Command26", u"the river zanzibar. "}, Button{"Command23", u"the river zanzibar. "},
                      Button{"Command24", u"the river zanzibar. "}, Button{"Command25", u"the river zanzibar. "}),
    [](const ::testing::TestParamInfo<Button>& p) { return std::string(p.param.name); });

}  // namespace
