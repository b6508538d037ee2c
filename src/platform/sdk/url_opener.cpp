/*
 * Checks addresses and starts desktop programs for them without a shell. The handler query runs a
 * program to its end and reads its output through a pipe, blocking the caller meanwhile, while the
 * opener is started and left running with its pid returned. Both apply the same address check
 * before starting anything.
 */
#include "platform/sdk/url_opener.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>

#include "platform/engine/log.h"

extern char** environ;

namespace sw {
namespace {

// posix_spawnp's result: 0, or the error number. A web page starts no programs (the web backend
// opens addresses through the browser).
int Start(pid_t& pid, const std::string& program, const posix_spawn_file_actions_t* actions,
          char* const argv[]) {
#ifdef __EMSCRIPTEN__
  (void)pid, (void)program, (void)actions, (void)argv;
  return ENOSYS;
#else
  return posix_spawnp(&pid, program.c_str(), actions, nullptr, argv, environ);
#endif
}

}  // namespace

bool IsOpenableUrl(std::string_view url) {
  size_t colon = url.find(':');
  // An empty address has no colon and ends here, so url[0] below is valid.
  if (colon == std::string_view::npos || colon == 0) return false;
  if (!std::isalpha(static_cast<unsigned char>(url[0]))) return false;
  for (size_t i = 1; i < colon; ++i) {
    unsigned char c = url[i];
    if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return false;
  }
  // Reading bytes as unsigned lets those from 0x80 up, as in UTF-8 text, pass instead of comparing
  // as negative.
  for (unsigned char c : url)
    if (c < 0x20 || c == 0x7f) return false;
  return true;
}

bool SchemeHasHandler(const std::string& query, std::string_view url) {
#ifdef __EMSCRIPTEN__
  // A web page starts no programs to ask: the web backend opens addresses through the browser.
  (void)query;
  (void)url;
  return false;
#else
  if (!IsOpenableUrl(url)) return false;
  std::string program = query, verb = "query", what = "default";
  std::string type = "x-scheme-handler/" + std::string(url.substr(0, url.find(':')));
  // The argument array needs mutable, null-terminated strings, hence the local copies, which must
  // outlive the start call.
  char* argv[] = {program.data(), verb.data(), what.data(), type.data(), nullptr};
  int out[2];
  if (pipe(out) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  pid_t pid = -1;
  int error = Start(pid, program, &actions, argv);
  posix_spawn_file_actions_destroy(&actions);
  // The parent's write end must be closed before reading, or read would never report the end of
  // the output.
  close(out[1]);
  std::string answer;
  char buffer[256];
  for (ssize_t n; !error && (n = read(out[0], buffer, sizeof buffer)) > 0;)
    answer.append(buffer, static_cast<size_t>(n));
  close(out[0]);
  int status = 0;
  // Reaps the child, so it does not stay behind as a zombie.
  if (!error) waitpid(pid, &status, 0);
  // A normal exit with code 0 is not enough: output of nothing but whitespace counts as no app.
  return !error && WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
         answer.find_first_not_of(" \t\r\n") != std::string::npos;
#endif
}

pid_t SpawnUrlOpener(const std::string& program, const std::string& url) {
  if (!IsOpenableUrl(url)) {
    Debug::LogWarning(fmt::format("application: open url rejected: not an address: '{}'", url));
    return -1;
  }
  std::string programArg = program;
  std::string urlArg = url;
  char* argv[] = {programArg.data(), urlArg.data(), nullptr};
  pid_t pid = -1;
  if (int error = Start(pid, program, nullptr, argv)) {
    Debug::LogError(fmt::format("application: cannot start {}: {}", program, std::strerror(error)));
    return -1;
  }
  return pid;
}

}  // namespace sw
