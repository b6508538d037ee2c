// Runs the stackway program with its bot in a child process, as a player's machine would, and
// collects what it printed: one line per level on standard output, the log on standard error.
#pragma once

#include <stdlib.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace stackway::test {

struct PlayResult {
  int exitCode = -1;
  std::vector<std::string> levelLines;
  std::string log;

  bool Logged(const std::string& fragment) const { return log.find(fragment) != std::string::npos; }
};

// `stackway --headless --autoplay <args>`; the log goes to `logFile` and is read back.
inline PlayResult PlayGame(const std::string& args, const std::filesystem::path& logFile) {
  std::string command =
      std::string(STACKWAY_BINARY) + " --headless --autoplay " + args + " 2>" + logFile.string();
  PlayResult run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 512> buffer{};
  while (fgets(buffer.data(), buffer.size(), pipe)) {
    std::string line(buffer.data());
    if (line.starts_with("level=")) run.levelLines.push_back(line.substr(0, line.size() - 1));
  }
  int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream in(logFile);
  std::stringstream text;
  text << in.rdbuf();
  run.log = text.str();
  return run;
}

}  // namespace stackway::test
