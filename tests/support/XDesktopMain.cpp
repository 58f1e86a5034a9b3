#include <gtest/gtest.h>

#include <QApplication>
#include <cstdio>
#include <exception>
#include <optional>

#include "support/XDesktop.h"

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
        code = RUN_ALL_TESTS();
    }
    return code;
}
