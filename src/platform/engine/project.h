// Project data (content/project.json): layers and which of them collide, the physics step and
// the build list of scenes.
#pragma once

#include <array>
#include <bitset>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace sw {

struct ProjectSettings {
  static constexpr int kMaxLayers = 32;
  float physicsStep = 0.02f;
  std::vector<std::string> layers{"Default"};
  std::array<std::bitset<kMaxLayers>, kMaxLayers> collides;  // symmetric
  std::vector<std::string> scenes;

  ProjectSettings();
  // Reads `file`; throws LoadError naming the file and field on bad data.
  static ProjectSettings Load(const std::filesystem::path& file);
};

class Layers {
 public:
  // The layer index of `name`, or -1 when the project has no such layer.
  [[nodiscard]] static int NameToLayer(std::string_view name);
  [[nodiscard]] static std::string LayerToName(int layer);
  static bool Collide(int a, int b);
};

}  // namespace sw
