// The scene's directional light: it shines along its object's forward axis. The renderer uses
// the first active one; without one the scene is lit by the ambient light alone.
#pragma once

#include <utility>

#include "platform/engine/component.h"
#include "platform/engine/reflection.h"
#include "platform/math/color.h"

namespace sw {

// Soft: filtered shadow-map shadows under cars, bricks and everything that casts.
enum class LightShadows { None, Soft };

template <>
struct EnumNames<LightShadows> {
  static constexpr std::pair<const char*, LightShadows> values[] = {{"None", LightShadows::None},
                                                                    {"Soft", LightShadows::Soft}};
};

class Light final : public Component {
 public:
  static Light* Active();

  [[nodiscard]] Color color() const { return color_; }
  void color(Color c) { color_ = c; }
  [[nodiscard]] float intensity() const { return intensity_; }
  void intensity(float v) { intensity_ = v; }
  [[nodiscard]] LightShadows shadows() const { return shadows_; }
  void shadows(LightShadows s) { shadows_ = s; }
  [[nodiscard]] float shadowStrength() const { return shadowStrength_; }

  void OnEnabled() override;
  void OnDisabled() override;
  ~Light() override;

  template <class Info>
  static void Describe(Info& t) {
    t.Field("color", &Light::color_);
    t.Field("intensity", &Light::intensity_);
    t.Field("shadows", &Light::shadows_);
    t.Field("shadowStrength", &Light::shadowStrength_);
  }

 private:
  Color color_ = Color::white();
  float intensity_ = 0.6f;
  LightShadows shadows_ = LightShadows::Soft;
  float shadowStrength_ = 0.7f;
};

}  // namespace sw
