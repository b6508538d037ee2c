// A writer process killed with SIGKILL at arbitrary moments: every write it acknowledged (its
// "prefs: stored" log line) must be in the file afterwards, whole.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>

#include "platform/storage/preferences_store.h"
#include "storage_fixture.h"

namespace sw::testing {
namespace {

constexpr int kSlots = 4;

std::string TextFor(long n) {
  return "v" + std::to_string(n) + "-" + std::string(n % 300, 'x');
}

// The child: numbers count up from `first`; slot n % kSlots gets n, "text" gets TextFor(n).
[[noreturn]] void WriteForever(const fs::path& folder, long first, int logFd) {
  dup2(logFd, STDERR_FILENO);
  Debug::SetEcho(true);
  PreferencesStore store(folder);
  for (long n = first; n < first + 1000000; ++n) {
    store.SetInt("slot" + std::to_string(n % kSlots), static_cast<int>(n));
    store.SetString("text", TextFor(n));
  }
  _exit(0);
}

struct Acknowledged {
  std::map<std::string, long> last;  // per key, the highest number acknowledged

  // Takes one complete log line; returns true when it acknowledged a write.
  bool Take(const std::string& line) {
    const std::string prefix = "prefs: stored ";
    if (!line.starts_with(prefix)) return false;
    std::string rest = line.substr(prefix.size());
    auto eq = rest.find('=');
    std::string key = rest.substr(0, eq), value = rest.substr(eq + 1);
    last[key] = key == "text" ? std::stol(value.substr(2)) : std::stol(value);
    return true;
  }
};

using CrashTest = StorageTest;

TEST_F(CrashTest, KilledWriterLosesNothingItAcknowledged) {
  Acknowledged acked;
  for (int round = 0; round < 8; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    long first = (round + 1) * 10000000L;
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      WriteForever(folder_.path(), first, fds[1]);
    }
    close(fds[1]);

    // Kill after a different number of acknowledgements each round (0: while still opening).
    int killAfter = round * 7;
    FILE* log = fdopen(fds[0], "r");
    char buffer[1024];
    std::string partial;
    int seen = 0;
    bool killed = false;
    if (killAfter == 0) killed = kill(child, SIGKILL) == 0;
    while (fgets(buffer, sizeof buffer, log)) {
      partial += buffer;
      if (partial.back() != '\n') continue;  // a line cut by the kill acknowledges nothing
      partial.pop_back();
      if (acked.Take(partial) && ++seen >= killAfter && !killed) killed = kill(child, SIGKILL) == 0;
      partial.clear();
    }
    fclose(log);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "writer ended on its own";

    Debug::ClearCapture();
    PreferencesStore store(folder_.path());
    EXPECT_FALSE(Debug::CapturedContains("not a readable store"));
    for (const auto& [key, number] : acked.last) {
      if (key == "text") {
        std::string text = store.GetString("text");
        ASSERT_TRUE(text.starts_with("v")) << text;
        long stored = std::stol(text.substr(1));
        EXPECT_GE(stored, number);
        EXPECT_EQ(text, TextFor(stored));  // whole, never half-written
      } else {
        long stored = store.GetInt(key);
        EXPECT_GE(stored, number) << key;
        EXPECT_EQ("slot" + std::to_string(stored % kSlots), key);
      }
    }
  }
  EXPECT_EQ(acked.last.size(), kSlots + 1u);
}

}  // namespace
}  // namespace sw::testing
