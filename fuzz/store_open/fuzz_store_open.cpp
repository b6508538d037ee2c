// Feeds arbitrary bytes to the preferences store as its file: each input opens (as the store
// it is, or moved aside for a fresh one, or read-only), answers reads, takes a write and opens
// again; never a crash, a leak or a touch of freed memory.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/engine/log.h"
#include "platform/storage/preferences_store.h"

namespace fs = std::filesystem;

namespace {

// The store's folder for this process, gone when the fuzzer exits.
struct Scratch {
  fs::path folder;
  Scratch() {
    sw::Debug::SetEcho(false);
    // Memory-backed where there is one: every write of the store waits for the disk.
    fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    folder = base / ("stackway-fuzz-store-" + std::to_string(getpid()));
  }
  ~Scratch() {
    std::error_code ec;
    fs::remove_all(folder, ec);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Scratch scratch;
  const fs::path& folder = scratch.folder;
  std::error_code ec;
  fs::remove_all(folder, ec);
  fs::create_directories(folder);
  {
    std::ofstream out(folder / sw::PreferencesStore::kFileName, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  sw::Debug::ClearCapture();
  {
    sw::PreferencesStore store(folder);
    (void)store.GetInt("coin");
    (void)store.GetString("name");
    (void)store.HasKey("level");
    store.SetInt("coin", 1250);
  }
  sw::PreferencesStore again(folder);
  (void)again.GetInt("coin");
  return 0;
}
