#include <gtest/gtest.h>

#include "mainwindow/KeyboardFixture.h"
#include "keyboards/PadTargets.h"
#include "support/Controls.h"

using namespace orv;
using namespace orv::test;

namespace {

const QString kO = QString::fromUtf16(u"\u1ecd");  // key 18

// ---- the main window's pads ------------------------------------------------------

class MainPadsTest : public KeyboardFixture {};

TEST_F(MainPadsTest, LaunchersDoNothingBeforeEitherFieldHadTheFocus) {
    for (QPushButton* k : {control<QPushButton>(main, "Command13"), control<QPushButton>(main, "Command16"),
                           control<QPushButton>(main, "Command17"), control<QPushButton>(main, "Command18"),
                           control<QPushButton>(main, "Command19")})
        k->click();
    for (const auto& c : keyboards::padConfigs()) EXPECT_EQ(loadedPad(c.id), nullptr) << c.name.toStdString();
}

// A new user's road: the "K" beside the search box types "ọmọ" into it, and
// the Yoruba search finds the entry.
TEST_F(MainPadsTest, KeysTypeIntoTheSearchBoxAndTheSearchFindsIt) {
    userFocus(control<QLineEdit>(main, "Text3"));
    control<QPushButton>(main, "Command13")->click();
    AccentedPad* pad = loadedPad(PadClass::Keyboard9Yb);
    ASSERT_NE(pad, nullptr);
    EXPECT_TRUE(pad->isVisible());
    EXPECT_FALSE(pad->isModal());
    padKey(*pad, 18)->click();
    QTest::keyClick(padText(*pad), Qt::Key_M);
    padKey(*pad, 18)->click();
    padOk(*pad)->click();
    EXPECT_EQ(control<QLineEdit>(main, "Text3")->text(), kO + u'm' + kO);
    EXPECT_EQ(control<QLineEdit>(main, "Text1")->text(), u"");
    EXPECT_EQ(loadedPad(PadClass::Keyboard9Yb), nullptr);

    stop();
    control<QPushButton>(main, "Command9")->click();
    ui->verifyDone();
    EXPECT_EQ(shown, QStringList{"child"});
}

TEST_F(MainPadsTest, PadStartsFromTheFieldAndAddsToIt) {
    control<QLineEdit>(main, "Text1")->setText(QStringLiteral("untouched"));
    control<QLineEdit>(main, "Text3")->setText(QStringLiteral("wor"));
    userFocus(control<QLineEdit>(main, "Text3"));
    control<QPushButton>(main, "Command17")->click();
    AccentedPad* pad = loadedPad(PadClass::Keyboard9Hb);
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(pad->text(), u"wor");
    padKey(*pad, 18)->click();  // the caret stands after the field's text
    padOk(*pad)->click();
    EXPECT_EQ(control<QLineEdit>(main, "Text3")->text(), QStringLiteral("wor") + kO);
    EXPECT_EQ(control<QLineEdit>(main, "Text1")->text(), u"untouched");
}

// The field is chosen when OK is pressed: a pad opened over the search box
// writes the translation field when the user went there meanwhile.
TEST_F(MainPadsTest, FlagsAreReadWhenOkIsPressed) {
    control<QLineEdit>(main, "Text3")->setText(QStringLiteral("search"));
    userFocus(control<QLineEdit>(main, "Text3"));
    control<QPushButton>(main, "Command19")->click();
    userFocus(control<QLineEdit>(main, "Text1"));
    EXPECT_EQ(vars().key_translation, u"TRANSLATION_FIELD_IN_USE");
    EXPECT_EQ(vars().key_search, u"");
    AccentedPad* pad = loadedPad(PadClass::Keyboard9Eb);
    ASSERT_NE(pad, nullptr);
    padOk(*pad)->click();
    EXPECT_EQ(control<QLineEdit>(main, "Text1")->text(), u"search");
    EXPECT_EQ(control<QLineEdit>(main, "Text3")->text(), u"search");
}

// A blank pad leaves both fields; any other text goes in whole, blanks and
// line breaks included.
TEST_F(MainPadsTest, BlankPadLeavesTheFieldsOtherTextGoesInWhole) {
    control<QLineEdit>(main, "Text3")->setText(QStringLiteral("keep"));
    control<QLineEdit>(main, "Text1")->setText(QStringLiteral("also"));
    for (const char* flagged : {"Text3", "Text1"}) {
        userFocus(main->findChild<QLineEdit*>(QString::fromLatin1(flagged)));
        control<QPushButton>(main, "Command16")->click();
        padCancel(*loadedPad(PadClass::Keyboard9Ib))->click();
        padOk(*loadedPad(PadClass::Keyboard9Ib))->click();
        control<QPushButton>(main, "Command16")->click();
        loadedPad(PadClass::Keyboard9Ib)->setText(QStringLiteral("   "));
        padOk(*loadedPad(PadClass::Keyboard9Ib))->click();
    }
    EXPECT_EQ(control<QLineEdit>(main, "Text3")->text(), u"keep");
    EXPECT_EQ(control<QLineEdit>(main, "Text1")->text(), u"also");
    EXPECT_EQ(loadedPad(PadClass::Keyboard9Ib), nullptr);

    control<QPushButton>(main, "Command16")->click();
    loadedPad(PadClass::Keyboard9Ib)->setText(QStringLiteral("  ") + kO + QStringLiteral("  "));
    padOk(*loadedPad(PadClass::Keyboard9Ib))->click();
    EXPECT_EQ(control<QLineEdit>(main, "Text1")->text(), QStringLiteral("  ") + kO + QStringLiteral("  "));
}

// Only the Yoruba pad drops the pending edit of the shared entry.
TEST_F(MainPadsTest, OnlyTheYorubaPadCancelsThePendingEdit) {
    goTo(QStringLiteral("child"));
    userFocus(control<QLineEdit>(main, "Text3"));
    const struct {
        QPushButton* button;
        PadClass pad;
        bool cancels;
    } cases[] = {{control<QPushButton>(main, "Command13"), PadClass::Keyboard9Yb, true},
                 {control<QPushButton>(main, "Command16"), PadClass::Keyboard9Ib, false},
                 {control<QPushButton>(main, "Command17"), PadClass::Keyboard9Hb, false},
                 {control<QPushButton>(main, "Command18"), PadClass::Keyboard9Ob, false},
                 {control<QPushButton>(main, "Command19"), PadClass::Keyboard9Eb, false}};
    for (const auto& c : cases) {
        rs().setValue(u"Yoruba", QStringLiteral("pending"));
        c.button->click();
        loadedPad(c.pad)->setText(QStringLiteral("x"));
        padOk(*loadedPad(c.pad))->click();
        EXPECT_EQ(rs().editPending(), !c.cancels) << keyboards::padConfig(c.pad).name.toStdString();
        rs().CancelUpdate();
    }
}

// The five pads are separate windows; pressing a "K" again refreshes its
// pad's text from the field.
TEST_F(MainPadsTest, PadsOpenTogetherAndReopeningRefreshes) {
    control<QLineEdit>(main, "Text3")->setText(QStringLiteral("one"));
    userFocus(control<QLineEdit>(main, "Text3"));
    control<QPushButton>(main, "Command13")->click();
    control<QPushButton>(main, "Command18")->click();
    AccentedPad* yoruba = loadedPad(PadClass::Keyboard9Yb);
    AccentedPad* mine = loadedPad(PadClass::Keyboard9Ob);
    ASSERT_TRUE(yoruba && mine);
    EXPECT_NE(yoruba, mine);
    EXPECT_EQ(padKey(*mine, 27), nullptr);
    yoruba->setText(QStringLiteral("edited"));
    control<QLineEdit>(main, "Text3")->setText(QStringLiteral("two"));
    control<QPushButton>(main, "Command13")->click();
    EXPECT_EQ(loadedPad(PadClass::Keyboard9Yb), yoruba);
    EXPECT_EQ(yoruba->text(), u"two");

    // The close box writes nothing.
    yoruba->close();
    mine->close();
    EXPECT_EQ(control<QLineEdit>(main, "Text3")->text(), u"two");
}

// ---- the maintenance window's pads --------------------------------------------------

class MaintenancePadsTest : public KeyboardFixture {
protected:
    void SetUp() override {
        KeyboardFixture::SetUp();
        update = new MaintenanceStandIn();
        update->show();
        goTo(QStringLiteral("child"));
    }
    void TearDown() override {
        delete update.data();
        KeyboardFixture::TearDown();
    }
    void open(const char* pad) { app().services().openKeyboardPad(QString::fromLatin1(pad)); }

