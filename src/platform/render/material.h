// A material: a shader name and its properties by shader property name — colours ("_BaseColor"),
// textures ("_BaseMap") and numbers. Renderers share material assets; a renderer that is
// painted on its own gets a private copy (Renderer::material()).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/engine/reflection.h"
#include "platform/engine/resources.h"
#include "platform/math/color.h"
#include "platform/render/property_map_codec.h"
#include "platform/render/texture.h"

namespace sw {

// Opaque surfaces ignore alpha; transparent ones blend and are drawn far to near.
enum class MaterialSurface { Opaque, Transparent };

template <>
struct EnumNames<MaterialSurface> {
  static constexpr std::pair<const char*, MaterialSurface> values[] = {
      {"Opaque", MaterialSurface::Opaque}, {"Transparent", MaterialSurface::Transparent}};
};

class Material final : public Asset {
 public:
  static constexpr std::string_view kBaseColor = "_BaseColor";
  static constexpr std::string_view kBaseMap = "_BaseMap";

  // A copy with the same shader and properties and a new identity.
  [[nodiscard]] std::unique_ptr<Material> Clone() const;

  [[nodiscard]] const std::string& shader() const { return shader_; }
  [[nodiscard]] MaterialSurface surface() const { return surface_; }
  void surface(MaterialSurface s) { surface_ = s; }

  [[nodiscard]] bool HasProperty(std::string_view name) const;
  // Absent colours read white (the neutral tint), absent numbers 0, absent textures nullptr.
  [[nodiscard]] Color GetColor(std::string_view name) const;
  void SetColor(std::string_view name, Color value);
  [[nodiscard]] Texture* GetTexture(std::string_view name) const;
  void SetTexture(std::string_view name, Texture* value);
  [[nodiscard]] float GetFloat(std::string_view name) const;
  void SetFloat(std::string_view name, float value);

  [[nodiscard]] Color color() const { return GetColor(kBaseColor); }
  void color(Color value) { SetColor(kBaseColor, value); }
  [[nodiscard]] Texture* mainTexture() const { return GetTexture(kBaseMap); }
  void mainTexture(Texture* value) { SetTexture(kBaseMap, value); }

  template <class Info>
  static void Describe(Info& t) {
    t.Field("shader", &Material::shader_);
    t.Field("surface", &Material::surface_);
    t.Field("colors", &Material::colors_);
    t.Field("textures", &Material::textures_);
    t.Field("floats", &Material::floats_);
  }

 private:
  std::string shader_ = "Lit";
  MaterialSurface surface_ = MaterialSurface::Opaque;
  PropertyMap<Color> colors_;
  PropertyMap<Ref<Texture>> textures_;
  PropertyMap<float> floats_;
};

}  // namespace sw
