// The compact level description in content/levels/: the levels (levels.json) and the body model
// of each catalogue car (cars.json), read together with the catalogue and the level tuning they
// must agree with. Reading checks every value and names the file and the path of a bad one.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "json_style.h"
#include "vec3.h"

namespace levelbuilder {

struct DescriptionError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// One visible part of a car body; `paint` picks its material: "body" parts take the car colour.
struct CarPart {
  std::string name;
  std::string mesh;
  V3 at, size, rotation;
  std::string paint;
};

// The body of one catalogue car, by catalogue position.
struct CarModel {
  std::string carName;  // must be the catalogue entry's name
  std::vector<CarPart> parts;
  double wheelRadius = 0.4;
  double wheelWidth = 0.35;
  double wheelBase = 2.1;  // distance between front and rear axles
  double track = 1.7;      // distance between left and right wheels
  double drag = 500;
  V3 collector{0, 0.95, -1.1};  // where the stack starts
};

// What the builder needs of the car catalogue (assets/CarComplete.json, authored by hand).
struct CatalogueEntry {
  std::string carName;
  int carId = -1;
  double speed = 600;
  std::string carObject;  // the template it names, empty when unset
};

// One platform of a level, in the spirit of the scene creator's platform entries.
struct PlatformDesc {
  int bridgeCount = 1;
  int brickCountPerCar = 10;
  int brickCountForBridge = 10;  // tiles of each bridge leaving this platform
  int stones = 0;
  double shift = 0;  // x offset from the previous platform
};

struct LevelDesc {
  std::vector<PlatformDesc> platforms;
  std::vector<int> rivals;  // catalogue position of each rival's model
  int finishLength = 8;     // finish objects
  int coinValue = 100;
};

struct Description {
  std::vector<CatalogueEntry> catalogue;
  size_t rivalNames = 0;         // names in the level tuning's pool (assets/SceneCreator.json)
  std::set<std::string> sounds;  // the clips in content/sounds/ (made by tools/soundsynth)
  // Templates already in content/templates/, such as those other parts of the game author by
  // hand (the ad pacing object); generated levels may place instances of them.
  std::map<std::string, Json> existingTemplates;
  // Assets already in content/assets/, such as the hand-drawn interface icons.
  std::set<std::string> existingAssets;
  std::vector<CarModel> cars;
  std::vector<LevelDesc> levels;
};

// The four files a description is read from, with the names that messages give them.
struct Sources {
  std::string levels, cars, catalogue, tuning;
  std::string levelsLabel = "levels.json", carsLabel = "cars.json",
              catalogueLabel = "CarComplete.json", tuningLabel = "SceneCreator.json";
};

// Limits the generated geometry is built for.
constexpr int kMaxPlatforms = 8;
constexpr int kMaxBridges = 3;
constexpr int kMaxRivals = 3;  // four colours: the player and three rivals
constexpr int kMaxFinishLength = 20;
constexpr int kMinBridgeTiles = 8;
constexpr int kMaxBridgeTiles = 40;
constexpr int kMaxStones = 12;

// content/levels/levels.json and cars.json, content/assets/CarComplete.json and SceneCreator.json.
// Throws DescriptionError naming the file and the path of the first bad value.
Description ReadDescription(const std::filesystem::path& contentDir);
Description ParseDescription(const Sources& sources);

}  // namespace levelbuilder
