/*
 * Picks the data folder from a chain of sources, first match wins, and creates it on request.
 * Resolving only reads the environment and the user database; nothing on disk changes until
 * Prepare.
 */
#include "platform/storage/data_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "platform/engine/log.h"

namespace sw {
namespace {

namespace fs = std::filesystem;

// An unset or empty variable counts as absent.
const char* Variable(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? value : nullptr;
}

// Falls back from HOME to the user database, then to the current folder. If that fails too, the
// path is empty and Resolve yields the relative ".local/share/stackway".
fs::path HomeFolder() {
  if (const char* home = Variable("HOME")) return home;
  if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir && *entry->pw_dir)
    return entry->pw_dir;
  std::error_code ec;
  return fs::current_path(ec);
}

}  // namespace

fs::path DataFolder::Resolve(std::string_view flag) {
  if (!flag.empty()) return fs::path(flag);
  // Used as given, like the flag: only the XDG and home defaults get "stackway" appended.
  if (const char* dir = Variable(kEnvironmentVariable)) return dir;
  // Relative values of XDG_DATA_HOME are invalid by its definition and ignored.
  if (const char* xdg = Variable("XDG_DATA_HOME"); xdg && fs::path(xdg).is_absolute())
    return fs::path(xdg) / "stackway";
  return HomeFolder() / ".local" / "share" / "stackway";
}

std::string DataFolder::VariableFault() {
  const char* value = std::getenv(kEnvironmentVariable);
  // Unset and non-empty both pass; only set but empty is a fault.
  if (!value || *value) return {};
  return std::string(kEnvironmentVariable) + " is set but empty; name a folder or unset it";
}

fs::path DataFolder::Prepare(std::string_view flag) {
  fs::path folder = Resolve(flag);
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) Debug::LogError("data folder " + folder.string() + " cannot be created: " + ec.message());
  return folder;
}

}  // namespace sw
