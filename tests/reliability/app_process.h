// The game executable as a child process, for tests of whole runs: its output goes to files,
// the test waits for it or kills it.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace stackway::testing {

extern "C" char** environ;

class AppProcess {
 public:
  // Starts the game with `args`, standard output and error into the two files.
  AppProcess(const std::vector<std::string>& args, const std::filesystem::path& out,
             const std::filesystem::path& err) {
    std::vector<std::string> all{STACKWAY_APP};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : all)
      argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
  }
  ~AppProcess() {
    if (pid_ > 0 && !waited_) {
      kill(pid_, SIGKILL);
      Wait();
    }
  }
  AppProcess(const AppProcess&) = delete;
  AppProcess& operator=(const AppProcess&) = delete;

  bool started() const { return pid_ > 0; }
  // The exit code, or 128 + the signal that ended it.
  int Wait() {
    int status = 0;
    waitpid(pid_, &status, 0);
    waited_ = true;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  // True when the child was still running and is now dead by SIGKILL.
  bool Kill() {
    bool running = waitpid(pid_, nullptr, WNOHANG) == 0;
    kill(pid_, SIGKILL);
    int code = Wait();
    return running && code == 128 + SIGKILL;
  }

 private:
  pid_t pid_ = -1;
  bool waited_ = false;
};

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The lines of `text` that start with `prefix`.
inline std::vector<std::string> LinesStarting(const std::string& text, const std::string& prefix) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (line.starts_with(prefix)) lines.push_back(line);
  return lines;
}

}  // namespace stackway::testing

namespace stackway::testing {

// Waits for a child's log to hold `fragment`, for a minute at most (a bound, not a measure: the
// event normally comes within a second or two). False when it never came.
inline bool WaitForLog(const std::filesystem::path& log, const std::string& fragment) {
  auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (ReadFile(log).find(fragment) == std::string::npos) {
    if (std::chrono::steady_clock::now() > giveUp) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

}  // namespace stackway::testing
