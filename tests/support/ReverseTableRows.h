#pragma once

#include <QString>
#include <QStringList>

#include "dictionary/Languages.h"

namespace orv::db {
class Connection;
}

namespace orv::test {

// Writes and reads reverse rows in the compact form the tests compare:
// "word|key|English|English_type_count|searchtag|ptag".

// Inserts a row for `word` with the list `english`, the key and ptag a new
// row of `lang` gets, searchtag one blank, and `count` (the highest tag
// number of the list when negative).
void putReverseRow(const db::Connection& c, Lang lang, const QString& word, const QString& english, qint64 count = -1);

// Inserts rows written as "word|English" or "word|English|count".
void putReverseRows(const db::Connection& c, Lang lang, const QStringList& rows);

// All rows of the table in rowid order, in the compact form.
QStringList reverseRows(const db::Connection& c, Lang lang);

}  // namespace orv::test
