/*
 * Keeps the enabled lights in one shared list, which they leave when disabled or destroyed; the
 * front entry lights the scene.
 */
#include "platform/render/light.h"

#include "platform/render/active_list.h"

namespace sw {
namespace {

ActiveList<Light>& Lights() {
  static ActiveList<Light> list;
  return list;
}

}  // namespace

Light* Light::Active() {
  return Lights().items().empty() ? nullptr : Lights().items().front();
}
void Light::OnEnabled() {
  Lights().Add(this);
}
void Light::OnDisabled() {
  Lights().Remove(this);
}
Light::~Light() {
  Lights().Remove(this);
}

}  // namespace sw
