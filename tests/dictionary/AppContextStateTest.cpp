// A window's state that names its parts: a layer below the window asks the
// run for its part by the part's own type and must reach that part of the one
// state the window works on, never a copy of its own.
#include <gtest/gtest.h>

#include <QString>
#include <stdexcept>
#include <tuple>

#include "dictionary/AppContext.h"

using namespace orv;

namespace {

struct PartA {
    QString a;
};
struct PartB {
    int b = 0;
};
struct Whole : PartA, PartB {
    using StateParts = std::tuple<PartA, PartB>;
    QString own;
};

TEST(AppContextStateTest, APartAskedForIsThatPartOfTheWhole) {
    AppContext run(QStringLiteral("/nowhere"));
    Whole& whole = run.state<Whole>();
    run.state<PartA>().a = QStringLiteral("from below");
    whole.b = 7;
    EXPECT_EQ(whole.a, u"from below");
    EXPECT_EQ(run.state<PartB>().b, 7);
    EXPECT_EQ(&run.state<PartA>(), static_cast<PartA*>(&whole));
    EXPECT_EQ(&run.state<PartB>(), static_cast<PartB*>(&whole));
}

// Made the other way round, the part would be a second copy that the whole
// never sees: making the whole then fails instead of going on silently.
TEST(AppContextStateTest, APartMadeBeforeItsWholeIsRefused) {
    AppContext run(QStringLiteral("/nowhere"));
    run.state<PartB>().b = 1;
    EXPECT_THROW(run.state<Whole>(), std::logic_error);
}

}  // namespace
