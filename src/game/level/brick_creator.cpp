#include "game/level/brick_creator.h"

#include <algorithm>

#include "game/level/brick.h"
#include "game/level/bridge.h"
#include "game/level/level_context.h"
#include "game/level/level_manager.h"
#include "game/level/platform.h"
#include "platform/engine/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/render/mesh_renderer.h"
#include "platform/tween/tween.h"

namespace stackway {
namespace {

// Bricks falling at once that the physics sets room aside for (level 22's bot run met 53).
constexpr int kFallingAtOnce = 64;

// Gives a parked brick back the state a new clone of `original` starts in.
void LikeNew(sw::GameObject& brick, const sw::GameObject& original, sw::Transform& parent) {
  sw::Transform& t = brick.transform();
  const sw::Transform& o = original.transform();
  t.SetParent(&parent, false);
  t.localPosition(o.localPosition());
  t.localRotation(o.localRotation());
  t.localScale(o.localScale());
  Brick* b = brick.GetComponent<Brick>();
  const Brick* ob = original.GetComponent<Brick>();
  if (b && ob) {
    b->myColor = ob->myColor;
    b->oldColor = GameColors::None;
    b->visible = ob->visible;
    b->effected = ob->effected;
  }
  auto* renderer = brick.GetComponent<sw::MeshRenderer>();
  const auto* originalRenderer = original.GetComponent<sw::MeshRenderer>();
  if (renderer && originalRenderer) {
    if (b) b->UseMaterial(originalRenderer->sharedMaterial());
    renderer->enabled(originalRenderer->enabled());
  }
  auto* box = brick.GetComponent<sw::BoxCollider>();
  const auto* originalBox = original.GetComponent<sw::BoxCollider>();
  if (box && originalBox) box->enabled(originalBox->enabled());
}

}  // namespace

// The bricks a level's play takes: each tile laid keeps its brick, and about as many again are
// carried or knocked off on the way (a fallen brick that is taken is not seen again).
void BrickCreator::OnCreate() {
  context_ = &sw::SceneService<LevelContext>();
  context_->bricks = this;
}

int BrickCreator::BricksTheLevelTakes() const {
  int tiles = 0;
  if (const LevelManager* level = context_->level.get())
    for (const auto& platform : level->platforms)
      for (int i = 0; platform && i < static_cast<int>(platform->bridges.size()); ++i)
        if (const Bridge* bridge = platform->BridgeAt(i)) tiles += std::max(bridge->capacity, 0);
  return 2 * tiles;
}

sw::GameObject* BrickCreator::TakeBrick(sw::Transform& parent) {
  if (!brickObject) return nullptr;
  while (!parked_.empty() && !parked_.back())
    parked_.pop_back();
  if (parked_.empty() && !stocked_) {
    // Once per level, at the first pick-up: the later ones take parked bricks.
    stocked_ = true;
    for (int i = BricksTheLevelTakes(); i > 0; --i)
      ParkBrick(*sw::Instantiate(*brickObject, &transform()));
    // Any stacked brick may be knocked loose onto the loose list, and is a body of its own for
    // the half second it falls (room for a few stacks falling at once: about 1 MB).
    sw::PhysicsWorld::Get().ReserveBodies(std::min(BricksTheLevelTakes(), kFallingAtOnce));
    context_->looseBricks.reserve(context_->looseBricks.size() + BricksTheLevelTakes());
  }
  if (parked_.empty()) return sw::Instantiate(*brickObject, &parent);
  sw::GameObject& brick = *parked_.back();
  parked_.pop_back();
  LikeNew(brick, *brickObject, parent);
  brick.SetActive(true);
  return &brick;
}

void BrickCreator::ParkBrick(sw::GameObject& brick) {
  sw::Transform& t = brick.transform();
  sw::Tween::KillAll(t);
  if (Brick* b = brick.GetComponent<Brick>()) sw::Tween::KillAll(*b);
  brick.SetActive(false);
  t.SetParent(&transform(), false);
  parked_.emplace_back(&brick);
}

}  // namespace stackway
