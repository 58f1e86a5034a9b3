#include <gtest/gtest.h>

#include <QPushButton>

#include "mainwindow/SearchFixture.h"
#include "support/Controls.h"

using namespace orv;
using namespace orv::test;

namespace {

// A new program folder with its sample dictionary: words written with the
// dotted e, s and n and with tone marks on top of dotted vowels are found
// from the plain letters a user types without the accented pads.
class PlainLettersSearch : public SampleSearchFixture {};

TEST_F(PlainLettersSearch, PlainLettersFindDottedLettersAndToneMarks) {
    struct Case {
        const char* button;
        const char* typed;
        QStringList shownUntilFound;  // the hits in English order, Find Next pressed until the last
    } cases[] = {
        {"Command9", "e ku", {"good afternoon", "good evening", "good morning"}},  // ẹ kú àárọ̀
        {"Command9", "e ku aaro", {"good morning"}},                               // tone mark on the dotted o
        {"Command9", "eja", {"fish"}},                                             // ẹja
        {"Command9", "e se", {"thank you"}},                                       // ẹ ṣé
        {"Command10", "inu", {"drink"}},                                           // Igbo ịṅụ
    };
    for (const Case& c : cases) {
        rs().MoveFirst();
        shown.clear();
        for (qsizetype i = 1; i < c.shownUntilFound.size(); ++i) next();
        stop();
        search(control<QPushButton>(main, c.button), QString::fromUtf8(c.typed));
        EXPECT_EQ(shown, c.shownUntilFound) << c.typed;
    }
    ui->verifyDone();
    expectIdle();
}

// Typed with its marks, a word still finds its entry.
TEST_F(PlainLettersSearch, TheWordTypedWithItsMarksStillFindsIt) {
    for (const char* typed : {"\u1EB9 k\u00FA \u00E0\u00E1r\u1ECD\u0300", "\u1EB9ja"}) {
        rs().MoveFirst();
        shown.clear();
        stop();
        search(control<QPushButton>(main, "Command9"), QString::fromUtf8(typed));
        ASSERT_EQ(shown.size(), 1) << typed;
        EXPECT_TRUE(shown[0] == u"good morning" || shown[0] == u"fish") << typed;
    }
    ui->verifyDone();
    expectIdle();
}

}  // namespace
