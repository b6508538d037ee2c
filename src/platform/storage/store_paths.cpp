/*
 * Answers what a path names on disk and moves a store out of the way. WithSuffix spells the
 * companions' names, which AnyExists uses to find a free name and MoveAside to carry the
 * companions along with the main file.
 */
#include "platform/storage/store_paths.h"

#include <sys/stat.h>

#include <chrono>
#include <ctime>
#include <string>
#include <system_error>

namespace sw {
namespace {

namespace fs = std::filesystem;

std::string UtcStamp() {
  std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

// A companion alone counts as taken: a rename onto a leftover -wal would replace it even though
// the main name is free.
bool AnyExists(const fs::path& base) {
  std::error_code ec;
  if (fs::exists(base, ec)) return true;
  for (const char* companion : kCompanions)
    if (fs::exists(WithSuffix(base, companion), ec)) return true;
  return false;
}

}  // namespace

fs::path WithSuffix(const fs::path& path, std::string_view suffix) {
  return fs::path(path.native() + std::string(suffix));
}

std::optional<FileIdentity> FileIdentity::Of(const fs::path& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) return std::nullopt;
  return FileIdentity{static_cast<std::uint64_t>(info.st_dev),
                      static_cast<std::uint64_t>(info.st_ino)};
}

// Seconds and nanoseconds join into one count: 2 s and 5 ns give 2000000005.
std::optional<FileStamp> FileStamp::Of(const fs::path& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) return std::nullopt;
  return FileStamp{
      {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)},
      static_cast<std::int64_t>(info.st_size),
      static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
}

Expected<fs::path> MoveAside(const fs::path& path, std::string_view label) {
  std::string base = path.native() + "." + std::string(label) + "-" + UtcStamp();
  fs::path aside = base;
  // The stamp counts whole seconds, so a second move within the same one gets -2.
  for (int n = 2; AnyExists(aside); ++n)
    aside = base + "-" + std::to_string(n);
  std::error_code ec;
  if (fs::exists(path, ec)) {
    fs::rename(path, aside, ec);
    if (ec) return Fail(ec.message());
  }
  // Reached only when the main file has moved or was absent: a failed rename above leaves the log
  // beside its database.
  for (const char* companion : kCompanions) {
    fs::path from = WithSuffix(path, companion);
    if (fs::exists(from, ec)) fs::rename(from, WithSuffix(aside, companion), ec);
  }
  return aside;
}

}  // namespace sw
