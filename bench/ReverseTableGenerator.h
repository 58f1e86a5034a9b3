#pragma once

#include <QString>
#include <QStringList>
#include <optional>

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
// transaction. `only`: fill that one table alone.
void generateReverseTables(const db::Connection& c, int rowsPerTable, std::optional<Lang> only = std::nullopt);

}  // namespace orv::bench
