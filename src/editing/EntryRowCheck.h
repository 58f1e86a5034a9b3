#pragma once

#include <QString>
#include <array>
#include <optional>

namespace orv {

class AppError;
namespace db {
class Connection;
class Recordset;
}  // namespace db

namespace editing {

class UpdateForm;
struct EntryTexts;

// Several copies of the program may work on one dictionary, each from its
// own snapshot of the entries. Before a save or a delete writes the entry
// row (inside its transaction, so nothing can slip in between), the row as
// stored must still be what this window read: the texts the save writes and
// the reverse upkeep starts from. Raises RowChanged (which the
// save answers with "Data already DELETED") when the row is gone, and
// ChangedElsewhere when another copy changed it meanwhile.
void requireRowAsRead(const db::Connection& c, const db::Recordset& rs);

// The message for a save or delete that failed because of the dictionary
// file (in use, full, read-only, damaged, ...) or because the entry was
// changed elsewhere; the recordset is on the entry as stored now, which the
// second message shows. Nothing for any other error.
std::optional<QString> rowWriteFailure(const AppError& e, const db::Recordset& rs, bool deleting);

// The boxes the entry row is written from, as they were when Update was
// pressed (before the save's own normalising).
using EntryBoxTexts = std::array<QString, 9>;
EntryBoxTexts entryBoxTexts(const UpdateForm& f);

// After a save refused because another copy changed the entry: a box that
// showed, when Update was pressed, what the window had read takes the entry
// as `stored` now; a box the user changed keeps the user's text. So a
// second Update stores the user's changes and keeps the other copy's.
void showStoredWhereUntouched(UpdateForm& f, const EntryBoxTexts& pressed, const EntryTexts& read,
                              const EntryTexts& stored);

}  // namespace editing
}  // namespace orv
