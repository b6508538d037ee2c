/*
 * Turns the project's JSON file into a ProjectSettings and answers layer questions from the
 * settings the current engine holds. Load starts from the defaults and overwrites just the keys
 * present, throwing LoadError at the first bad value it detects. Layers are read before
 * collisions, because the ignore pairs are names resolved against the final layer list.
 */
#include "platform/engine/project.h"

#include <fmt/format.h>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/engine/engine.h"
#include "platform/engine/json_text.h"
#include "platform/engine/load_context.h"

namespace sw {

// A bitset starts cleared, which would mean that nothing collides; setting the rows makes
// collision the default that "ignore" pairs then switch off.
ProjectSettings::ProjectSettings() {
  for (auto& row : collides)
    row.set();
}

ProjectSettings ProjectSettings::Load(const std::filesystem::path& file) {
  std::string label = file.filename().string();
  std::ifstream in(file);
  if (!in) throw LoadError(label + ": cannot be read");
  std::stringstream text;
  text << in.rdbuf();
  Expected<nlohmann::json> parsed = ParseJson(text.str());
  if (!parsed)
    throw LoadError(fmt::format("{}: not valid JSON: {}", label, parsed.error().message));
  nlohmann::json& j = *parsed;
  // Always throws, so the code after a failed check may rely on the check.
  auto fail = [&](const std::string& field, const std::string& what) {
    throw LoadError(fmt::format("{}: field '{}': {}", label, field, what));
  };
  ProjectSettings p;
  if (!j.is_object()) fail("(root)", "expected an object");
  if (j.contains("physicsStep")) {
    // Steps far below a millisecond make no progress; above a tenth of a second cars tunnel.
    const auto& step = j["physicsStep"];
    // Compared as a double, before narrowing: 0.1 as a float is slightly above 0.1 and would be
    // refused.
    if (!step.is_number() || !(step.get<double>() >= 0.001 && step.get<double>() <= 0.1))
      fail("physicsStep", "expected seconds from 0.001 to 0.1, got " + step.dump());
    p.physicsStep = step.get<float>();
  }
  if (j.contains("layers")) {
    const auto& l = j["layers"];
    if (!l.is_array() || l.empty() || l.size() > kMaxLayers)
      fail("layers", "expected a list of 1 to 32 names");
    // The file's list replaces "Default" rather than extending it; a name's position becomes its
    // layer index.
    p.layers.clear();
    for (const auto& n : l) {
      if (!n.is_string()) fail("layers", "every layer is a name");
      p.layers.push_back(n.get<std::string>());
    }
  }
  auto layerIndex = [&](const nlohmann::json& n) {
    if (n.is_string())
      for (size_t i = 0; i < p.layers.size(); ++i)
        if (p.layers[i] == n.get<std::string>()) return static_cast<int>(i);
    fail("collisions.ignore", "unknown layer " + n.dump());
    return -1;
  };
  if (j.contains("collisions") && j["collisions"].contains("ignore")) {
    for (const auto& pair : j["collisions"]["ignore"]) {
      if (!pair.is_array() || pair.size() != 2)
        fail("collisions.ignore", "expected pairs of layer names");
      int a = layerIndex(pair[0]), b = layerIndex(pair[1]);
      // Both directions are cleared because Collide reads a single bit. With layers Default, Car,
      // Road, the pair Car/Road clears [1][2] and [2][1].
      p.collides[static_cast<size_t>(a)].reset(static_cast<size_t>(b));
      p.collides[static_cast<size_t>(b)].reset(static_cast<size_t>(a));
    }
  }
  if (j.contains("scenes")) {
    if (!j["scenes"].is_array()) fail("scenes", "expected a list of scene names");
    for (const auto& s : j["scenes"]) {
      if (!s.is_string()) fail("scenes", "every scene is a name");
      p.scenes.push_back(s.get<std::string>());
    }
  }
  return p;
}

int Layers::NameToLayer(std::string_view name) {
  const auto& layers = Engine::current().project().layers;
  for (size_t i = 0; i < layers.size(); ++i)
    if (layers[i] == name) return static_cast<int>(i);
  return -1;
}

std::string Layers::LayerToName(int layer) {
  const auto& layers = Engine::current().project().layers;
  if (layer < 0 || layer >= static_cast<int>(layers.size())) return "";
  return layers[static_cast<size_t>(layer)];
}

// Indices up to 31 are valid even without a named layer, and such layers collide.
bool Layers::Collide(int a, int b) {
  if (a < 0 || b < 0 || a >= ProjectSettings::kMaxLayers || b >= ProjectSettings::kMaxLayers)
    return false;
  return Engine::current().project().collides[static_cast<size_t>(a)][static_cast<size_t>(b)];
}

}  // namespace sw
