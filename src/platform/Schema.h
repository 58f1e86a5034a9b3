#pragma once

#include <QStringList>
#include <functional>

namespace orv::db {

class Connection;

// 1: the tables and their look-up indexes.
// 2: the reverse tables are kept filled from the entries.
// 3: search keys and no-accent keys folded by the tables that know the
//    dotted e, s and n and drop combining marks.
// 4: no table or index names the program's own collation UNOCASE (text
//    columns use SQLite's NOCASE), so any SQLite tool opens the file.
// 5: each reverse table has a small index of the rows left marked.
// 6: the entry table has an index of how many blanks each English holds.
inline constexpr int kSchemaVersion = 6;

// The oldest format this program reads as it stands, on a file it may not
// change: formats 4 and 5 lack only indexes that speed look-ups up (the
// marked reverse rows, the blanks of each English), and every statement
// gives the same answers without them. Before format 4 every text column
// compares with the program's own collation instead of NOCASE, which the
// look-ups are written for; before format 3 the stored keys are folded by
// the former tables, so that plain letters miss what they should find;
// format 1 leaves the reverse tables unfilled. Those are read only once
// the upgrade has run.
inline constexpr int kOldestFormatReadAsItIs = 4;

// A reverse row that a translation of an older version left marked (at rest
// its `searchtag` holds one blank). Each reverse table's index
// `<table>_marked` holds these rows alone; a statement reaches them through
// it when its WHERE names this very term.
inline constexpr char kMarkedReverseRow[] = "searchtag IS NOT ' ' COLLATE BINARY";

// How many blanks an entry's English holds, as the entry table's index
// `ENGYOR_blanks` holds it: a statement whose max() names this very
// expression takes one step down the index instead of reading the table.
// No statement of the program asks it now (see createEntryIndexes).
inline constexpr char kEnglishBlanks[] = "length(English) - length(replace(English, ' ', ''))";

// The entry table's columns in their stored order.
const QStringList& entryColumns();

// ReadAsItIs: an earlier format on a connection that may not write, which
// this program reads without its upgrade; the upgrade runs at the first
// start that may write the file.
enum class SchemaState { Created, Current, Upgraded, ReadAsItIs };

// Work an upgrade does on the data inside the upgrade's own transaction,
// after the tables and indexes are brought up to date.
using UpgradeStep = std::function<void(const Connection&)>;

// Creates the tables in an empty database, or checks that an existing one is
// ours and not newer than this program. A dictionary of an earlier version
// is brought up to date in one transaction: tables that name the program's
// collation are rebuilt without it (rows, rowids and indexes kept), missing
// tables and indexes are made, `upgrade` runs, and the version rises; a failure leaves the file as
// it was. On a connection that may not write, an earlier format is read as
// it is where it can be (kOldestFormatReadAsItIs), else refused with a
// message that says the file must first be opened by a user who may change
// it. Raises AppError with a clear message for anything else; never
// changes a database it does not recognise.
SchemaState ensureSchema(const Connection& c, const UpgradeStep& upgrade = {});

}  // namespace orv::db
