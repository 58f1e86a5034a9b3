#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QStyle>
#include <QTimer>
#include <cstdio>
#include <exception>
#include <optional>

#include "support/XDesktop.h"

namespace {

// A failed check leaves the program's modal windows waiting for a user who
// never comes, and the test would hang there until ctest gives up. From the
// first failure to the end of the test, every dialog the program has up or
// shows is put away as soon as the event loop runs, so the test unwinds in
// seconds and the next one starts on a clear screen.
class ClosesDialogsAfterAFailure : public QObject, public ::testing::EmptyTestEventListener {
public:
    void OnTestPartResult(const ::testing::TestPartResult& result) override {
        if (!result.failed() || armed_ || !qApp) return;
        armed_ = true;
        qApp->installEventFilter(this);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible()) closeSoon(d);
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        if (!armed_) return;
        armed_ = false;
        if (qApp) qApp->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show)
            if (auto* d = qobject_cast<QDialog*>(watched); d && d->isWindow()) closeSoon(d);
        return false;
    }

private:
    static void closeSoon(QDialog* d) {
        QTimer::singleShot(0, d, [d = QPointer<QDialog>(d)] {
            // Hidden, not closed: a window closed is deleted, and the test's
            // own code may still hold it. Hiding ends the dialog's wait all
            // the same.
            if (d && d->isVisible()) {
                d->setResult(QDialog::Rejected);
                d->hide();
            }
        });
    }
    bool armed_ = false;
};

}  // namespace

// The test programs of what only a window manager shows: each run starts its
// own X server and window manager and runs the program's windows on them
// (the xcb platform), whatever platform its environment names. Listing the
// tests starts nothing.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    std::optional<orv::test::XDesktop> desktop;
    try {
        desktop.emplace();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "No X desktop for the tests: %s\n", e.what());
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("DISPLAY", desktop->display());
    int code = 0;
    {
        QApplication app(argc, argv);
        try {
            desktop->useProgramTitleBar(QApplication::font(),
                                        QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight));
        } catch (const std::exception& e) {
            std::fprintf(stderr, "No X desktop for the tests: %s\n", e.what());
            return 1;
        }
        // Taken back from the listeners before the application object
        // goes, whose events it watches.
        auto* closer = new ClosesDialogsAfterAFailure;
        ::testing::UnitTest::GetInstance()->listeners().Append(closer);
        code = RUN_ALL_TESTS();
        ::testing::UnitTest::GetInstance()->listeners().Release(closer);
        delete closer;
    }
    return code;
}
