/*
 * Runs one click of Command28 against a shown entry form. Text1 is filled with accented text, the
 * button folds it in place, and the entry's own translation in txtYoruba must come through
 * unchanged.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "dictionary/DataEnvironment.h"
#include "mainwindow/frmDataEnv.h"
#include "support/AppFixture.h"
#include "support/Controls.h"

using namespace orv;
using orv::test::control;

namespace {

class RemoveAccentsTest : public test::AppFixture {};

TEST_F(RemoveAccentsTest, FoldsTheTranslationFieldInPlaceAndNothingElse) {
    addEntry({{"English", "child"}, {"Yoruba", "<1.1> ọmọ"}});
    form<frmDataEnv>().show();
    frmDataEnv* w = form<frmDataEnv>().loaded();
    // Capitals are kept, tone marks on underdot letters go, the Hausa hooked
    // letter is folded and the apostrophe stays.
    control<QLineEdit>(w, "Text1")->setText(QStringLiteral("Ọmọ mi lọ sí ọjà, ụlọ ɗan'uwa"));
    QTest::mouseClick(control<QPushButton>(w, "Command28"), Qt::LeftButton);
    EXPECT_EQ(control<QLineEdit>(w, "Text1")->text(), QStringLiteral("Ọmo mi lo si oja, ulo dan'uwa"));
    // The entry's text keeps its dotted vowels and no edit is pending, so the fold touched the
    // typed text alone and not the row.
    EXPECT_EQ(control<QLineEdit>(w, "txtYoruba")->text(), u"<1.1> ọmọ");
    EXPECT_FALSE(app().data().rsCommand1().editPending());

    EXPECT_EQ(control<QPushButton>(w, "Command28")->text(), u"Remove Accents");
    EXPECT_EQ(control<QPushButton>(w, "Command28")->font().family(), u"Arial Unicode MS");

    // An empty field is the edge case: the click has to leave it empty.
    control<QLineEdit>(w, "Text1")->clear();
    QTest::mouseClick(control<QPushButton>(w, "Command28"), Qt::LeftButton);
    EXPECT_EQ(control<QLineEdit>(w, "Text1")->text(), u"");
    ui->verifyDone();
}

}  // namespace
