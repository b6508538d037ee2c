#include "game/bot/level_driver.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "game/cars/car.h"
#include "game/level/brick.h"
#include "game/level/bridge.h"
#include "game/level/level_context.h"
#include "game/level/level_manager.h"
#include "game/level/platform.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/input/input.h"
#include "platform/math/functions.h"
#include "platform/math/vector2.h"
#include "platform/physics/box_collider.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/joystick.h"

namespace stackway {
namespace {

// Bricks carried before heading for the bridge (more slows the car down).
constexpr int kLoadBeforeBridge = 12;
// How much a brick behind the car weighs against one as far ahead (for the human bot).
constexpr float kTurnCost = 1.0f;
// How far in front of the bridge the car lines up before driving on.
constexpr float kLineUpDistance = 4.0f;
// Within this of the platform's middle the human bot has looked round the whole field.
constexpr float kLookAroundDistance = 6.0f;
// How far beside the bridge's middle the human bot drives straight on (the mouth guides it in).
constexpr float kHumanLineUpSlack = 1.5f;
// A car that has not got this far from where it stood for two seconds is stuck.
constexpr float kStuckDistance = 0.5f;

// Width over height of the interface's reference screen (the stick's canvas's), else this one's.
float ReferenceAspect() {
  const sw::Joystick* stick = sw::Joystick::instance();
  const sw::Canvas* canvas =
      stick ? stick->gameObject().GetComponentInParent<sw::Canvas>() : nullptr;
  if (canvas && canvas->referenceResolution.x > 0 && canvas->referenceResolution.y > 0)
    return canvas->referenceResolution.x / canvas->referenceResolution.y;
  return sw::Camera::main() ? sw::Camera::main()->aspect() : 1.0f;
}

void Touch(sw::TouchEvent::Kind kind, sw::Vector2 at) {
  sw::TouchEvent e;
  e.kind = kind;
  e.fingerId = 0;
  e.position = at;
  sw::Input::script().At(sw::Time::frameCount(), e);
}

float FlatDistance(sw::Vector3 a, sw::Vector3 b) {
  return sw::Vector2(a.x - b.x, a.z - b.z).magnitude();
}

// Whether `p` lies over the platform's brick field, where a knocked-off brick can land.
bool OverField(const Platform& platform, sw::Vector3 p) {
  sw::Vector3 centre = platform.transform().position();
  return std::fabs(p.x - centre.x) <= platform.size.x * 0.5f &&
         std::fabs(p.z - centre.z) <= platform.size.y * 0.5f;
}

// Whether the player can see and take `b` as one of the bricks of `color`: a brick of that colour
// in the field, or a grey one knocked off a car, which anyone may take (taking one also brings
// back a brick of the colour it had). Without the grey ones a car whose stack was knocked off
// too often would find nothing left of its colour.
bool Takes(const Brick& b, GameColors color) {
  return b.myColor == color && b.gameObject().activeInHierarchy() && b.RendererOn();
}

bool TakesLoose(const Platform& platform, const Brick& b) {
  const sw::GameObject& o = b.gameObject();
  if (o.transform().parent() || !Takes(b, GameColors::None)) return false;
  auto* box = o.GetComponent<sw::BoxCollider>();
  return box && box->enabled() && OverField(platform, o.transform().position());
}

}  // namespace

void LevelDriver::Release() {
  if (fingerDown_) Touch(sw::TouchEvent::Kind::Up, anchor_);
  fingerDown_ = false;
  thumb_.Lift();
  lookedAround_ = false;
  startedOnPlatform_ = -1;
  targetBridge_ = -1;
  stillSeconds_ = 0;
  recoverSeconds_ = 0;
}

void LevelDriver::Drive(Car& car) {
  sw::Vector3 position = car.transform().position();
  clock_ += sw::Time::deltaTime();
  if (!fingerDown_) {
    anchor_ = {sw::Screen::width() * 0.5f, sw::Screen::height() * 0.3f};
    Touch(sw::TouchEvent::Kind::Down, anchor_);
    fingerDown_ = true;
    lastPosition_ = position;
    return;
  }
  // On a bridge the finger holds still: any move there would read as a swipe.
  if (car.InBridge()) {
    startedOnPlatform_ = car.PlatformIndex();
    stillSeconds_ = 0;
    lastPosition_ = position;
    return;
  }
  LevelManager* level = sw::SceneService<LevelContext>().level.get();
  if (!level || car.PlatformIndex() >= static_cast<int>(level->platforms.size())) return;
  Platform* platform = level->platforms[static_cast<size_t>(car.PlatformIndex())].get();
  if (!platform) return;

  float dt = sw::Time::deltaTime();
  // Measured against where the car stood when the wait began, so a car that jiggles against a
  // stone or a wall counts as stuck too.
  if (FlatDistance(position, lastPosition_) < kStuckDistance) {
    stillSeconds_ += dt;
  } else {
    stillSeconds_ = 0;
    lastPosition_ = position;
  }
  if (stillSeconds_ > 2.0f) {
    // Stuck against something: drive off in another direction for a moment.
    stillSeconds_ = 0;
    recoverSeconds_ = 1.0f;
    // From the generator's own bits: the standard libraries' distributions differ.
    float angle = static_cast<float>(random_() >> 8) * 0x1p-24f * 2 * sw::kPi;
    recoverDirection_ = {sw::Cos(angle), 0, sw::Sin(angle)};
  }
  if (recoverSeconds_ > 0) {
    recoverSeconds_ -= dt;
    Steer(position, position + recoverDirection_);
    return;
  }
  Steer(position, Target(car, *platform));
}

bool LevelDriver::OnScreen(sw::Vector3 world) {
  const sw::Camera* camera = sw::Camera::main();
  if (!camera) return true;
  // In the camera's own frame, against the reference screen's width over height rather than
  // this screen's: every screen size sees the same bricks.
  sw::Vector3 view = camera->worldToCameraMatrix().MultiplyPoint(world);
  float up = view.z * sw::Tan(camera->fieldOfView() * 0.5f * sw::kDegToRad);
  return view.z > 0 && std::fabs(view.y) <= up && std::fabs(view.x) <= up * ReferenceAspect();
}

// Through the lists the platforms keep, into a list kept from frame to frame.
void LevelDriver::VisibleBricks(const Platform& platform, GameColors color) {
  visible_.clear();
  const LevelContext& level = sw::SceneService<LevelContext>();
  if (visible_.capacity() < platform.cells().size() + level.looseBricks.size()) {
    // Room for the biggest platform's cells and every loose brick, once a level.
    std::size_t most = 0;
    if (const LevelManager* manager = level.level.get())
      for (const auto& p : manager->platforms)
        if (p) most = std::max(most, p->cells().size());
    visible_.reserve(std::max(most, platform.cells().size()) + level.looseBricks.capacity());
  }
  auto see = [this](sw::Vector3 p) {
    if (style_ == DriverStyle::Touch || OnScreen(p)) visible_.push_back(p);
  };
  for (const sw::Ref<Brick>& b : platform.cells())
    if (b && Takes(*b, color)) see(b->transform().position());
  for (const sw::Ref<Brick>& b : level.looseBricks)
    if (b && TakesLoose(platform, *b)) see(b->transform().position());
}

sw::Vector3 LevelDriver::Target(Car& car, Platform& platform) {
  sw::Vector3 position = car.transform().position();
  int carried = car.GetBricksCount();
  // A loaded car makes for a bridge whatever bricks there are: no need to look for them.
  if (carried >= kLoadBeforeBridge && !platform.bridges.empty())
    visible_.clear();
  else
    VisibleBricks(platform, car.myColor);
  const std::vector<sw::Vector3>& bricks = visible_;
  bool toBridge = carried >= kLoadBeforeBridge || (bricks.empty() && carried > 0);
  if (style_ == DriverStyle::Human && carried < kLoadBeforeBridge) {
    // Nothing of its colour on screen: a person drives back to the middle to look, and sets off
    // for the bridge with a short stack only once the middle shows nothing either (with none,
    // never: an empty stack is turned back off a bridge).
    sw::Vector3 middle = platform.transform().position();
    middle.y = position.y;
    if (!bricks.empty())
      lookedAround_ = false;
    else if (FlatDistance(position, middle) < kLookAroundDistance)
      lookedAround_ = true;
    if (bricks.empty() && (!lookedAround_ || carried == 0)) return middle;
  }
  if (!toBridge || platform.bridges.empty()) {
    targetBridge_ = -1;
    sw::Vector3 best = position + car.transform().forward();
    float bestDistance = std::numeric_limits<float>::max();
    sw::Vector3 ahead = car.transform().forward();
    for (sw::Vector3 b : bricks) {
      float d = FlatDistance(position, b);
      if (style_ == DriverStyle::Human && d > 0) {
        // A person picks the bricks in front over those it must turn round for.
        sw::Vector3 to = b - position;
        float facing = (to.x * ahead.x + to.z * ahead.z) / d;
        d *= 1 + kTurnCost * (1 - facing);
      }
      if (d < bestDistance) {
        bestDistance = d;
        best = b;
      }
    }
    return best;
  }
  if (targetBridge_ < 0 || !platform.BridgeAt(targetBridge_)) {
    // The bridge already started from this platform, else the nearest one (the car's last
    // bridge may be the previous platform's).
    int started = startedOnPlatform_ == car.PlatformIndex() ? car.lastBridge : -1;
    targetBridge_ = started >= 0 ? started : 0;
    float bestDistance = std::numeric_limits<float>::max();
    if (started < 0) {
      for (int i = 0; i < static_cast<int>(platform.bridges.size()); ++i) {
        Bridge* b = platform.BridgeAt(i);
        if (!b) continue;
        float d = std::fabs(b->transform().position().x - position.x);
        if (d < bestDistance) {
          bestDistance = d;
          targetBridge_ = i;
        }
      }
    }
  }
  Bridge* bridge = platform.BridgeAt(targetBridge_);
  if (!bridge) return position;
  sw::Vector3 start =
      bridge->firstPos ? bridge->firstPos->position() : bridge->transform().position();
  sw::Vector3 lineUp{start.x, position.y, start.z - kLineUpDistance};
  // Lined up behind the bridge: straight on; otherwise to the line-up point first.
  // A person aims at the mouth and lets its guide take the car in; the touch bot lines up first.
  float slack = style_ == DriverStyle::Human ? kHumanLineUpSlack : 0.6f;
  bool lined = std::fabs(position.x - start.x) < slack && position.z > lineUp.z - 1.5f;
  return lined ? sw::Vector3{start.x, position.y, start.z + 10} : lineUp;
}

void LevelDriver::Steer(sw::Vector3 carPosition, sw::Vector3 target) {
  sw::Vector3 d = target - carPosition;
  d.y = 0;
  sw::Vector3 dir = d.normalized();
  const sw::Joystick* stick = sw::Joystick::instance();
  const float radius = stick ? std::max(stick->radius, 1.0f) : 120;
  // Planned in the interface's reference frame as values of the stick (its radius is 1), read
  // as the stick reads them, and only then put in this screen's pixels: the stick reads back the
  // very values planned, so the game plays the same whatever the screen.
  sw::Vector2 value;
  if (style_ == DriverStyle::Human) {
    // A thumb holds the stick near its rim and lets it rest there: held still, it keeps its way.
    std::optional<sw::Vector2> offset =
        thumb_.Follow(clock_, sw::Vector2(dir.x, dir.z) * (radius * 0.8f), radius);
    if (!offset) return;
    value = *offset / radius;
  } else {
    // Screen up is world +z, screen right world +x; a small alternating nudge keeps the finger
    // moving, since the car steers only on moves.
    jitter_ = -jitter_;
    value = sw::Vector2(dir.x, dir.z) * 0.9f + sw::Vector2(-dir.z, dir.x) * jitter_;
  }
  const float pixels = stick ? stick->radiusPixels() : radius;
  Touch(sw::TouchEvent::Kind::Move, anchor_ + sw::Joystick::Read(value) * pixels);
}

}  // namespace stackway
