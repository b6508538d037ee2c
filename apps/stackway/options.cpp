#include "options.h"

#include <fmt/format.h>
#include <algorithm>
#include <array>
#include <charconv>
#include <filesystem>
#include <limits>
#include <string_view>

#include "platform/storage/data_folder.h"
#include "shot_moment.h"

namespace stackway {
namespace {

using sw::Expected;
using sw::Fail;

// Reads `text` whole as a number of at least `least` into `out`; `expects` says what the flag
// takes, for the message when it is not one.
template <class N>
Expected<> ReadNumber(const std::string& flag, const std::string& text, N least, N& out,
                      std::string_view expects) {
  N n{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  bool whole = end == text.data() + text.size();
  if (ec == std::errc::result_out_of_range && whole && text.front() != '-')
    return Fail(
        fmt::format("{} {} is too large (at most {})", flag, text, std::numeric_limits<N>::max()));
  if (ec != std::errc() || !whole || n < least)
    return Fail(fmt::format("{} expects {}, got '{}'", flag, expects, text));
  out = n;
  return {};
}

// The flags followed by a value.
constexpr std::array<std::string_view, 13> kValueFlags = {
    "--screenshot", "--shot-at", "--tap",      "--frames",      "--seed",   "--levels", "--bot",
    "--hash-every", "--scene",   "--data-dir", "--content-dir", "--record", "--replay"};

bool TakesValue(std::string_view flag) {
  return std::find(kValueFlags.begin(), kValueFlags.end(), flag) != kValueFlags.end();
}

// Sets what `flag` (with `v`, its value if it takes one) says.
Expected<> ReadFlag(AppOptions& o, const std::string& flag, const std::string& v) {
  if (flag == "--headless") {
    o.headless = true;
  } else if (flag == "--fullscreen") {
    o.fullscreen = true;
  } else if (flag == "--screenshot") {
    o.screenshot = v;
  } else if (flag == "--shot-at") {
    o.shotAt = v;
    if (!ParseShotMoment(o.shotAt))
      return Fail(fmt::format("--shot-at expects one of {}, got '{}'", ShotMomentNames(), v));
  } else if (flag == "--tap") {
    o.taps.push_back(v);
  } else if (flag == "--help" || flag == "-h") {
    o.help = true;
  } else if (flag == "--frames") {
    long long n = 0;
    // No frame at all would end the run before it began.
    if (auto read = ReadNumber(flag, v, 1LL, n, "a whole number of frames (1 or more)"); !read)
      return read;
    o.frames = n;
  } else if (flag == "--seed") {
    return ReadNumber(flag, v, uint64_t{0}, o.seed, "a non-negative whole number");
  } else if (flag == "--autoplay") {
    o.autoplay = true;
  } else if (flag == "--levels") {
    return ReadNumber(flag, v, 1, o.levels, "a whole number of levels (1 or more)");
  } else if (flag == "--bot") {
    if (v != "touch" && v != "human")
      return Fail(fmt::format("--bot expects touch or human, got '{}'", v));
    o.bot = v;
  } else if (flag == "--hash-every") {
    return ReadNumber(flag, v, 1, o.hashEvery, "a whole number of frames (1 or more)");
  } else if (flag == "--scene") {
    o.scene = v;
  } else if (flag == "--data-dir") {
    // An empty value would quietly mean the player's own data folder.
    if (v.empty()) return Fail("--data-dir expects a folder, got an empty value");
    o.dataDir = v;
  } else if (flag == "--content-dir") {
    // An empty value would quietly mean the default content; a wrong one, a game with no scenes.
    if (v.empty()) return Fail("--content-dir expects a folder, got an empty value");
    if (!std::filesystem::is_directory(v))
      return Fail(fmt::format("--content-dir {}: no such folder", v));
    o.contentDir = v;
  } else if (flag == "--record") {
    o.record = v;
  } else if (flag == "--replay") {
    o.replay = v;
  } else {
    return Fail(fmt::format("unknown option '{}'", flag));
  }
  return {};
}

}  // namespace

std::string Usage() {
  return "usage: stackway [--headless | --fullscreen]\n"
         "                [--frames N [--screenshot FILE [--shot-at MOMENT]]] [--tap NAME]...\n"
         "                [--scene NAME] [--seed S] [--data-dir DIR] [--content-dir DIR]\n"
         "                [--autoplay [--levels N] [--bot touch|human]] [--record FILE]\n"
         "                [--hash-every N]\n"
         "       stackway --replay FILE [--content-dir DIR] [--hash-every N]\n";
}

Expected<AppOptions> ParseOptions(const std::vector<std::string>& args) {
  AppOptions o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& flag = args[i];
    std::string value;
    if (TakesValue(flag)) {
      if (i + 1 >= args.size()) return Fail(flag + " needs a value");
      value = args[++i];
    }
    if (Expected<> read = ReadFlag(o, flag, value); !read) return Fail(read.error());
  }
  if (!o.replay.empty()) {
    // The recording holds the seed, the scene, the progress and the input of the run.
    for (const std::string& a : args)
      if (a.starts_with("--") && a != "--replay" && a != "--content-dir" && a != "--headless" &&
          a != "--hash-every")
        return Fail(
            fmt::format("--replay takes the run from the recording; {} cannot go with it", a));
  }
  if (!o.help && o.dataDir.empty() && o.replay.empty()) {
    std::string fault = sw::DataFolder::VariableFault();
    if (!fault.empty()) return Fail(fault);
  }
  if (!o.screenshot.empty() && (o.headless || !o.frames))
    return Fail("--screenshot needs the window and --frames N (it is taken after frame N)");
  if (!o.shotAt.empty() && o.screenshot.empty())
    return Fail("--shot-at needs --screenshot FILE (and --frames N, the most frames to wait)");
  return o;
}

}  // namespace stackway
