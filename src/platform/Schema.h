#pragma once

#include <QStringList>

namespace orv::db {

class Connection;

inline constexpr int kSchemaVersion = 1;

// The entry table's columns in their stored order.
const QStringList& entryColumns();

enum class SchemaState { Created, Current };

// Creates the tables in an empty database, or checks that an existing one is
// ours and not newer than this program. Raises AppError with a clear message
// for anything else; never changes a database it does not recognise.
SchemaState ensureSchema(const Connection& c);

}  // namespace orv::db
