#include <gtest/gtest.h>

#include "../text/QStringPrinting.h"
#include "reverse/Alternatives.h"
#include "reverse/MeaningList.h"

using namespace orv::reverse;
using Cut = MeaningList::Cut;

namespace {

QString u8(const char* s) { return QString::fromUtf8(s); }

QStringList texts(const MeaningList& l) {
    QStringList out;
    for (const auto& m : l.meanings()) out << QStringLiteral("%1=%2").arg(m.number).arg(m.text);
    return out;
}

QString elevenMeanings() {
    QStringList parts;
    for (int i = 1; i <= 11; ++i) parts << QStringLiteral("#%1# m%1").arg(i);
    return parts.join(u' ');
}

}  // namespace

TEST(MeaningList, ParsesTagsGapsBareTagsAndHashesInsideMeanings) {
    EXPECT_EQ(texts(MeaningList(u8("#1# to go #2# a journey"))), (QStringList{u8("1=to go"), u8("2=a journey")}));
    EXPECT_EQ(texts(MeaningList(u8("#1# house  #3# dwelling"))), (QStringList{u8("1=house"), u8("3=dwelling")}));
    EXPECT_EQ(texts(MeaningList(u8("#1# #2# house"))), (QStringList{u8("1="), u8("2=house")}));
    EXPECT_EQ(texts(MeaningList(u8("#1# c# notes #12# x#1#y"))), (QStringList{u8("1=c# notes"), u8("12=x#1#y")}));
    EXPECT_EQ(texts(MeaningList(elevenMeanings())).size(), 11);
    EXPECT_EQ(MeaningList(elevenMeanings()).highestNumber(), 11);
    EXPECT_TRUE(texts(MeaningList(u8("house"))).isEmpty());
}

TEST(MeaningList, MembershipIsExactNeverASubstring) {
    const MeaningList l(u8("#1# good day #2# rainbow #3# a.b"));
    EXPECT_TRUE(l.contains(u8("good day")));
    EXPECT_FALSE(l.contains(u8("good")));
    EXPECT_FALSE(l.contains(u8("rain")));
    EXPECT_FALSE(l.contains(u8("axb")));
    EXPECT_FALSE(l.contains(u8("Good day")));
}

TEST(MeaningList, RemovalsCutExactlyTheMeaningWithTheirOwnSpacing) {
    struct Case {
        const char* list;
        const char* meaning;
        Cut cut;
        const char* after;
    } cases[] = {
        // The upkeep: the blanks around the cut stay, the ends are trimmed.
        {"#1# house #2# home #3# dwelling", "home", Cut::Meaning, "#1# house  #3# dwelling"},
        {"#1# home #2# house", "home", Cut::Meaning, "#2# house"},
        {"#1# home", "home", Cut::Meaning, ""},
        {"#1# scatter #2# cat", "cat", Cut::Meaning, "#1# scatter"},
        {"#1# going #2# go", "go", Cut::Meaning, "#1# going"},
        {"#1# c++ #2# x", "c++", Cut::Meaning, "#2# x"},
        // Removing the meanings of dropped alternatives takes the blank behind.
        {"#1# house #2# home #3# dwelling", "home", Cut::MeaningAndBlank, "#1# house #3# dwelling"},
        {"#1# home #2# house", "home", Cut::MeaningAndBlank, "#2# house"},
        {"#1# house #2# home", "home", Cut::MeaningAndBlank, "#1# house "},
        {"#1# home", "home", Cut::MeaningAndBlank, ""},
        // Removing an entry's meaning everywhere leaves the tag.
        {"#1# water #2# rain", "rain", Cut::TextKeepingTag, "#1# water #2# "},
        {"#1# rain #2# rainbow", "rain", Cut::TextKeepingTag, "#1#  #2# rainbow"},
        {"#1# rain", "rain", Cut::TextKeepingTag, "#1# "},
        // Nothing matches: nothing changes.
        {"#1# rainbow", "rain", Cut::Meaning, "#1# rainbow"},
        {"#1# Rain", "rain", Cut::Meaning, "#1# Rain"},
    };
    for (const Case& c : cases) {
        MeaningList l(u8(c.list));
        l.remove(u8(c.meaning), c.cut);
        EXPECT_EQ(l.text(), u8(c.after)) << c.list << " - " << c.meaning;
    }
}

TEST(MeaningList, RemovesTagsFromTenOn) {
    MeaningList l(elevenMeanings());
    EXPECT_EQ(l.remove(u8("m10"), Cut::Meaning), 1);
    EXPECT_EQ(l.remove(u8("m11"), Cut::Meaning), 1);
    EXPECT_TRUE(l.text().endsWith(u8("#8# m8 #9# m9"))) << l.text().toStdString();
    EXPECT_EQ(l.meanings().size(), 9);
}

TEST(MeaningList, AppendNumbersAfterGapsAndStartsABlankList) {
    MeaningList l(u8("#1# to go #3# to walk"));
    l.append(4, u8("to run"));
    EXPECT_EQ(l.text(), u8("#1# to go #3# to walk #4# to run"));
    MeaningList blank(u8(" "));
    blank.append(2, u8("x"));
    EXPECT_EQ(blank.text(), u8("#2# x"));
}

TEST(MeaningList, NoMeaningLeft) {
    EXPECT_TRUE(MeaningList(u8("")).noMeaningLeft());
    EXPECT_TRUE(MeaningList(u8("#1#  #2# ")).noMeaningLeft());
    EXPECT_FALSE(MeaningList(u8("#1# a")).noMeaningLeft());
    EXPECT_FALSE(MeaningList(u8("house")).noMeaningLeft());
}

TEST(MeaningList, AfterFirstHash) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {{"#1# house #2# home", " house #2# home"}, {"house", "house"}, {"a#b", "a#b"}, {"", ""}};
    for (const Case& c : cases) {
        QString arg = u8(c.in);
        EXPECT_EQ(After_First_Hash(arg), u8(c.out));
        EXPECT_EQ(arg, u8(c.out));
    }
    QString longList = QStringLiteral("#1# ") + QString(40000, u'x');
    EXPECT_EQ(After_First_Hash(longList).size(), 30000);
}

TEST(Alternatives, SplitAtTheTags) {
    struct Case {
        const char* text;
        QStringList words;
    } cases[] = {
        {" <1.1> ile <1.2> oko nla", {u8("ile"), u8("oko nla")}},
        {"ile", {u8("ile")}},
        {"  Ile  ", {u8("ile")}},
        {"ile > oko", {u8("oko")}},
        {"<1.1>ile", {u8("ile")}},
        {"<11>ile<12>oko", {u8("ile"), u8("oko")}},
        {" <1.1>   <1.2> ede", {u8("ede")}},
        {" <1.1> a <1.2> A <2.1> a", {u8("a")}},
        {"", {}},
        {" <1.1> ẹ kú àárọ̀ <1.2> káàárọ̀", {u8("ẹ kú àárọ̀"), u8("káàárọ̀")}},
    };
    for (const Case& c : cases) EXPECT_EQ(alternatives(u8(c.text)), c.words) << c.text;
}
