/*
 * Turns the argument list into an AppOptions, or into nullopt and a message at the first fault
 * found. One pass reads the flags from left to right and checks each value by itself; the checks
 * that span several flags follow the loop, so the order of the flags does not matter to them. A
 * repeated flag keeps its last value, except --tap, which adds to a list. --help merely sets a
 * field, so a fault elsewhere still ends in an error.
 */
#include "options.h"

#include <charconv>

#include "platform/storage/data_folder.h"
#include "shot_moment.h"

namespace stackway {
namespace {

template <class N>
bool ParseNumber(const std::string& text, N& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  // Both tests are needed: "12x" reads as 12 without an error but stops at the x, while an empty
  // text or a number too big for N sets ec.
  return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::string Usage() {
  return "usage: stackway [--headless | --fullscreen]\n"
         "                [--frames N [--screenshot FILE [--shot-at MOMENT]]] [--tap NAME]...\n"
         "                [--scene NAME] [--seed S] [--data-dir DIR] [--content-dir DIR]\n"
         "                [--autoplay [--levels N]] [--record FILE] [--hash-every N]\n"
         "       stackway --replay FILE [--content-dir DIR] [--hash-every N]\n";
}

std::optional<AppOptions> ParseOptions(const std::vector<std::string>& args, std::string& error) {
  AppOptions o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument as it stands, even one that begins with dashes, and moves i past it
    // so the loop does not read it as a flag.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--fullscreen") {
      o.fullscreen = true;
    } else if (a == "--screenshot") {
      if (!value(o.screenshot)) return std::nullopt;
    } else if (a == "--shot-at") {
      if (!value(o.shotAt)) return std::nullopt;
      if (!ParseShotMoment(o.shotAt)) {
        error = "--shot-at expects one of " + ShotMomentNames() + ", got '" + o.shotAt + "'";
        return std::nullopt;
      }
    } else if (a == "--tap") {
      if (!value(v)) return std::nullopt;
      o.taps.push_back(v);
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--frames") {
      long long n = 0;
      if (!value(v)) return std::nullopt;
      // Zero passes and differs from no flag at all: Running() then stops before the first frame,
      // while an unset o.frames sets no limit.
      if (!ParseNumber(v, n) || n < 0) {
        error = "--frames expects a whole number of frames, got '" + v + "'";
        return std::nullopt;
      }
      o.frames = n;
    } else if (a == "--seed") {
      if (!value(v)) return std::nullopt;
      // The seed is unsigned, so from_chars refuses "-1" instead of wrapping it to a huge number.
      if (!ParseNumber(v, o.seed)) {
        error = "--seed expects a non-negative whole number, got '" + v + "'";
        return std::nullopt;
      }
    } else if (a == "--autoplay") {
      o.autoplay = true;
    } else if (a == "--levels") {
      if (!value(v)) return std::nullopt;
      if (!ParseNumber(v, o.levels) || o.levels < 1) {
        error = "--levels expects a whole number of levels (1 or more), got '" + v + "'";
        return std::nullopt;
      }
    } else if (a == "--hash-every") {
      if (!value(v)) return std::nullopt;
      if (!ParseNumber(v, o.hashEvery) || o.hashEvery < 1) {
        error = "--hash-every expects a whole number of frames (1 or more), got '" + v + "'";
        return std::nullopt;
      }
    } else if (a == "--scene") {
      if (!value(o.scene)) return std::nullopt;
    } else if (a == "--data-dir") {
      if (!value(o.dataDir)) return std::nullopt;
      // An empty value would quietly mean the player's own data folder.
      if (o.dataDir.empty()) {
        error = "--data-dir expects a folder, got an empty value";
        return std::nullopt;
      }
    } else if (a == "--content-dir") {
      if (!value(o.contentDir)) return std::nullopt;
    } else if (a == "--record") {
      if (!value(o.record)) return std::nullopt;
    } else if (a == "--replay") {
      if (!value(o.replay)) return std::nullopt;
    } else {
      error = "unknown option '" + a + "'";
      return std::nullopt;
    }
  }
  // Looks at the raw arguments because o cannot tell a flag given its default, such as --seed 1,
  // from one left out.
  if (!o.replay.empty()) {
    // The recording holds the seed, the scene, the progress and the input of the run.
    for (const std::string& a : args)
      if (a.starts_with("--") && a != "--replay" && a != "--content-dir" && a != "--headless" &&
          a != "--hash-every") {
        error = "--replay takes the run from the recording; " + a + " cannot go with it";
        return std::nullopt;
      }
  }
  if (!o.help && o.dataDir.empty() && o.replay.empty()) {
    error = sw::DataFolder::VariableFault();
    if (!error.empty()) return std::nullopt;
  }
  // RunWindowed reads *o.frames when a shot was missed, so the value must be there.
  if (!o.screenshot.empty() && (o.headless || !o.frames)) {
    error = "--screenshot needs the window and --frames N (it is taken after frame N)";
    return std::nullopt;
  }
  if (!o.shotAt.empty() && o.screenshot.empty()) {
    error = "--shot-at needs --screenshot FILE (and --frames N, the most frames to wait)";
    return std::nullopt;
  }
  return o;
}

}  // namespace stackway
