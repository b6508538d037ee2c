// What a car shows of what happens to it, drawn on top of the rules and never fed back into
// them: a brick it takes pops (swells and settles while it flies onto the stack) with a puff of
// its colour where it lay, a bump throws sparks where the car was hit, and a trail of the car's
// colour follows it while it drives. The effects live on the car template's CarEffects child;
// a car without one shows none of them.
#pragma once

#include "game/core/game_colors.h"
#include "platform/engine/behaviour.h"
#include "platform/math/color.h"
#include "platform/math/vector3.h"
#include "platform/render/particle_system.h"

namespace stackway {

class BaseCar;
class LevelContext;

class CarEffects final : public sw::Behaviour {
 public:
  sw::Ref<sw::ParticleSystem> trail;   // world space, emitting over the distance driven
  sw::Ref<sw::ParticleSystem> puff;    // thrown where a brick is taken
  sw::Ref<sw::ParticleSystem> sparks;  // thrown where the car is bumped

  // `stacked` is the stack's new brick, still where the field brick lay, about to fly up;
  // `colour` is its colour.
  void BrickTaken(sw::Transform& stacked, sw::Color colour);
  void Bumped(sw::Vector3 where);

  void OnCreate() override;
  void OnFrame() override;

  template <class Info>
  static void Describe(Info& t) {
    t.Field("trail", &CarEffects::trail);
    t.Field("puff", &CarEffects::puff);
    t.Field("sparks", &CarEffects::sparks);
  }

 private:
  // The trail takes the colour of its car, which the car picks when it starts.
  void PaintTrail();

  sw::Ref<BaseCar> car_;
  LevelContext* level_ = nullptr;  // the scene's, for the stack's colours
  GameColors painted_ = GameColors::None;
};

// The colour a car of colour `c` stacks its bricks in (white when the level has none).
sw::Color StackColour(const LevelContext& level, GameColors c);

}  // namespace stackway