    QPointer<MaintenanceStandIn> update;
};

// Each modal pad shows its field's text and writes it back; the Yoruba pad
// also drops the shared entry's pending edit.
TEST_F(MaintenancePadsTest, ModalPadsServeTheirFields) {
    const struct {
        const char* pad;
        const char* field;
        bool cancels;
    } cases[] = {{"Keyboard9Y", "txtYoruba", true},
                 {"Keyboard9I", "txtIbo", false},
                 {"Keyboard9H", "txtHausa", false},
                 {"Keyboard9E_Desc", "txtEnglish_desc", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pad);
        QWidget* field = update->findChild<QWidget*>(QString::fromLatin1(c.field));
        keyboards::setFieldText(field, QStringLiteral("old"));
        rs().setValue(u"Ibo", QStringLiteral("pending"));
        QString seen;
        onPad([&](AccentedPad& p) {
            EXPECT_EQ(p.objectName(), QString::fromLatin1(c.pad));
            seen = p.text();
            padKey(p, 18)->click();
            padOk(p)->click();
        });
        open(c.pad);
        ui->verifyDone();
        EXPECT_EQ(seen, u"old");
        EXPECT_EQ(keyboards::fieldText(field), QStringLiteral("old") + kO);
        EXPECT_EQ(rs().editPending(), !c.cancels);
        rs().CancelUpdate();
    }
}

// A window that keeps its own copy of what the user types into its boxes
// (textEdited) learns the pad's text as if the user had typed it; a blank
// pad tells it nothing.
TEST_F(MaintenancePadsTest, PadWritesAsTheUserWould) {
    QStringList edited;
    QObject::connect(update->field("txtHausa"), &QLineEdit::textEdited, [&](const QString& t) { edited << t; });
    update->field("txtHausa")->setText(QStringLiteral("<1.1> yaro"));
    onPad([](AccentedPad& p) {
        padKey(p, 28)->click();
        padOk(p)->click();
    });
    onPad([](AccentedPad& p) {
        p.setText(QStringLiteral("  "));
        padOk(p)->click();
    });
    open("Keyboard9H");
    open("Keyboard9H");
    ui->verifyDone();
    EXPECT_EQ(edited, QStringList{QStringLiteral("<1.1> yaro") + QString::fromUtf16(u"\u0199")});
}

TEST_F(MaintenancePadsTest, BlankYorubaPadKeepsTheFieldButCancelsThePendingEdit) {
    update->field("txtYoruba")->setText(QStringLiteral("<1.1> ọmọ"));
    rs().setValue(u"Yoruba", QStringLiteral("pending"));
    onPad([](AccentedPad& p) {
        padCancel(p)->click();
        padOk(p)->click();
    });
    open("Keyboard9Y");
    ui->verifyDone();
    EXPECT_EQ(update->field("txtYoruba")->text(), u"<1.1> ọmọ");
    EXPECT_FALSE(rs().editPending());
}

// The English pad starts from the English being edited and never replaces
// it with the stored English: closing it, or OK on a blank pad, keeps the
// unsaved text. After OK the focus is on the English "K".
TEST_F(MaintenancePadsTest, EnglishPadKeepsTheUnsavedEnglish) {
    update->field("txtEnglish")->setText(QStringLiteral("stored"));
    update->field("English_dummy")->setText(QStringLiteral("being edited"));
    onPad([&](AccentedPad& p) {
        EXPECT_EQ(p.text(), u"being edited");
        EXPECT_EQ(update->field("English_dummy")->text(), u"being edited");
        p.close();
    });
    open("Keyboard9E");
    EXPECT_EQ(update->field("English_dummy")->text(), u"being edited");

    onPad([](AccentedPad& p) {
        p.setText(QStringLiteral(" "));
        padOk(p)->click();
    });
    open("Keyboard9E");
    EXPECT_EQ(update->field("English_dummy")->text(), u"being edited");

    onPad([](AccentedPad& p) {
        p.setText(QStringLiteral("café"));
        padOk(p)->click();
    });
    open("Keyboard9E");
    ui->verifyDone();
    EXPECT_EQ(update->field("English_dummy")->text(), u"café");
    EXPECT_EQ(update->focusWidget(), update->Command7);
}

// The pad for the user's own language is not awaited and belongs to the
// maintenance window: it takes input while that window is modal, and a
// closed window is never written.
TEST_F(MaintenancePadsTest, OwnLanguagePadWorksOverTheModalWindowAndNotAfterIt) {
    update->hide();
    update->setWindowModality(Qt::ApplicationModal);
    update->field("txtMylang")->setText(QStringLiteral("zèbre"));
    ASSERT_TRUE(activate(update));
    open("Keyboard9O");
    AccentedPad* pad = loadedPad(PadClass::Keyboard9O);
    ASSERT_NE(pad, nullptr);
    EXPECT_TRUE(pad->isVisible());
    EXPECT_EQ(pad->parentWidget(), update.data());
    EXPECT_TRUE(pad->isWindow());
    EXPECT_EQ(pad->text(), u"zèbre");
    ASSERT_TRUE(activate(pad));
    // A click as the desktop delivers it, which a window blocked by a modal
    // one would never see.
    QWidget* key = padKey(*pad, 0);
    QTest::mouseClick(pad->windowHandle(), Qt::LeftButton, {}, key->mapTo(pad, key->rect().center()));
    EXPECT_EQ(pad->text(), u"zèbreà");
    QTest::mouseClick(padOk(*pad), Qt::LeftButton);
    EXPECT_EQ(update->field("txtMylang")->text(), u"zèbreà");
    EXPECT_EQ(loadedPad(PadClass::Keyboard9O), nullptr);

    // Closed while the pad is open: OK writes nothing.
    open("Keyboard9O");
    pad = loadedPad(PadClass::Keyboard9O);
    ASSERT_NE(pad, nullptr);
    pad->setText(QStringLiteral("late"));
    update->hide();
    padOk(*pad)->click();
    EXPECT_EQ(update->field("txtMylang")->text(), u"zèbreà");

    // Destroyed: the pad goes with it.
    update->show();
    open("Keyboard9O");
    ASSERT_NE(loadedPad(PadClass::Keyboard9O), nullptr);
    delete update.data();
    EXPECT_EQ(loadedPad(PadClass::Keyboard9O), nullptr);
}

TEST_F(MaintenancePadsTest, NoWindowNoPadAndExplicitFieldsWin) {
    update->hide();
    delete update.data();
    open("Keyboard9Y");  // nothing to serve: no pad, no prompt
    EXPECT_NE(app().services().pads, nullptr);

    // A window may hand its fields over under their names.
    QLineEdit other;
    other.setText(QStringLiteral("given"));
    QDialog host;
    host.show();
    other.setParent(&host);
    keyboards::padTargets().provide(QStringLiteral("Update"), QStringLiteral("txtIbo"), &other);
    onPad([](AccentedPad& p) {
        EXPECT_EQ(p.text(), u"given");
        padKey(p, 22)->click();
        padOk(p)->click();
    });
    open("Keyboard9I");
    ui->verifyDone();
    EXPECT_EQ(other.text(), QStringLiteral("given") + QString::fromUtf16(u"\u1ee5"));
    other.setParent(nullptr);
}

}  // namespace
