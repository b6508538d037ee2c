/*
 * Turns SQLite columns and rows into stored values, with ReadAllValues stepping through the whole
 * prefs table and using ColumnValue for each row.
 */
#include "platform/storage/sqlite_rows.h"

#include <sqlite3.h>

namespace sw {

StoredValue ColumnValue(sqlite3_stmt* statement, int column) {
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
      return static_cast<std::int64_t>(sqlite3_column_int64(statement, column));
    case SQLITE_TEXT: {
      auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
      // The length comes from SQLite, not from a terminator, so text with a zero byte inside stays
      // whole.
      return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
    }
    default:
      return {};
  }
}

Expected<StoredValues> ReadAllValues(sqlite3* db) {
  sqlite3_stmt* statement = nullptr;
  int rc = sqlite3_prepare_v2(db, kSelectAllPrefs, -1, &statement, nullptr);
  StoredValues values;
  while (rc == SQLITE_OK && (rc = sqlite3_step(statement)) == SQLITE_ROW) {
    auto* key = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    StoredValue value = ColumnValue(statement, 1);
    if (key && !std::holds_alternative<std::monostate>(value))
      values.emplace(std::string(key, static_cast<std::size_t>(sqlite3_column_bytes(statement, 0))),
                     std::move(value));
    // Lets the loop step again; after the last row rc is SQLITE_DONE, and another code means the
    // table was not read whole.
    rc = SQLITE_OK;
  }
  std::string reason = rc == SQLITE_DONE ? "" : sqlite3_errmsg(db);
  sqlite3_finalize(statement);
  if (rc != SQLITE_DONE) return Fail(reason);
  return values;
}

}  // namespace sw
