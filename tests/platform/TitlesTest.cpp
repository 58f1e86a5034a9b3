#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QTimer>

#include "platform/Ui.h"

using namespace orv;

namespace {

// What the real prompt put on the screen, read while it was shown.
struct Shown {
    QString title;
    int width = 0;
};

int titleText(const QString& title) {
    return QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(title);
}

// The titles of the short prompts carry what matters at their end.
const QString kTitles[] = {QStringLiteral("Find Yoruba Words/Phrases"),
                           QStringLiteral("Please enter numeric value from displayed prefixes to tralstaed data "),
                           QStringLiteral("No Multimedia File Found, IMPORT Multimedia or Any File?")};

TEST(TitlesTest, MessageAndInputBoxesShowTheirTitleExactlyAndInFull) {
    QtUi real;
    for (const QString& title : kTitles) {
        SCOPED_TRACE(title.toStdString());
        for (const bool input : {false, true}) {
            Shown seen;
            QTimer::singleShot(0, [&seen] {
                QWidget* box = QApplication::activeModalWidget();
                ASSERT_NE(box, nullptr);
                seen.title = box->windowTitle();
                seen.width = box->width();
                qobject_cast<QDialog*>(box)->reject();
            });
            if (input)
                real.InputBox(QStringLiteral("Enter"), title, {});
            else
                real.MsgBox(QStringLiteral("OK"), mb::OKOnly, title);
            EXPECT_EQ(seen.title, title);
            EXPECT_GT(seen.width, titleText(title));
        }
    }
}

TEST(TitlesTest, TheApplicationAddsNothingToTheTitleBars) {
    nameApplication();
    // A display name would be added by the window system after every title.
    EXPECT_NE(QGuiApplication::applicationDisplayName(), applicationTitle());
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
}

}  // namespace
