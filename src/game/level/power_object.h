// A power pickup: a special brick that pulses in size until the first car that touches it takes
// its power (an aura effect on the car for the effect's lifetime).
#pragma once

#include <cstdint>
#include <utility>

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/reflection.h"
#include "platform/math/vector3.h"

namespace stackway {

enum class PowerType : std::int32_t { Destroy = 0, NonDestroy = 1 };

class PowerObject final : public sw::Behaviour {
 public:
  sw::Vector3 scaleMax;
  sw::Vector3 scaleMin;
  // Seconds for each half of the pulse.
  float time = 0;
  PowerType type = PowerType::Destroy;
  // The aura attached to the car that takes the power.
  sw::Ref<sw::GameObject> ParticleObject;

  // `transform` is the car that touched the pickup: it gets the power and the pickup goes.
  void UsePower(sw::Transform& car);

  void OnStart() override;

  template <class Info>
  static void Describe(Info& t) {
    t.Field("scaleMax", &PowerObject::scaleMax);
    t.Field("scaleMin", &PowerObject::scaleMin);
    t.Field("time", &PowerObject::time);
    t.Field("type", &PowerObject::type);
    t.Field("ParticleObject", &PowerObject::ParticleObject);
  }

 private:
  void Grow();
  void Shrink();
};

}  // namespace stackway

template <>
struct sw::EnumNames<stackway::PowerType> {
  static constexpr std::pair<const char*, stackway::PowerType> values[] = {
      {"Destroy", stackway::PowerType::Destroy}, {"NonDestroy", stackway::PowerType::NonDestroy}};
};
