// What a store write costs, and what of it is the check that the path still names the open file
// (one stat() per write): a committed write waits for the disk, the check does not. The watch the
// game runs four times a second is that check and three access() calls.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/engine/log.h"
#include "platform/storage/preferences_store.h"
#include "platform/storage/store_paths.h"

namespace {

namespace fs = std::filesystem;

// A store folder on the temporary folder's disk, gone with the benchmark.
class Folder {
 public:
  Folder() {
    std::string pattern = (fs::temp_directory_path() / "stackway-store-bench-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
  }
  ~Folder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

void BM_StoreWrite(benchmark::State& state) {
  sw::Debug::SetEcho(false);
  Folder folder;
  sw::PreferencesStore store(folder.path());
  int coin = 0;
  for (auto _ : state) {
    store.SetInt("coin", ++coin);
    sw::Debug::ClearCapture();
  }
}
BENCHMARK(BM_StoreWrite)->Unit(benchmark::kMicrosecond);

void BM_PathStillNamesTheOpenFile(benchmark::State& state) {
  sw::Debug::SetEcho(false);
  Folder folder;
  sw::PreferencesStore store(folder.path());
  auto opened = sw::FileIdentity::Of(store.path());
  for (auto _ : state)
    benchmark::DoNotOptimize(sw::FileIdentity::Of(store.path()) == opened);
}
BENCHMARK(BM_PathStillNamesTheOpenFile)->Unit(benchmark::kMicrosecond);

void BM_WatchFindingNothing(benchmark::State& state) {
  sw::Debug::SetEcho(false);
  Folder folder;
  sw::PreferencesStore store(folder.path());
  store.SetInt("coin", 1);
  for (auto _ : state)
    store.Watch();
}
BENCHMARK(BM_WatchFindingNothing)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
