// Reads JSON objects into name -> value maps (a material's properties by shader name). The
// transparent comparator lets the renderer look names up without building strings.
#pragma once

#include <map>
#include <string>

#include "platform/engine/codecs.h"

namespace sw {

template <class V>
using PropertyMap = std::map<std::string, V, std::less<>>;

template <class V>
struct Codec<PropertyMap<V>> {
  static void Load(PropertyMap<V>& map, const nlohmann::json& j, LoadContext& ctx) {
    if (!j.is_object()) ctx.Fail("expected an object of names, got " + detail::JsonKind(j));
    map.clear();
    for (auto it = j.begin(); it != j.end(); ++it) {
      LoadContext::FieldScope scope(ctx, it.key());
      Codec<V>::Load(map[it.key()], it.value(), ctx);
    }
  }
  static void Remap(PropertyMap<V>& map, const CloneMap& clones) {
    for (auto& [name, value] : map)
      Codec<V>::Remap(value, clones);
  }
};

}  // namespace sw
