/*
 * Switches a brick between its states on the field and on a car by changing its colour fields,
 * collider and renderer. The renderer methods go through one cached lookup, and each tolerates a
 * brick without a renderer.
 */
#include "game/level/brick.h"

#include "platform/engine/game_object.h"
#include "platform/physics/box_collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/tween/tween.h"

namespace stackway {

namespace {
constexpr float kGreyOutTime = 0.4f;
}

void Brick::OnCreate() {
  // oldColor is a described field, so a clone could otherwise start with its original's value.
  oldColor = GameColors::None;
}

void Brick::Hide() {
  ShowParts(false);
  visible = false;
}

void Brick::SetNoneColor() {
  // Saved before myColor is overwritten, so the brick's former colour can still be read.
  oldColor = myColor;
  myColor = GameColors::None;
  if (sw::MeshRenderer* renderer = TintedRenderer())
    sw::Tween::Tint(*renderer, sw::Color::gray(), kGreyOutTime);
}

void Brick::ShowParts(bool on) {
  if (auto* collider = GetComponent<sw::BoxCollider>()) collider->enabled(on);
  if (sw::MeshRenderer* renderer = Renderer()) renderer->enabled(on);
}

bool Brick::RendererOn() const {
  sw::MeshRenderer* renderer = Renderer();
  return renderer && renderer->enabled();
}

sw::MeshRenderer* Brick::Renderer() const {
  // The kept reference is not a described field, so a clone starts without one.
  sw::MeshRenderer* renderer = renderer_.get();
  // A renderer already marked for destruction can still be referenced, so it is looked up again
  // instead of reused.
  if (renderer && !renderer->destroyPending()) return renderer;
  renderer_ = GetComponent<sw::MeshRenderer>();
  return renderer_.get();
}

sw::MeshRenderer* Brick::TintedRenderer() const {
  sw::MeshRenderer* renderer = Renderer();
  return renderer && renderer->sharedMaterial() ? renderer : nullptr;
}

void Brick::UseMaterial(sw::Material* material) {
  sw::MeshRenderer* renderer = Renderer();
  if (!renderer) return;
  // A flash or grey-out still running would paint over the new material's colour.
  sw::Tween::KillAll(*renderer);
  renderer->sharedMaterial(material);
}

}  // namespace stackway
