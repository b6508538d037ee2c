#include "platform/sdk/url_opener.h"

#include <spawn.h>

#include <cctype>
#include <cstring>

#include "platform/engine/log.h"

extern char** environ;

namespace sw {

bool IsOpenableUrl(std::string_view url) {
  size_t colon = url.find(':');
  if (colon == std::string_view::npos || colon == 0) return false;
  if (!std::isalpha(static_cast<unsigned char>(url[0]))) return false;
  for (size_t i = 1; i < colon; ++i) {
    unsigned char c = url[i];
    if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return false;
  }
  for (unsigned char c : url)
    if (c < 0x20 || c == 0x7f) return false;
  return true;
}

pid_t SpawnUrlOpener(const std::string& program, const std::string& url) {
  if (!IsOpenableUrl(url)) {
    Debug::LogWarning("application: open url rejected: not an address: '" + url + "'");
    return -1;
  }
  std::string programArg = program;
  std::string urlArg = url;
  char* argv[] = {programArg.data(), urlArg.data(), nullptr};
  pid_t pid = -1;
  if (int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ)) {
    Debug::LogError("application: cannot start " + program + ": " + std::strerror(error));
    return -1;
  }
  return pid;
}

}  // namespace sw
