// The render room in the frame. Frame: playing animations and particle effects move on by the
// frame's game time (after the frame hooks and tweens). Render: the draw list is rebuilt from
// the scene and handed to the output, if one is attached (the desktop's GL backend); headless
// there is none and the list is only counted.
#pragma once

#include <vector>

#include "platform/engine/engine.h"
#include "platform/render/draw_list.h"
#include "platform/render/draw_list_builder.h"
#include "platform/render/render_output.h"

namespace sw {

class Animation;
class ParticleSystem;

class RenderSystem final : public System {
 public:
  [[nodiscard]] int order() const override { return SystemOrder::Render; }
  void Frame() override;
  void Render() override;
  void SceneUnloaded() override;

  void output(RenderOutput* o) { output_ = o; }
  // The list the last Render built, and its draw calls (what the GL backend issues for it).
  [[nodiscard]] const DrawList& lastFrame() const { return list_; }
  [[nodiscard]] int lastDrawCalls() const { return list_.drawCalls(); }
  [[nodiscard]] int lastInstanceCount() const;

 private:
  DrawList list_;
  DrawListBuilder builder_;
  RenderOutput* output_ = nullptr;
  // Copies of the active lists: an animation event may switch things on or off mid-walk.
  std::vector<Animation*> animations_;
  std::vector<ParticleSystem*> particles_;
};

// Registers the render room's components (MeshRenderer, Camera, Light, ParticleSystem,
// Animation) and assets (Material, Texture, Mesh, AnimationClip).
void RegisterRenderTypes();

}  // namespace sw
