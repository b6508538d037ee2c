// What draws a scene object: its materials (shared assets, or the renderer's own copies once
// the game paints this one renderer), its own colour if it has one, and whether it casts and
// receives shadows. Switching the component off (enabled(false)) hides the object.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/recycled_memory.h"
#include "platform/render/material.h"
#include "platform/render/step_pose.h"

namespace sw {

class Renderer : public Component {
 public:
  Renderer();
  ~Renderer() override;

  // The first material as this renderer's own copy, made on first use, so painting it leaves
  // every other renderer of the shared material alone. nullptr without a material.
  Material* material();
  // Makes `m` the first material (shared, not copied).
  void material(Material* m) { sharedMaterial(m); }
  [[nodiscard]] Material* sharedMaterial() const;
  void sharedMaterial(Material* m);
  // Every slot as this renderer's own copy.
  std::vector<Material*> materials();
  [[nodiscard]] const recycled::Vector<Ref<Material>>& sharedMaterials() const {
    return materials_;
  }
  void sharedMaterials(std::vector<Ref<Material>> list);

  // The colour this renderer draws with, over its first material's "_BaseColor". Kept here
  // rather than in a copy of the material, so tinting one of many renderers that share it (a
  // flash, a grey-out) allocates nothing and leaves the others alone. Until one is set it reads
  // the material's colour (white without one); a new first material drops it.
  [[nodiscard]] Color color() const;
  void color(Color c) { ownColor_ = c; }

  [[nodiscard]] bool castShadows() const { return castShadows_; }
  void castShadows(bool v) { castShadows_ = v; }
  [[nodiscard]] bool receiveShadows() const { return receiveShadows_; }
  void receiveShadows(bool v) { receiveShadows_ = v; }

  void OnEnabled() override;
  void OnDisabled() override;

  // The renderers that are enabled on active objects, in the order they were switched on.
  static const std::vector<Renderer*>& Visible();

  // Where the drawing puts this renderer between physics steps (render_system.h).
  [[nodiscard]] StepPose& stepPose() { return stepPose_; }
  [[nodiscard]] const StepPose& stepPose() const { return stepPose_; }

  template <class Info>
  static void Describe(Info& t) {
    t.Field("materials", &Renderer::materials_);
    t.Field("castShadows", &Renderer::castShadows_);
    t.Field("receiveShadows", &Renderer::receiveShadows_);
  }

 private:
  Material* OwnCopy(size_t slot);
  void Leave();
  void ForgetCopyAt(size_t slot);

  recycled::Vector<Ref<Material>> materials_;      // recycled: renderers are cloned in play
  std::vector<std::unique_ptr<Material>> copies_;  // the private copies this renderer made
  std::optional<Color> ownColor_;
  bool castShadows_ = true;
  bool receiveShadows_ = true;
  size_t visibleIndex_ = SIZE_MAX;
  StepPose stepPose_;
};

}  // namespace sw
