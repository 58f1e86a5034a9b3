// A window that needs what the program's wiring hands it is made only
// through the factory the wiring installs in its slot.
#include <gtest/gtest.h>

#include <QDialog>
#include <stdexcept>

#include "platform/WindowSlot.h"

namespace {

class HandedWindow : public QDialog {
public:
    explicit HandedWindow(int& handed) : handed_(handed) {}
    void Form_Load() { ++handed_; }

private:
    int& handed_;
};

TEST(WindowSlotTest, AWindowWithoutADefaultIsMadeOnlyByItsFactory) {
    orv::WindowSlot<HandedWindow> slot;
    EXPECT_THROW(slot.ensureLoaded(), std::logic_error);
    EXPECT_FALSE(slot.isLoaded());

    int loads = 0;
    slot.setFactory([&loads] { return new HandedWindow(loads); });
    HandedWindow& w = slot.ensureLoaded();
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(&slot.ensureLoaded(), &w);  // the one shared instance
    EXPECT_EQ(loads, 1);
}

}  // namespace
