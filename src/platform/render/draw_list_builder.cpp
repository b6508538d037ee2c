/*
 * Fills a reused draw list for one frame. Build takes the physics step and fraction, SetView sets
 * the camera, frustum and light, and then AddRenderers and AddParticles gather instances into
 * batches for Compact and SortFarToNear to put in order. The sequence matters: AddRenderers culls
 * with the frustum and reads the shadow flag set by SetView, and sorting needs empty batches gone
 * and opaque ones in front. Without a camera nothing is added, so the list ends up with no
 * batches.
 */
#include "platform/render/draw_list_builder.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_settings.h"
#include "platform/render/shadow_projection.h"

namespace sw {
namespace {

// The shadow map covers a box this far ahead of the camera and this wide: the stretch of
// platform around the followed car.
constexpr float kShadowFocusDistance = 16;
constexpr float kShadowRadius = 28;

// True when a sphere may be inside the view volume.
bool SphereVisible(const std::array<Plane, 6>& frustum, Vector3 c, float r) {
  // The normals have length 1 and point inwards, so the sum is the centre's signed distance from
  // the plane. At -3, a sphere of radius 2 is wholly outside while one of radius 4 still reaches
  // in. Near a corner a sphere can pass all six tests from outside, which only costs an extra
  // instance.
  for (const Plane& p : frustum)
    if (Vector3::Dot(p.normal, c) + p.offset < -r) return false;
  return true;
}

float ViewDepth(const Matrix4& view, Vector3 p) {
  // The camera looks along +z, so a larger value is farther away.
  return view.MultiplyPoint(p).z;
}

}  // namespace

void DrawListBuilder::Build(DrawList& list) {
  // Read once per build, so the camera and the objects are posed at the same moment between steps.
  lastStep_ = Time::physicsSteps();
  stepFraction_ = Time::stepFraction();
  // Only the contents are cleared: a batch that is filled again this frame keeps its key and its
  // vector's capacity.
  for (auto& b : list.batches)
    b.instances.clear();
  for (auto& b : list.shadowBatches)
    b.models.clear();
  for (auto& b : list.particles)
    b.billboards.clear();
  const Camera* camera = Camera::Drawing();
  SetView(list, camera);
  if (camera) {
    AddRenderers(list);
    AddParticles(list);
  }
  Compact(list);
  SortFarToNear(list);
}

Pose DrawListBuilder::Drawn(const Transform& t, const StepPose& kept) const {
  return kept.At({t.position(), t.rotation()}, lastStep_, stepFraction_);
}

void DrawListBuilder::SetView(DrawList& list, const Camera* camera) {
  list.viewportWidth = Screen::width();
  list.viewportHeight = Screen::height();
  list.sky.enabled = false;
  list.light = {};
  if (!camera) return;
  const Pose eye = Drawn(camera->transform(), camera->stepPose());
  list.view = Matrix4::RigidInverse(eye.position, eye.rotation);
  list.projection = camera->projectionMatrix();
  list.cameraPosition = eye.position;
  list.clearColor = camera->backgroundColor();
  // The six planes of the view volume, from the rows of the view-projection matrix.
  Matrix4 vp = list.projection * list.view;
  // Each row gives two planes: i = 0 adds row 0 to row 3 (w + x >= 0) and i = 1 subtracts it (w -
  // x >= 0). Planes 2 and 3 do the same with y, 4 and 5 with z.
  for (int i = 0; i < 6; ++i) {
    int row = i / 2;
    float sign = i % 2 ? -1.0f : 1.0f;
    Vector3 n{vp.at(3, 0) + sign * vp.at(row, 0), vp.at(3, 1) + sign * vp.at(row, 1),
              vp.at(3, 2) + sign * vp.at(row, 2)};
    // Dividing by the normal's length turns the offset into a distance that can be compared with a
    // radius; the floor avoids dividing by zero.
    float length = std::max(n.magnitude(), 1e-12f);
    frustum_[i] = {n / length, (vp.at(3, 3) + sign * vp.at(row, 3)) / length};
  }
  if (Material* sky = RenderSettings::skybox();
      sky && camera->clearFlags() == CameraClearFlags::Skybox) {
    list.sky = {true, sky->GetColor(RenderSettings::kTopColor),
                sky->GetColor(RenderSettings::kHorizonColor),
                sky->GetColor(RenderSettings::kBottomColor)};
  }
  DirectionalLight& light = list.light;
  light.ambient = RenderSettings::ambientLight();
  Light* sun = Light::Active();
  if (!sun) {
    light.intensity = 0;  // ambient only
    return;
  }
  light.direction = sun->transform().forward();
  light.color = sun->color();
  light.intensity = sun->intensity();
  light.shadows = sun->shadows() != LightShadows::None;
  light.shadowStrength = sun->shadowStrength();
  Vector3 focus = list.cameraPosition + eye.rotation * Vector3::forward() * kShadowFocusDistance;
  light.shadowViewProjection = ShadowViewProjection(light.direction, focus, kShadowRadius);
}

void DrawListBuilder::AddRenderers(DrawList& list) {
  // Batches are few (a level stays under 30 draw calls), so a linear search finds them fastest.
  DrawBatch* last = nullptr;
  for (Renderer* r : Renderer::Visible()) {
    auto* mr = ComponentCast<MeshRenderer>(r);
    if (!mr) continue;
    const MeshData& mesh = mr->meshData();
    if (mesh.indices.empty()) continue;
    Transform& t = mr->transform();
    const Pose drawn = Drawn(t, mr->stepPose());
    Vector3 position = drawn.position, scale = t.lossyScale();
    Matrix4 model = Matrix4::TRS(position, drawn.rotation, scale);
    uint64_t meshKey = mr->meshKey();
    Material* m = mr->sharedMaterial();
    bool transparent = m && m->surface() == MaterialSurface::Transparent;
    // Casters are taken before the view test, because an object outside the view can still throw a
    // shadow into it.
    if (mr->castShadows() && !transparent && list.light.shadows) {
      auto it = std::find_if(list.shadowBatches.begin(), list.shadowBatches.end(),
                             [&](const ShadowBatch& b) { return b.meshKey == meshKey; });
      if (it == list.shadowBatches.end())
        it = list.shadowBatches.insert(it, ShadowBatch{&mesh, meshKey, {}});
      it->models.push_back(model);
    }
    // The mesh radius is in the object's own units, so the largest axis scales it, and fabs covers
    // mirrored scales. A box scaled by (1, -3, 2) gets 0.8661 * 3, about 2.6.
    float radius = mr->boundingRadius() *
                   std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    if (!SphereVisible(frustum_, position, radius)) continue;
    Texture* texture = m ? m->mainTexture() : nullptr;
    BlendMode blend = transparent ? BlendMode::Transparent : BlendMode::Opaque;
    bool lit = !m || m->shader() != "Unlit";
    auto matches = [&](const DrawBatch& b) {
      return b.meshKey == meshKey && b.texture == texture && b.blend == blend && b.lit == lit &&
             b.receiveShadows == mr->receiveShadows();
    };
    // Trying the previous batch first saves a search in a run of matching renderers. An insert may
    // move the vector's storage, so last is taken again from the iterator.
    if (!last || !matches(*last)) {
      auto it = std::find_if(list.batches.begin(), list.batches.end(), matches);
      if (it == list.batches.end()) {
        DrawBatch b;
        b.meshKey = meshKey;
        b.texture = texture;
        b.blend = blend;
        b.lit = lit;
        b.receiveShadows = mr->receiveShadows();
        it = list.batches.insert(it, std::move(b));
      }
      last = &*it;
    }
    last->mesh = &mesh;
    last->instances.push_back({model, mr->color()});
  }
}

void DrawListBuilder::AddParticles(DrawList& list) {
  for (ParticleSystem* ps : ParticleSystem::Active()) {
    if (ps->particleCount() == 0) continue;
    Texture* texture = ps->material() ? ps->material()->mainTexture() : nullptr;
    auto it = std::find_if(list.particles.begin(), list.particles.end(),
                           [&](const BillboardBatch& b) { return b.texture == texture; });
    if (it == list.particles.end()) it = list.particles.insert(it, BillboardBatch{texture, {}});
    ps->AppendBillboards(it->billboards);
  }
}

// Drops batches that got nothing this frame; opaque batches come first, in a stable order.
void DrawListBuilder::Compact(DrawList& list) {
  // Must come before sorting, which reads the front instance of each transparent batch.
  std::erase_if(list.batches, [](const DrawBatch& b) { return b.instances.empty(); });
  std::erase_if(list.shadowBatches, [](const ShadowBatch& b) { return b.models.empty(); });
  std::erase_if(list.particles, [](const BillboardBatch& b) { return b.billboards.empty(); });
  // SortFarToNear treats everything from the first transparent batch onwards as transparent, so no
  // opaque batch may follow one.
  std::stable_partition(list.batches.begin(), list.batches.end(),
                        [](const DrawBatch& b) { return b.blend == BlendMode::Opaque; });
}

// Blended things draw far to near so nearer ones cover farther ones.
void DrawListBuilder::SortFarToNear(DrawList& list) {
  const Matrix4& view = list.view;
  auto farther = [&](Vector3 a, Vector3 b) { return ViewDepth(view, a) > ViewDepth(view, b); };
  auto origin = [](const MeshInstance& i) {
    return Vector3{i.model.at(0, 3), i.model.at(1, 3), i.model.at(2, 3)};
  };
  auto firstTransparent =
      std::find_if(list.batches.begin(), list.batches.end(),
                   [](const DrawBatch& b) { return b.blend == BlendMode::Transparent; });
  // Instances are sorted first so that front() is each batch's farthest one when the batches are
  // sorted below. A batch is one draw call and moves as a whole: with instances at depths 30 and 5
  // it goes before a batch whose farthest is at 20.
  for (auto it = firstTransparent; it != list.batches.end(); ++it)
    std::sort(it->instances.begin(), it->instances.end(),
              [&](const MeshInstance& a, const MeshInstance& b) {
                return farther(origin(a), origin(b));
              });
  std::sort(firstTransparent, list.batches.end(), [&](const DrawBatch& a, const DrawBatch& b) {
    return farther(origin(a.instances.front()), origin(b.instances.front()));
  });
  for (auto& batch : list.particles)
    std::sort(
        batch.billboards.begin(), batch.billboards.end(),
        [&](const Billboard& a, const Billboard& b) { return farther(a.position, b.position); });
}

}  // namespace sw
