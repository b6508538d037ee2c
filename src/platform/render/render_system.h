// The render room in the frame. Frame: playing animations and particle effects move on by the
// frame's game time (after the frame hooks and tweens). Render: the draw list is rebuilt from
// the scene and handed to the output, if one is attached (the desktop's GL backend); headless
// there is none, and the list is built only when something asks for it. PhysicsStep: with an
// output attached, every visible renderer's and the drawing camera's world pose is kept after
// each step, so frames between steps draw them part way between the last two (step_pose.h);
// headless, where no frame is drawn, nothing is kept.
#pragma once

#include "platform/engine/engine.h"
#include "platform/render/draw_list.h"
#include "platform/render/draw_list_builder.h"
#include "platform/render/render_output.h"

namespace sw {

class RenderSystem final : public System {
 public:
  [[nodiscard]] int order() const override { return SystemOrder::Render; }
  void PhysicsStep(float) override;
  void Frame() override;
  void Render() override;
  void SceneUnloaded() override;

  void output(RenderOutput* o) { output_ = o; }
  // The list of the last rendered frame, and its draw calls (what the GL backend issues for it).
  // Without an output it is built here, on the first call after the frame.
  [[nodiscard]] const DrawList& lastFrame();
  [[nodiscard]] int lastDrawCalls() { return lastFrame().drawCalls(); }
  [[nodiscard]] int lastInstanceCount();

 private:
  DrawList list_;
  bool listStale_ = false;  // a frame was rendered that nothing drew
  DrawListBuilder builder_;
  RenderOutput* output_ = nullptr;
};

// Registers the render room's components (MeshRenderer, Camera, Light, ParticleSystem,
// Animation) and assets (Material, Texture, Mesh, AnimationClip).
void RegisterRenderTypes();

}  // namespace sw
