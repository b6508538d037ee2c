// A "fast rivals" copy of the game's content, for runs that must lose a level to a rival: the
// same scenes and cars, but every rival drives at 120 percent of its model's top speed and the
// player's car at 25 percent of its own, about five times slower than the rival of level "0"
// (which lays both its bridges there in 30 to 45 s of game time, against 40 to 70 s in the
// shipped tuning). Much faster rivals would be no surer: a rival that fast turns too wide to
// reach a brick close by and circles it.
// Point an engine (or the game's --content-dir) at the folder it returns.
//
//   auto dir = MakeFastRivalsContent(std::getenv("STACKWAY_CONTENT_DIR"), tmp / "fast");
#pragma once

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace stackway::test {

constexpr int kFastRivalsEnemySpeedPercent = 120;
constexpr int kFastRivalsCarSpeedPercent = 25;

// Copies the content folder `from` to `to` (replacing what is there) with the level tuning's
// speed percentages changed; returns `to`. Throws std::runtime_error naming what was missing.
inline std::filesystem::path MakeFastRivalsContent(const std::filesystem::path& from,
                                                   const std::filesystem::path& to) {
  namespace fs = std::filesystem;
  const fs::path tuning = fs::path("assets") / "SceneCreator.json";
  std::ifstream in(from / tuning);
  if (!in) throw std::runtime_error("fast rivals: no level tuning at " + (from / tuning).string());
  nlohmann::json asset = nlohmann::json::parse(in);
  asset["EnemySpeedPercent"] = kFastRivalsEnemySpeedPercent;
  asset["CarSpeedPercent"] = kFastRivalsCarSpeedPercent;
  fs::remove_all(to);
  fs::copy(from, to, fs::copy_options::recursive);
  std::ofstream(to / tuning) << asset.dump(2) << '\n';
  return to;
}

}  // namespace stackway::test
