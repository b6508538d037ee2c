// Files kept in the browser's localStorage, which outlives the page: the page's own file system
// is in memory. A file is kept whole under one key (base64), so a copy is either the old file or
// the new one, never half of each; localStorage writes are synchronous, so a reload right after
// a copy finds it.
#pragma once

#include <filesystem>
#include <string>

namespace sw {

// Writes the kept copy of `file` back to `file` (creating its folder). False when there is none.
bool RestoreFromBrowserStorage(const std::filesystem::path& file);
// Keeps the whole of `file`; false with `reason` set when the browser refuses (full, blocked).
bool KeepInBrowserStorage(const std::filesystem::path& file, std::string& reason);

}  // namespace sw
