// One copy of the game per data folder: two copies writing one store take turns at its lock and
// each ends up with the other's values overwritten. The copy that starts second finds the folder
// taken and is told which process has it. Within one process the folder can be taken any number
// of times (the game and a tool or test reading its store); the lock goes with the last holder.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/engine/expected.h"

namespace sw {

class FolderLock {
 public:
  static constexpr const char* kFileName = "stackway.lock";

  // Holds nothing.
  FolderLock() = default;

  // Takes `folder` (creating it when absent) for this process through a lock on
  // folder/stackway.lock, which then names this process. Fails only when another process holds
  // it: a folder where no lock file can be made cannot hold a store either, and gets a lock that
  // holds nothing. A lock held by a process that died was released with it.
  [[nodiscard]] static Expected<FolderLock> Take(const std::filesystem::path& folder);

  [[nodiscard]] bool held() const { return held_ != nullptr; }

 private:
  struct Held;
  explicit FolderLock(std::shared_ptr<Held> held) : held_(std::move(held)) {}

  std::shared_ptr<Held> held_;
};

}  // namespace sw
