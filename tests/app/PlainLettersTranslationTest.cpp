#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "mainwindow/TranslationButtonTexts.h"
#include "dictionary/WindowServices.h"
#include "mainwindow/frmDataEnv.h"
#include "support/AppFixture.h"
#include "support/OpenMainWindow.h"
#include "support/ScriptedPrompts.h"
#include "text/QStringPrinting.h"
#include "support/Controls.h"

using namespace orv;
using orv::test::control;
using orv::test::userFocusIn;
using orv::test::userFocusOut;

namespace {

// A new program folder with its sample dictionary: a Yoruba sentence typed
// without any accent is translated by the no-accent keys of the reverse
// dictionary, which hold neither the dotted e nor the tone mark on the
// dotted o.
class PlainLettersTranslation : public test::SampleAppFixture {
protected:
    void SetUp() override {
        SampleAppFixture::SetUp();
        w = test::openMainWindow(prompts);
        ASSERT_NE(w, nullptr);
    }
    void translate(const QString& typed) {
        control<QLineEdit>(w, "Text1")->setText(typed);
        userFocusOut(control<QLineEdit>(w, "Text1"));
        ui->msg(test::kMethod, mb::No, QStringLiteral("Translation Method"), 35);  // the automatic method
        control<QPushButton>(w, "Command26")->click();
    }
    test::ScriptedPrompts prompts;
    frmDataEnv* w = nullptr;
};

TEST_F(PlainLettersTranslation, UnaccentedGoodMorningFromYoruba) {
    translate(QStringLiteral("e ku aaro"));
    EXPECT_EQ(control<QLineEdit>(w, "Text2")->text(), u"good morning ");
    translate(QStringLiteral("eja"));
    EXPECT_EQ(control<QLineEdit>(w, "Text2")->text(), u"fish ");
    ui->verifyDone();
}

}  // namespace
