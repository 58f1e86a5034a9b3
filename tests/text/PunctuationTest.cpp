/*
 * Checks how punctuation is taken out of search text. The plain remover runs against one table in
 * two forms, the second of which also empties its argument. Two further removers report each
 * dropped sign through a callback; the tests collect those messages in a list, so their wording,
 * number and order are all compared.
 */
#include <gtest/gtest.h>

#include "QStringPrinting.h"

#include <QString>
#include <QStringList>
#include <vector>

#include "text/Punctuation.h"
#include "text/TextRoutines.h"

namespace {

struct Case {
    const char* what;
    QString text, cleaned;
};

TEST(RemovePunctuation, DeletesTheEightSignsAndNothingElse) {
    const std::vector<Case> cases = {
        {"empty", "", ""},
        {"only signs", ",:;\"!`~?", ""},
        {"no blank takes a sign's place", "come,go", "comego"},
        {"every occurrence", "?where? is it??", "where is it"},
        {"question mark goes, apostrophe and full stop stay", "what's this?.", "what's this."},
        {"other signs stay", "a-b (c) [d] x/y 5% *", "a-b (c) [d] x/y 5% *"},
        {"letters, accents, blanks and case untouched", "  \u1EB8 k\u00FA \u00E0\u00E1r\u1ECD\u0300!  ",
         "  \u1EB8 k\u00FA \u00E0\u00E1r\u1ECD\u0300  "},
        {"Hausa question", "ina kwana?", "ina kwana"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(orv::text::removePunctuation(c.text), c.cleaned) << c.what;
        // The call empties the variable it is given, so each case hands over a copy and c.text
        // stays intact.
        QString arg = c.text;
        EXPECT_EQ(orv::text::removeallpunctuation(arg), c.cleaned) << c.what;
        EXPECT_TRUE(arg.isEmpty()) << c.what << ": the caller's variable is left empty";
    }
}

TEST(RemovePunctuation, NoticeNamesEachSignFoundOnceInListOrder) {
    QStringList shown;
    // The text meets ~ first, then the comma, then two quotes, yet the messages run comma, quote,
    // ~ and name the quote once.
    QString text = QStringLiteral("~a,b,\"c\"?.");
    const QString cleaned = orv::text::Remove_Search_Punctuation_Notice(text, [&](const QString& m) { shown << m; });
    EXPECT_EQ(cleaned, QStringLiteral("abc?."));  // the question mark and full stop stay here
    EXPECT_TRUE(text.isEmpty());
    EXPECT_EQ(shown, QStringList({QStringLiteral("Punctuation  symbol , removed from searching"),
                                  QStringLiteral("Punctuation  symbol for quote removed from searching"),
                                  QStringLiteral("Punctuation  symbol ~ removed from searching")}));
}

TEST(RemovePunctuation, MaintenanceNoticeAlsoTakesFullStopAndQuestionMark) {
    QStringList shown;
    QString text = QStringLiteral("o.k?");
    EXPECT_EQ(orv::text::Remove_Search_Punctuation(text, [&](const QString& m) { shown << m; }), QStringLiteral("ok"));
    EXPECT_EQ(shown, QStringList({QStringLiteral("Punctuation  symbol . removed from searching"),
                                  QStringLiteral("Punctuation  symbol ? removed from searching")}));

    // Without this the two messages from "o.k?" would still be in the list and the check for
    // silence below would fail.
    shown.clear();
    text = QStringLiteral("plain words");
    EXPECT_EQ(orv::text::Remove_Search_Punctuation(text, [&](const QString& m) { shown << m; }),
              QStringLiteral("plain words"));
    EXPECT_TRUE(shown.isEmpty());
}

TEST(RemovePunctuation, SearchBoxCleanerTakesApostrophesButKeepsQuestionMark) {
    // The comma goes along with the apostrophe, but the blank after it stays, so the words remain
    // apart.
    EXPECT_EQ(orv::text::cleanSearchBoxText(u"don't, go?"), QStringLiteral("dont go?"));
}

}  // namespace
