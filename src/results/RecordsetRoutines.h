#pragma once

#include <QString>

namespace orv {

class Ui;

namespace db {
class Recordset;
}

namespace results {

// The rows of `rs` from the current one to the end as the recordset's clip
// text: each row's columns separated by tabs, each row ended by a carriage
// return, Null as "". The cursor stays where it was.
QString clipText(const db::Recordset& rs);

// Shows clipText() in a message box and returns it.
QString showRecordsetText(const db::Recordset& rs, Ui& ui);

// Starts a new row in `rs` with `English` set to `english` and tells the
// user; the row is neither saved nor dropped here.
void addEnglishRecord(db::Recordset& rs, Ui& ui, const QString& english);

}  // namespace results
}  // namespace orv
