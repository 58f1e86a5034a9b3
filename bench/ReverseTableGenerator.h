#pragma once

#include <QString>
#include <QStringList>

#include "dictionary/Languages.h"

namespace orv::db {
class Connection;
}

namespace orv::bench {

// The made-up word number `i` of a language's reverse table: syllables of
// the language with its tone marks and underdots, distinct for every i.
QString reverseWord(Lang lang, int i);

// Fills the four reverse tables with `rowsPerTable` rows each: words from
// reverseWord, lists of one to four numbered English meanings ("#1# big
// road 17 #2# ..."), key, count and ptag as the upkeep writes them. One
// transaction.
void generateReverseTables(const db::Connection& c, int rowsPerTable);

}  // namespace orv::bench
