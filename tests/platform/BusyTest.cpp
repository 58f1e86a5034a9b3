#include <gtest/gtest.h>

#include "platform/Ui.h"
#include "support/ScriptedUi.h"

using namespace orv;

namespace {

TEST(BusyCounterTest, NestsWithinOneWindowAndEachWindowCountsAlone) {
    test::ScopedScriptedUi ui;
    BusyCounter mainWindow, infoWindow;
    mainWindow.Hourglass(true);
    mainWindow.Hourglass(true);
    mainWindow.Hourglass(false);
    EXPECT_TRUE(ui->busyShown());
    // A window whose own counter is at zero turns the pointer back to
    // normal, whatever the other windows count.
    infoWindow.Hourglass(false);
    EXPECT_FALSE(ui->busyShown());
    EXPECT_EQ(infoWindow.value(), -1);
    infoWindow.Hourglass(true);
    EXPECT_FALSE(ui->busyShown());
    mainWindow.Hourglass(false);
    EXPECT_EQ(mainWindow.value(), 0);
}

TEST(BusyCounterTest, ScopeRestoresTheCounterOnErrors) {
    test::ScopedScriptedUi ui;
    BusyCounter c;
    try {
        BusyScope busy(c);
        EXPECT_TRUE(ui->busyShown());
        throw std::runtime_error("handler failed");
    } catch (const std::exception&) {
    }
    EXPECT_EQ(c.value(), 0);
    EXPECT_FALSE(ui->busyShown());
}

}  // namespace
