/*
 * Stores and looks up a material's properties by name, with a separate map for colours, textures
 * and numbers. The getters fall back to a default for an absent name, while the setters overwrite
 * an entry or add it. One name can therefore exist in several maps at once.
 */
#include "platform/render/material.h"

namespace sw {
namespace {

// Returns a pointer into the map so that setters can write through it; nullptr means absent.
template <class V>
V* Find(PropertyMap<V>& map, std::string_view name) {
  auto it = map.find(name);
  return it == map.end() ? nullptr : &it->second;
}
template <class V>
const V* Find(const PropertyMap<V>& map, std::string_view name) {
  auto it = map.find(name);
  return it == map.end() ? nullptr : &it->second;
}

}  // namespace

// Copies field by field, so a field added to the class must be added here too or clones lose it.
std::unique_ptr<Material> Material::Clone() const {
  auto copy = std::make_unique<Material>();
  copy->name(name());
  copy->shader_ = shader_;
  copy->surface_ = surface_;
  copy->colors_ = colors_;
  copy->textures_ = textures_;
  copy->floats_ = floats_;
  return copy;
}

bool Material::HasProperty(std::string_view name) const {
  return Find(colors_, name) || Find(textures_, name) || Find(floats_, name);
}

Color Material::GetColor(std::string_view name) const {
  const Color* c = Find(colors_, name);
  return c ? *c : Color::white();
}

void Material::SetColor(std::string_view name, Color value) {
  if (Color* c = Find(colors_, name)) {
    *c = value;
  } else {
    colors_.emplace(std::string(name), value);
  }
}

// An absent texture and one set to nullptr both read as nullptr; HasProperty tells them apart,
// since SetTexture keeps an entry for nullptr.
Texture* Material::GetTexture(std::string_view name) const {
  const Ref<Texture>* t = Find(textures_, name);
  return t ? t->get() : nullptr;
}

void Material::SetTexture(std::string_view name, Texture* value) {
  if (Ref<Texture>* t = Find(textures_, name)) {
    *t = value;
  } else {
    textures_.emplace(std::string(name), Ref<Texture>(value));
  }
}

float Material::GetFloat(std::string_view name) const {
  const float* f = Find(floats_, name);
  return f ? *f : 0.0f;
}

void Material::SetFloat(std::string_view name, float value) {
  if (float* f = Find(floats_, name)) {
    *f = value;
  } else {
    floats_.emplace(std::string(name), value);
  }
}

}  // namespace sw
