// A brick: a cell of a platform's grid, a brick stacked on a car, or a power pickup. Its colour
// says which car may pick it up.
#pragma once

#include "game/core/game_colors.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/object.h"

namespace sw {
class Material;
class MeshRenderer;
}  // namespace sw

namespace stackway {

class Brick final : public sw::Behaviour {
 public:
  GameColors myColor = GameColors::None;
  // The colour share of a brick whose own colour is None: the colour whose reveal produced a
  // power brick, or the colour a brick knocked off a car had.
  GameColors oldColor = GameColors::None;
  // The cell is in use: shown, or reserved for a power brick.
  bool visible = true;
  // A power brick.
  bool effected = false;

  // Picked up: gone from the field until the platform reveals it again.
  void Hide();
  // Knocked off a car: neutral, and greys out.
  void SetNoneColor();

  // Collider and renderer together: a brick is either there to touch and see, or not.
  void ShowParts(bool on);
  bool RendererOn() const;
  // The renderer whose own colour the flash and the grey-out tint (the material stays shared),
  // or nullptr without one or without a material.
  sw::MeshRenderer* TintedRenderer() const;
  // Shows the brick in a shared material, its own colour and colour tweens dropped.
  void UseMaterial(sw::Material* material);

  void OnCreate() override;

  template <class Info>
  static void Describe(Info& t) {
    t.Field("myColor", &Brick::myColor);
    t.Field("oldColor", &Brick::oldColor);
    t.Field("visibilty", &Brick::visible);
    t.Field("effected", &Brick::effected);
  }

 private:
  // Its renderer, looked up once: the bot asks about every brick of the field every frame.
  [[nodiscard]] sw::MeshRenderer* Renderer() const;
  mutable sw::Ref<sw::MeshRenderer> renderer_;
};

}  // namespace stackway
