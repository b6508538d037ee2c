// Shared by the storage tests: a temporary data folder per test, raw SQLite access to look at
// the file the way the sqlite3 tool would, and the log capture.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "platform/engine/log.h"
#include "support/temp_folder.h"

namespace sw::testing {

namespace fs = std::filesystem;

// A data folder for one test; `file()` is where its store lives.
class StoreFolder : public TempFolder {
 public:
  StoreFolder() : TempFolder("stackway-storage") {}
  fs::path file() const { return path() / "prefs.sqlite3"; }
};

// A second connection to the store file, as another process (or the sqlite3 tool) would have.
class RawDb {
 public:
  explicit RawDb(const fs::path& file) { sqlite3_open(file.c_str(), &db_); }
  ~RawDb() { sqlite3_close(db_); }
  RawDb(const RawDb&) = delete;
  RawDb& operator=(const RawDb&) = delete;

  int Exec(const std::string& sql) {
    return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr);
  }
  // The first column of the first row as text ("" when there is none).
  std::string Scalar(const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    std::string out;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_text(statement, 0))
      out = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    sqlite3_finalize(statement);
    return out;
  }

 private:
  sqlite3* db_ = nullptr;
};

inline std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Runs `body` in a child process, which ends it with _exit to die as a killed one would (no store
// closes, nothing is folded in or cleaned up). Returns its exit code, or 128 + the signal that
// ended it.
inline int InChild(const std::function<void()>& body) {
  pid_t child = fork();
  if (child == 0) {
    body();
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

class StorageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Debug::SetEcho(false);
    Debug::ClearCapture();
  }
  void TearDown() override { Debug::SetEcho(true); }

  StoreFolder folder_;
};

}  // namespace sw::testing
