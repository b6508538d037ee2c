/*
 * Keeps two lists in step, the colour each slot shows and the brick lying in it. An offer either
 * leaves a slot untouched or replaces both entries: the old tile sinks and is parked for reuse,
 * while the new brick leaves its parent, glides to the slot and flashes.
 */
#include "game/level/bridge.h"

#include "game/level/brick.h"
#include "game/level/brick_creator.h"
#include "game/level/level_context.h"
#include "game/level/platform.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/render/mesh_renderer.h"
#include "platform/tween/tween.h"

namespace stackway {

namespace {
constexpr sw::Vector3 kTileScale{3.3f, 0.2f, 1};
constexpr float kLayTime = 0.2f;
constexpr float kSinkDepth = 5;
constexpr float kSinkTime = 1;
constexpr float kFlashTime = 0.8f;
}  // namespace

void Bridge::OnCreate() {
  context_ = &sw::SceneService<LevelContext>();
}

void Bridge::OnStart() {
  // A negative capacity counts as zero slots, so an offer for slot 0 already reports the bridge
  // finished.
  colorList.assign(static_cast<size_t>(std::max(capacity, 0)), GameColors::None);
  tiles.assign(colorList.size(), nullptr);
}

bool Bridge::AddWay(Brick& brick, int value, int onPlatformIndex, bool& finished) {
  finished = false;
  // With capacity 25, laying slot 24 sets finished below; slot 25 ends here with true, the brick
  // left as it was.
  if (value >= static_cast<int>(colorList.size())) {
    finished = true;
    return true;
  }
  // Slot counters never go below 0; an offer that did would have nowhere to go.
  if (value < 0) return false;
  GameColors& slot = colorList[value];
  if (slot == brick.myColor) return false;
  // The old tile has to be sent off before its entry in tiles is overwritten below.
  if (slot != GameColors::None && tiles[value]) SinkTile(*tiles[value]);
  slot = brick.myColor;
  LayTile(brick, value);
  tiles[value] = &brick.gameObject();
  if (Platform* platform = context_->PlatformAt(onPlatformIndex))
    platform->GetBrickPos(brick.myColor);
  Flash(brick);
  if (value >= capacity - 1) finished = true;
  return true;
}

void Bridge::SinkTile(sw::GameObject& tile) {
  sw::Transform& t = tile.transform();
  // Sunk, the brick leaves play; the tween dies with the tile if the level goes first.
  sw::Tween::MoveY(t, t.position().y - kSinkDepth, kSinkTime)
      .OnComplete([&tile, context = context_] {
        if (BrickCreator* creator = context->bricks.get()) {
          creator->ParkBrick(tile);
        } else {
          sw::Destroy(&tile);
        }
      });
}

void Bridge::LayTile(Brick& brick, int value) {
  sw::Transform& t = brick.transform();
  t.SetParent(nullptr, true);
  // A brick laid straight after it was taken is still on its way onto the stack.
  sw::Tween::KillAll(brick);
  sw::Tween::KillAll(t);
  // Set after the parent is gone, so local scale is world scale and the carrier's scale cannot
  // distort the tile.
  t.localScale(kTileScale);
  t.rotation(sw::Quaternion::identity());
  sw::Vector3 along = firstPos ? firstPos->forward() : transform().forward();
  sw::Vector3 start = firstPos ? firstPos->position() : transform().position();
  // Slot 0 lies at the start itself, slot 3 at 3.3 units along.
  sw::Tween::Move(t, start + along * (static_cast<float>(value) * kTileSpacing), kLayTime);
}

void Bridge::Flash(Brick& brick) {
  sw::MeshRenderer* renderer = brick.TintedRenderer();
  if (!renderer) return;
  // Read before the white goes on, as the tween fades back to it.
  sw::Color color = renderer->color();
  renderer->color(sw::Color::white());
  sw::Tween::Tint(*renderer, color, kFlashTime);
}

}  // namespace stackway
