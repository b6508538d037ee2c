// Values as SQLite gives them back: a column read as a stored value, and every row of a store's
// table at once.
#pragma once

#include "platform/engine/expected.h"
#include "platform/storage/stored_value.h"

struct sqlite3;
struct sqlite3_stmt;

namespace sw {

// Integers and text; values of types the store never writes (real numbers, blobs: only a
// hand-edited file has them) read as nothing.
[[nodiscard]] StoredValue ColumnValue(sqlite3_stmt* statement, int column);

// Every key of the prefs table in `db`, or SQLite's reason when the table cannot be read whole.
[[nodiscard]] Expected<StoredValues> ReadAllValues(sqlite3* db);

}  // namespace sw
