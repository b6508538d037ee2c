// soundsynth: renders the game's clips into WAV files.
//   soundsynth DIR          writes DIR/<name>.wav for every clip
//   soundsynth --check DIR  fails, naming the clips, when a file in DIR differs from a fresh render
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "soundsynth/clips.h"

namespace {

// A file that can't be opened gives an empty vector, not an error. Check relies on this to treat a
// missing clip as a stale one.
std::vector<uint8_t> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  return bool(out);
}

int Write(const std::filesystem::path& dir) {
  std::error_code error;
  // The error_code overload reports failure without throwing. A directory that can't be created
  // then shows up as a failed write of the first clip.
  std::filesystem::create_directories(dir, error);
  for (const auto& clip : soundsynth::GameClips()) {
    std::filesystem::path path = dir / (clip.name + ".wav");
    std::vector<uint8_t> bytes = sw::EncodeWav(clip.render());
    if (!WriteFile(path, bytes)) {
      std::fprintf(stderr, "soundsynth: cannot write %s\n", path.c_str());
      // Stops at the first failure; clips written before it stay on disk.
      return 1;
    }
    std::printf("%s (%zu bytes)\n", path.c_str(), bytes.size());
  }
  return 0;
}

// Goes through all clips before returning, so one run names each stale file.
int Check(const std::filesystem::path& dir) {
  int stale = 0;
  for (const auto& clip : soundsynth::GameClips()) {
    std::filesystem::path path = dir / (clip.name + ".wav");
    // Compares whole encoded files, so a change of a single sample counts as a difference.
    if (ReadFile(path) != sw::EncodeWav(clip.render())) {
      std::fprintf(stderr, "soundsynth: %s is missing or differs from its recipe\n", path.c_str());
      ++stale;
    }
  }
  if (stale > 0)
    std::fprintf(stderr, "soundsynth: run `soundsynth %s` to regenerate\n", dir.c_str());
  return stale > 0 ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  // A lone `--check` is not taken as a directory name; it falls through to the usage message and
  // exit code 2, which keeps misuse distinct from the 1 of a failed run.
  if (args.size() == 1 && args[0] != "--check") return Write(args[0]);
  if (args.size() == 2 && args[0] == "--check") return Check(args[1]);
  std::fprintf(stderr, "usage: soundsynth DIR | soundsynth --check DIR\n");
  return 2;
}
