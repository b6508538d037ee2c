/*
 * Reads the known override files of a data folder into memory and writes such a set out to another
 * folder. Both directions use binary mode, so the text comes back byte for byte.
 */
#include "game/replay/settings_snapshot.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/sdk/settings_file.h"

namespace stackway {

std::vector<SettingsOverride> TakeSettingsSnapshot(const std::filesystem::path& dataDir) {
  std::vector<SettingsOverride> snapshot;
  for (std::string_view name : sw::sdk::kSettingsOverrides) {
    std::ifstream in(dataDir / name, std::ios::binary);
    // A file that cannot be opened counts as missing, while an empty one gets an entry with empty
    // text and is restored as an empty file.
    if (!in) continue;
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    snapshot.push_back({std::string(name), std::move(text)});
  }
  return snapshot;
}

sw::Expected<> RestoreSettingsSnapshot(const std::vector<SettingsOverride>& snapshot,
                                       const std::filesystem::path& dataDir) {
  for (const SettingsOverride& s : snapshot) {
    // The name becomes a path: only the known files are ever written.
    if (!sw::sdk::IsSettingsOverride(s.file)) return sw::Fail(s.file + " is not a settings file");
    std::filesystem::path path = dataDir / s.file;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << s.text;
    out.close();
    // Tested after close(), so a write that fails only when the buffer is flushed, as on a full
    // disk, is caught too.
    if (!out) return sw::Fail("cannot write " + path.string());
  }
  return {};
}

}  // namespace stackway
