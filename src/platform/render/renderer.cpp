#include "platform/render/renderer.h"

#include <algorithm>

namespace sw {
namespace {

std::vector<Renderer*>& VisibleList() {
  static std::vector<Renderer*> list;
  return list;
}

// Every renderer holds room in the visible list from its making, so showing one in play (a
// revealed cell) never allocates.
size_t& Renderers() {
  static size_t count = 0;
  return count;
}

}  // namespace

Renderer::Renderer() {
  auto& list = VisibleList();
  size_t count = ++Renderers();
  if (count > list.capacity()) list.reserve(std::max(count, 2 * list.capacity()));
}

Renderer::~Renderer() {
  Leave();
  --Renderers();
}

const std::vector<Renderer*>& Renderer::Visible() {
  return VisibleList();
}

void Renderer::OnEnabled() {
  if (visibleIndex_ != SIZE_MAX) return;
  visibleIndex_ = VisibleList().size();
  VisibleList().push_back(this);
}

void Renderer::OnDisabled() {
  Leave();
}

void Renderer::Leave() {
  if (visibleIndex_ == SIZE_MAX) return;
  // Swap-remove keeps switching thousands of bricks on and off cheap.
  auto& list = VisibleList();
  list[visibleIndex_] = list.back();
  list[visibleIndex_]->visibleIndex_ = visibleIndex_;
  list.pop_back();
  visibleIndex_ = SIZE_MAX;
}

Material* Renderer::material() {
  return materials_.empty() ? nullptr : OwnCopy(0);
}

Material* Renderer::sharedMaterial() const {
  return materials_.empty() ? nullptr : materials_[0].get();
}

void Renderer::sharedMaterial(Material* m) {
  if (materials_.empty()) materials_.resize(1);
  ForgetCopyAt(0);
  materials_[0] = m;
  ownColor_.reset();
}

std::vector<Material*> Renderer::materials() {
  std::vector<Material*> out;
  for (size_t i = 0; i < materials_.size(); ++i)
    out.push_back(OwnCopy(i));
  return out;
}

void Renderer::sharedMaterials(std::vector<Ref<Material>> list) {
  for (size_t i = 0; i < materials_.size(); ++i)
    ForgetCopyAt(i);
  materials_.assign(list.begin(), list.end());
  ownColor_.reset();
}

Color Renderer::color() const {
  if (ownColor_) return *ownColor_;
  const Material* m = sharedMaterial();
  return m ? m->color() : Color::white();
}

Material* Renderer::OwnCopy(size_t slot) {
  Material* current = materials_[slot].get();
  if (!current) return nullptr;
  for (const auto& c : copies_)
    if (c.get() == current) return current;  // already ours
  copies_.push_back(current->Clone());
  materials_[slot] = copies_.back().get();
  return copies_.back().get();
}

// A copy that no slot uses any more is freed; references to it (a running colour tween) then
// test empty.
void Renderer::ForgetCopyAt(size_t slot) {
  Material* current = materials_[slot].get();
  materials_[slot].reset();
  bool stillUsed = std::any_of(materials_.begin(), materials_.end(),
                               [&](const Ref<Material>& m) { return m.get() == current; });
  if (!stillUsed)
    std::erase_if(copies_, [&](const std::unique_ptr<Material>& c) { return c.get() == current; });
}

}  // namespace sw
