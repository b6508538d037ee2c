// Reading what a store's write-ahead log holds when the store file itself is gone or damaged
// (deleted, truncated, overwritten while a game had it open, then the game killed): SQLite
// discards a WAL whose database is empty and will not lay one over a damaged file, yet the WAL
// holds the newest version of every page written since the last checkpoint.
#pragma once

#include <filesystem>

#include "platform/engine/expected.h"
#include "platform/storage/stored_value.h"

namespace sw {

// The values in `wal`, read through a scratch store at `scratch` (removed again): a blank store of
// this schema, whose page 1 and table roots are those every store starts with, with a copy of the
// WAL beside it, so the pages the WAL holds take the blank's place. Fails, naming why, when the
// file is no WAL or the table reaches pages the WAL does not hold.
[[nodiscard]] Expected<StoredValues> ReadWal(const std::filesystem::path& wal,
                                             const std::filesystem::path& scratch);

}  // namespace sw
