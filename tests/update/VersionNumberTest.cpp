/*
 * Checks, table by table, how two version texts are compared and how the version is taken out of a
 * version file's bytes. The tables feed plain values straight to the functions; only the last test
 * goes through a file path.
 */
#include <gtest/gtest.h>

#include "update/VersionFile.h"
#include "update/VersionNumber.h"

using namespace orv::update;

namespace {

struct Case {
    const char* latest;
    const char* installed;
    // Expected only when both texts are readable versions: "4.0" against "" or "abc" is not newer,
    // whichever side the bad text is on.
    bool newer;
    bool same;
};

// Parts are decimal, so "010" counts as 10 and beats "9"; read as octal it would be 8 and lose.
// Missing parts count as zero, which makes "1.2" and "1.2.0" the same.
TEST(VersionNumberTest, ComparesDottedPartsAsNumbers) {
    const Case cases[] = {
        {"4", "3", true, false},
        {"3", "4", false, false},
        {"1.10", "1.9", true, false},  // as text 1.10 would come first
        {"1.9", "1.10", false, false},
        {"4.0.5.2", "4.0.5.2", false, true},
        {"4.0.5.10", "4.0.5.9", true, false},
        {"4.0.6", "4.0.5.2", true, false},
        {"4.0.5.2.1", "4.0.5.2", true, false},
        {"1.2", "1.2.0", false, true},
        {"2.0", "10.0", false, false},
        {"010", "9", true, false},
        {" 4.1 ", "4.0", true, false},
        {"", "4.0", false, false},
        {"4.0", "", false, false},
        {"abc", "4.0", false, false},
        {"4.0", "abc", false, false},
        {"4..1", "4.0", false, false},
        {"4.", "3", false, false},
        {".4", "3", false, false},
        {"-5", "3", false, false},
        {"5.x", "3", false, false},
        {"99999999999999999999", "3", false, false},  // out of range: not a version
        {"abc", "abc", false, true},                  // equal texts are the same version
        {"", "", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.latest) + " vs " + c.installed);
        EXPECT_EQ(isNewer(QString::fromUtf8(c.latest), QString::fromUtf8(c.installed)), c.newer);
        EXPECT_EQ(isSameVersion(QString::fromUtf8(c.latest), QString::fromUtf8(c.installed)), c.same);
    }
}

// A comma or line end closes the item unless quotes enclose it. Blank lines ahead of it are
// skipped, but a leading comma is not: ",4.0" gives an empty item.
TEST(VersionFileTest, TakesTheFirstItemOfTheFile) {
    const std::pair<QByteArray, QString> cases[] = {
        {"4.0.5.3", "4.0.5.3"},
        {"4.0.5.3\r\n", "4.0.5.3"},
        {"  4.0.5.3  \r\nnotes", "4.0.5.3"},
        {"4.0.5.3,released 2024", "4.0.5.3"},
        {"\"4.0.5.3\",x", "4.0.5.3"},
        {"\"4.0, beta\"", "4.0, beta"},
        {"\r\n\r\n5.1\r\n", "5.1"},
        {"\xEF\xBB\xBF"
         "4.1",
         "4.1"},
        {"", ""},
        {"   \r\n", ""},
        {",4.0", ""},
    };
    for (const auto& [data, item] : cases) {
        SCOPED_TRACE(data.toStdString());
        EXPECT_EQ(firstItem(data), item);
    }
}

TEST(VersionFileTest, MissingFileReadsAsEmpty) {
    // QString compares a null and an empty string as equal, so either result passes.
    EXPECT_EQ(readFirstItem(QStringLiteral("/nonexistent/folder/VerLog.txt")), QString());
}

}  // namespace
