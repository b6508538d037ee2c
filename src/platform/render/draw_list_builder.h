// Turns the scene into a frame's draw list: every visible mesh renderer becomes an instance in
// the batch of its mesh, texture and surface (colours differ per instance, so a renderer's own
// colour or a painted copy of a material still shares its batch), casters go into depth batches per
// mesh, live particles into billboard batches per texture. Renderers outside the camera's view are
// left out. Storage is kept from frame to frame. Objects are drawn at their poses between the
// last two physics steps (step_pose.h) where those were kept.
#pragma once

#include <array>
#include <cstdint>

#include "platform/render/draw_list.h"
#include "platform/render/step_pose.h"

namespace sw {

class Camera;
class Transform;

struct Plane {
  Vector3 normal;  // pointing into the volume
  float offset = 0;
};

class DrawListBuilder {
 public:
  void Build(DrawList& list);

 private:
  void SetView(DrawList& list, const Camera* camera);
  void AddRenderers(DrawList& list);
  void AddParticles(DrawList& list);
  static void Compact(DrawList& list);
  static void SortFarToNear(DrawList& list);
  // The pose to draw `t` at, from its kept step poses.
  [[nodiscard]] Pose Drawn(const Transform& t, const StepPose& kept) const;

  std::array<Plane, 6> frustum_;
  long long lastStep_ = 0;
  float stepFraction_ = 0;
};

}  // namespace sw
