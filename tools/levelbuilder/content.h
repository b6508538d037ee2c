// Everything the builder writes, by kind and name, and the parts that make it.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "description.h"
#include "json_style.h"

namespace levelbuilder {

struct Content {
  std::map<std::string, Json> templates;  // templates/<name>.json: one object
  std::map<std::string, Json> scenes;     // scenes/<name>.json: {"objects": [...]}
  std::map<std::string, Json> assets;     // assets/<name>.json

  // Relative path under content/ -> file text.
  std::map<std::string, std::string> Files() const;
};

// Template names the parts refer to one another by.
namespace tpl {
inline constexpr const char* kFieldBrick = "FieldBrick";
inline constexpr const char* kStackBrick = "StackBrick";
inline constexpr const char* kPowerDestroy = "PowerDestroy";
inline constexpr const char* kPowerNonDestroy = "PowerNonDestroy";
inline constexpr const char* kAuraDestroy = "AuraDestroy";
inline constexpr const char* kAuraNonDestroy = "AuraNonDestroy";
inline constexpr const char* kStone = "Stone";
inline constexpr const char* kWall = "Wall";
inline constexpr const char* kRail = "Rail";
inline constexpr const char* kConfetti = "Confetti";
inline constexpr const char* kPlatform = "Platform";
inline constexpr const char* kFinishPlatform = "FinishPlatform";
inline constexpr const char* kFinishTrigger = "FinishTrigger";
inline constexpr const char* kFinishObject = "FinishObject";
std::string Bridge(int tiles);  // one template per tile count, "Bridge12"
std::string Car(int model);     // catalogue car, player or rival behaviour: "Car3"
std::string Rival(int model);   // the same body with the rival behaviour only: "Rival3"
}  // namespace tpl

void AddFieldTemplates(Content& c);
void AddPlatformTemplates(Content& c, const Description& d);
void AddFinishTemplates(Content& c);
void AddCarTemplates(Content& c, const Description& d);
void AddLevelScenes(Content& c, const Description& d);

// The whole output for a description; throws DescriptionError when it breaks a contract.
Content Build(const Description& d);
// scenes/Garage.json read from `contentDir` with its showroom platform holding the display model
// of each catalogue car, made from the car templates of `c` (garage_cars.cpp).
std::map<std::string, std::string> GarageFiles(const std::filesystem::path& contentDir,
                                               const Description& d, const Content& c);
// Contract breaches of generated content, one message each; empty when sound.
std::vector<std::string> Validate(const Content& c, const Description& d);

}  // namespace levelbuilder
