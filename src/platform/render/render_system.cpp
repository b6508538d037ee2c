/*
 * Advances animated things, builds the draw list and hands it to the output, and registers the
 * render types. Render and lastFrame share listStale_, which says whether list_ still has to be
 * built for the latest frame.
 */
#include "platform/render/render_system.h"

#include "platform/engine/time.h"
#include "platform/render/animation.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_settings.h"

namespace sw {

namespace {
// A template because it serves both renderers and the camera, needing only transform() and
// stepPose().
template <class Drawn>
void KeepStepPose(Drawn& drawn, long long step) {
  const Transform& t = drawn.transform();
  drawn.stepPose().Record({t.position(), t.rotation()}, step);
}
}  // namespace

void RenderSystem::PhysicsStep(float) {
  if (!output_) return;
  const long long step = Time::physicsSteps();
  for (Renderer* r : Renderer::Visible())
    KeepStepPose(*r, step);
  if (Camera* camera = Camera::Drawing()) KeepStepPose(*camera, step);
}

void RenderSystem::Frame() {
  float dt = Time::deltaTime();
  Animation::AdvanceAll(dt);
  ParticleSystem::SimulateAll(dt);
}

void RenderSystem::Render() {
  // Set before the early return, so a headless frame leaves the list marked for lastFrame.
  listStale_ = !output_;
  if (!output_) return;
  builder_.Build(list_);
  output_->Draw(list_);
}

const DrawList& RenderSystem::lastFrame() {
  // Builds from the scene as it stands at this call; later calls return the same list until the
  // next Render.
  if (listStale_) builder_.Build(list_);
  listStale_ = false;
  return list_;
}

void RenderSystem::SceneUnloaded() {
  RenderSettings::Reset();
}

// Goes through lastFrame, so it may build the list first.
int RenderSystem::lastInstanceCount() {
  size_t n = 0;
  for (const auto& b : lastFrame().batches)
    n += b.instances.size();
  return static_cast<int>(n);
}

void RegisterRenderTypes() {
  RegisterComponent<MeshRenderer>("MeshRenderer");
  RegisterComponent<Camera>("Camera");
  RegisterComponent<Light>("Light");
  RegisterComponent<ParticleSystem>("ParticleSystem");
  RegisterComponent<Animation>("Animation");
  RegisterAsset<Material>("Material");
  RegisterAsset<Texture>("Texture");
  RegisterAsset<Mesh>("Mesh");
  RegisterAsset<AnimationClip>("AnimationClip");
  RegisterMeshLoader();
}

}  // namespace sw
