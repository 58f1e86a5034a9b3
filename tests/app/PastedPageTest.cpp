#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/TranslationAnswers.h"
#include "mainwindow/TranslationButtonTexts.h"
#include "support/Controls.h"
#include "text/QStringPrinting.h"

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

INSTANTIATE_TEST_SUITE_P(
    EveryLanguageButton, PastedPage,
    ::testing::Values(Button{"Command3", u"*the odò *zanzibar. "}, Button{"Command5", u"*the osimiri *zanzibar. "},
                      Button{"Command6", u"*the kogi *zanzibar. "}, Button{"Command15", u"the ( river )* zanzibar. "},
                      Button{"Command26", u"the river zanzibar. "}, Button{"Command23", u"the river zanzibar. "},
                      Button{"Command24", u"the river zanzibar. "}, Button{"Command25", u"the river zanzibar. "}),
    [](const ::testing::TestParamInfo<Button>& p) { return std::string(p.param.name); });

}  // namespace
