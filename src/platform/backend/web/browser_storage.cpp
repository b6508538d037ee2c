/*
 * Moves whole files between the page's in-memory file system and localStorage as base64 text. Both
 * directions build the key from the path as given, so a file comes back only under the same
 * spelling of its path.
 */
#include "platform/backend/web/browser_storage.h"

#include <emscripten.h>

#include <array>

namespace sw {
namespace {

// The key a file is kept under: its path, so two files never share one.
std::string KeyOf(const std::filesystem::path& file) {
  return "stackway:" + file.string();
}

// clang-format off
EM_JS(int, KeepFile, (const char* path, const char* key, char* reason, int reasonSize), {
  try {
    const bytes = FS.readFile(UTF8ToString(path));
    let text = "";
    // btoa accepts only characters up to 0xFF, so each byte becomes one character; slices of
    // 0x8000 keep apply's argument count within engine limits.
    for (let i = 0; i < bytes.length; i += 0x8000)
      text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    localStorage.setItem(UTF8ToString(key), btoa(text));
    return 1;
  } catch (e) {
    stringToUTF8("the browser's storage refused it (" + e.name + ": " + e.message + ")", reason,
                 reasonSize);
    return 0;
  }
});

EM_JS(int, RestoreFile, (const char* path, const char* key), {
  let kept = null;
  try {
    kept = localStorage.getItem(UTF8ToString(key));
  } catch (e) {
    // Storage that cannot be read counts as holding no copy.
    return 0;
  }
  if (kept === null) return 0;
  const text = atob(kept);
  const bytes = new Uint8Array(text.length);
  for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
  FS.writeFile(UTF8ToString(path), bytes);
  return 1;
});
// clang-format on

}  // namespace

bool RestoreFromBrowserStorage(const std::filesystem::path& file) {
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  return RestoreFile(file.c_str(), KeyOf(file).c_str()) != 0;
}

bool KeepInBrowserStorage(const std::filesystem::path& file, std::string& reason) {
  // stringToUTF8 cuts a longer message to these 256 bytes, terminator included.
  std::array<char, 256> text{};
  if (KeepFile(file.c_str(), KeyOf(file).c_str(), text.data(), text.size())) return true;
  reason = text.data();
  return false;
}

}  // namespace sw
