// A temporary folder for one test, removed with everything in it (even after a test took away
// its write permission).
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

namespace sw::testing {

class TempFolder {
 public:
  explicit TempFolder(const std::string& prefix = "stackway") {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    path_ = mkdtemp(pattern.data());
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace sw::testing
