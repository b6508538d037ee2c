/*
 * Keeps one sky and one ambient light for the whole process, created on first use; Reset assigns
 * fresh Settings, which empties the sky reference and restores the default ambient.
 */
#include "platform/render/render_settings.h"

namespace sw {
namespace {

constexpr Color kDefaultAmbient{0.5f, 0.52f, 0.58f, 1};

struct Settings {
  Ref<Material> skybox;
  Color ambient = kDefaultAmbient;
};

Settings& State() {
  static Settings s;
  return s;
}

}  // namespace

Material* RenderSettings::skybox() {
  return State().skybox.get();
}
void RenderSettings::skybox(Material* m) {
  State().skybox = m;
}
Color RenderSettings::ambientLight() {
  return State().ambient;
}
void RenderSettings::ambientLight(Color c) {
  State().ambient = c;
}
void RenderSettings::Reset() {
  State() = Settings{};
}

}  // namespace sw
