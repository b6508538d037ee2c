// The files of a store on disk: the SQLite companions beside it, which file a path names and
// whether it changed (to notice that the path no longer names the file we have open, or that
// another program wrote into it), and moving files aside under a name no file has yet.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/engine/expected.h"

namespace sw {

// SQLite keeps a WAL file and its index beside the database; they travel with it.
inline constexpr const char* kCompanions[] = {"-wal", "-shm"};

std::filesystem::path WithSuffix(const std::filesystem::path& path, std::string_view suffix);

// A file as the file system knows it: two paths with equal identities name the same file, and a
// path whose identity changed names another file (the old one deleted, or another renamed over).
struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  bool operator==(const FileIdentity&) const = default;

  // One stat() call; nullopt when nothing is at `path`.
  static std::optional<FileIdentity> Of(const std::filesystem::path& path);
};

// A file and its size and last change of content: the same file with another stamp was written.
struct FileStamp {
  FileIdentity identity;
  std::int64_t size = 0;
  std::int64_t modifiedNs = 0;
  bool operator==(const FileStamp&) const = default;

  // One stat() call; nullopt when nothing is at `path`.
  static std::optional<FileStamp> Of(const std::filesystem::path& path);
};

// Renames `path` and its companions, those that exist, to <path>.<label>-<UTC timestamp> (with
// -2, -3, ... added while any of those names is taken), so nothing is ever overwritten. Returns
// the new name of the main file (which need not exist when only companions were found).
[[nodiscard]] Expected<std::filesystem::path> MoveAside(const std::filesystem::path& path,
                                                        std::string_view label);

}  // namespace sw
