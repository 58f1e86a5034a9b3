#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "platform/Ui.h"
#include "support/XDesktop.h"

using namespace orv;
using namespace orv::test;

namespace {

// The program's own message boxes on a real screen with a window manager: a
// box with a short text under a longer title is as wide as the manager's
// title bar needs to show the whole title in its own (bold) font.
TEST(BoxTitles, ShowWholeInTheWindowManagersTitleBar) {
    struct Case {
        const char* prompt;
        int style;
        const char* title;  // "" gives the program's name
    };
    const Case cases[] = {
        {"Do you want to replay Audio?", mb::YesNo | mb::Question, "Audio Search and Play"},
        {"Enter value for: Current Category", mb::OKOnly, ""},
        {"Enter value for: Category Sort Order", mb::OKOnly, ""},
    };
    XDesktop& x = XDesktop::current();
    std::unique_ptr<Ui> previous = Ui::install(std::make_unique<QtUi>());
    for (const Case& c : cases) {
        const QString title = *c.title ? QString::fromUtf8(c.title) : applicationTitle();
        SCOPED_TRACE(title.toStdString());
        bool shown = false;
        QTimer::singleShot(0, [&] {
            QPointer<QMessageBox> box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_TRUE(box);
            shown = true;
            EXPECT_EQ(box->text(), QString::fromUtf8(c.prompt));
            EXPECT_EQ(box->windowTitle(), title);
            ASSERT_TRUE(x.waitUntil([&] { return !box || (x.stackedInOrder({box}) && x.titleBarHeight(*box) > 0); }));
            ASSERT_TRUE(box);
            EXPECT_TRUE(x.showsTitleWhole(*box));
            QAbstractButton* close = box->button(QMessageBox::No) ? box->button(QMessageBox::No)
                                                                 : box->button(QMessageBox::Ok);
            ASSERT_TRUE(close);
            x.click(*close);
            EXPECT_TRUE(x.waitUntil([&] { return !box || !box->isVisible(); }));
        });
        ui().MsgBox(QString::fromUtf8(c.prompt), c.style, QString::fromUtf8(c.title));
        EXPECT_TRUE(shown);
    }
    Ui::install(std::move(previous));
}

}  // namespace
