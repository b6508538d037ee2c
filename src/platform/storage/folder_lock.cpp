#include "platform/storage/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <mutex>
#include <string>
#include <system_error>
#include <utility>

namespace sw {
namespace {

namespace fs = std::filesystem;

using LockFileId = std::pair<dev_t, ino_t>;

// What the lock file says about its holder ("process 1234"), for the refusal.
std::string Holder(int fd) {
  char text[32] = {};
  ssize_t n = pread(fd, text, sizeof text - 1, 0);
  std::string pid(text, n > 0 ? static_cast<std::size_t>(n) : 0);
  while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' '))
    pid.pop_back();
  return pid.empty() ? "another process" : "process " + pid;
}

void NameThisProcess(int fd) {
  std::string pid = std::to_string(getpid()) + "\n";
  if (ftruncate(fd, 0) == 0) (void)pwrite(fd, pid.data(), pid.size(), 0);
}

}  // namespace

// One open lock file per process and folder: closing any descriptor of a file would drop
// another's lock on it, so every holder in the process shares this one.
struct FolderLock::Held {
  int fd = -1;
  LockFileId id;
  pid_t owner = 0;  // a forked child inherits the table, not the right to the folder
  ~Held();

  static std::mutex registryMutex;
  static std::map<LockFileId, std::weak_ptr<Held>>& Registry() {
    static std::map<LockFileId, std::weak_ptr<Held>> held;
    return held;
  }
};

std::mutex FolderLock::Held::registryMutex;

FolderLock::Held::~Held() {
  std::lock_guard guard(registryMutex);
  if (auto it = Registry().find(id); it != Registry().end() && it->second.expired())
    Registry().erase(it);
  close(fd);  // releases the lock
}

Expected<FolderLock> FolderLock::Take(const fs::path& folder) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  fs::path file = folder / kFileName;
  int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return FolderLock();
  struct stat info {};
  if (fstat(fd, &info) != 0) {
    close(fd);
    return FolderLock();
  }
  LockFileId id{info.st_dev, info.st_ino};
  std::lock_guard guard(Held::registryMutex);
  if (auto it = Held::Registry().find(id); it != Held::Registry().end()) {
    if (std::shared_ptr<Held> held = it->second.lock(); held && held->owner == getpid()) {
      close(fd);
      return FolderLock(std::move(held));
    }
  }
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    int error = errno;
    std::string holder = Holder(fd);
    close(fd);
    if (error != EWOULDBLOCK) return FolderLock();  // a file system without locks
    return Fail("the data folder " + folder.string() + " is in use by another copy of the game (" +
                holder + "); close that copy, or start this one with another --data-dir");
  }
  NameThisProcess(fd);
  auto held = std::make_shared<Held>();
  held->fd = fd;
  held->id = id;
  held->owner = getpid();
  Held::Registry()[id] = held;
  return FolderLock(std::move(held));
}

}  // namespace sw
