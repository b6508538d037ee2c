// Tweens: values that move from where they are to an end value over a duration of game time,
// eased (out-quad unless set otherwise). A Tween is a small handle to a pooled record; its
// setters chain and do nothing once the tween has ended:
//
//   Tween::MoveZ(transform, 5, 1.0f).SetLoops(-1, LoopType::Yoyo).OnComplete([this] { ... });
//
// A tween reads its start value at its first update (the next update of its mode after it was
// made) and lands exactly on its end value. A tween of an object ends quietly, without callbacks,
// once the object is destroyed; a value tween does the same for the object given to SetTarget.
// Callbacks and value getters/setters are stored inline: a callback's captures may take
// kInlineCaptureBytes, a getter's and setter's together kPayloadBytes less two values.
#pragma once

#include <cstdint>
#include <string_view>
#include <type_traits>

#include "platform/math/color.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"
#include "platform/tween/ease.h"
#include "platform/tween/target_plugs.h"
#include "platform/tween/tween_engine.h"
#include "platform/tween/tween_plug.h"

namespace sw {

class Transform;

class Tween {
 public:
  Tween() = default;

  // A value with a getter and a setter (float or int; ints are rounded to the nearest).
  template <class Getter, class Setter, class V = std::decay_t<std::invoke_result_t<const Getter&>>>
  static Tween To(Getter get, Setter set, std::type_identity_t<V> end, float duration) {
    return Start<detail::ValuePlug<Getter, Setter>>(nullptr, {get, set}, end, duration);
  }
  // Any plugged value of an object (see tween_plug.h).
  template <TweenPlug P>
  static Tween Animate(typename P::Target& target, const P& plug, typename P::Value end,
                       float duration) {
    return Start<P>(&target, plug, end, duration);
  }

  // Tweens of a posed object (a transform or a physics body): world position, one axis of it,
  // rotation to Euler angles (along the shorter arc), and turning to face a point as seen from
  // where the object stands when the tween starts.
  template <PosedTarget T>
  static Tween Move(T& target, Vector3 end, float duration) {
    return Animate(target, plug::Position<T>{}, end, duration);
  }
  template <PosedTarget T>
  static Tween MoveX(T& target, float end, float duration) {
    return Animate(target, plug::Axis<plug::Position<T>>{0}, end, duration);
  }
  template <PosedTarget T>
  static Tween MoveY(T& target, float end, float duration) {
    return Animate(target, plug::Axis<plug::Position<T>>{1}, end, duration);
  }
  template <PosedTarget T>
  static Tween MoveZ(T& target, float end, float duration) {
    return Animate(target, plug::Axis<plug::Position<T>>{2}, end, duration);
  }
  template <PosedTarget T>
  static Tween Rotate(T& target, Vector3 eulerAngles, float duration) {
    return Animate(target, plug::Rotation<T>{}, Quaternion::Euler(eulerAngles), duration);
  }
  template <PosedTarget T>
  static Tween LookAt(T& target, Vector3 point, float duration, Vector3 up = Vector3::up()) {
    return Animate(target, plug::LookAt<T>{point, up}, Quaternion::identity(), duration);
  }

  // Transform tweens in the parent's space: local position, one axis of it, local rotation to
  // Euler angles, local scale.
  static Tween LocalMove(Transform& t, Vector3 end, float duration);
  static Tween LocalMoveX(Transform& t, float end, float duration);
  static Tween LocalMoveY(Transform& t, float end, float duration);
  static Tween LocalMoveZ(Transform& t, float end, float duration);
  static Tween LocalRotate(Transform& t, Vector3 eulerAngles, float duration);
  static Tween Scale(Transform& t, Vector3 end, float duration);
  static Tween Scale(Transform& t, float end, float duration);

  // A material's colour property by name (e.g. "_BaseColor").
  template <ColorPropertyTarget T>
  static Tween MaterialColor(T& material, std::string_view property, sw::Color end,
                             float duration) {
    return Animate(material, plug::ColorProperty<T>{InternProperty(property)}, end, duration);
  }
  // The colour of a tinted object (a renderer's own colour, a UI image).
  template <TintedTarget T>
  static Tween Tint(T& target, sw::Color end, float duration) {
    return Animate(target, plug::Tint<T>{}, end, duration);
  }
  // The alpha of a tinted object, its colour otherwise kept.
  template <TintedTarget T>
  static Tween Fade(T& target, float alpha, float duration) {
    return Animate(target, plug::Alpha<T>{}, alpha, duration);
  }

  Tween OnComplete(TweenCallback callback) const;
  // After every update, the completing one included.
  Tween OnUpdate(TweenCallback callback) const;
  Tween SetEase(Ease ease) const;
  // `count` loops in all (1 by default), or -1 for endless; a yo-yo's even loops run back.
  // Throws std::invalid_argument for a count of 0 or below -1.
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
  Tween SetUpdate(UpdateMode mode) const;
  // Links a value tween to `owner`: KillAll(owner) kills it, and it ends quietly once `owner`
  // is destroyed. Throws std::logic_error on a tween that already has a target.
  Tween SetTarget(Object& owner) const;

  // Ends the tween where it stands, without callbacks.
  void Kill() const;
  // Neither completed nor killed.
  [[nodiscard]] bool active() const { return record() != nullptr; }

  // Ends every tween of `target` (or linked to it) without completing it; returns the count.
  // Without a TweenEngine there is nothing to end.
  static int KillAll(const Object& target) {
    return TweenEngine::exists() ? TweenEngine::current().KillAll(target) : 0;
  }

 private:
  Tween(TweenEngine* engine, uint32_t slot, uint32_t generation)
      : engine_(engine), slot_(slot), generation_(generation) {}

  template <TweenPlug P>
  static Tween Start(Object* target, const P& plug, typename P::Value end, float duration) {
    using State = detail::PlugState<P>;
    static_assert(sizeof(State) <= kPayloadBytes,
                  "tween plug too large: capture a pointer to a struct instead of the values");
    TweenEngine& engine = TweenEngine::current();
    TweenRecord& record = engine.Start(target, duration, detail::kTweenKind<P>);
    ::new (static_cast<void*>(record.payload)) State{end, end, plug};
    return Tween(&engine, record.slot, record.generation);
  }
  [[nodiscard]] TweenRecord* record() const {
    return engine_ ? engine_->Find(slot_, generation_) : nullptr;
  }

  TweenEngine* engine_ = nullptr;
  uint32_t slot_ = 0;
  uint32_t generation_ = 0;
};

}  // namespace sw
