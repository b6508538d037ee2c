// Contacts and brick loss: bumps between cars, stones, the final multiplier of the finish run,
// and the finish operations that spend and throw.
#include <charconv>
#include <optional>
#include <string_view>

#include "game/cars/base_car.h"
#include "game/cars/bump_rule.h"
#include "game/cars/car_effects.h"
#include "game/feedback/car_feedback.h"
#include "game/level/camera_manager.h"
#include "game/level/level_context.h"
#include "game/level/level_manager.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_body.h"
#include "platform/render/animation.h"
#include "platform/tween/tween.h"

namespace stackway {

namespace {
constexpr sw::Vector3 kSwerve{0, 90, 0};
constexpr float kSwerveTime = 0.5f;
constexpr float kThrowPerIndex = 11;
constexpr float kThrowTurnPerIndex = 0.3f;
constexpr int kMissedMultiplier = 20;
// How hard a bump of the player's car shakes the camera, in world units.
constexpr float kBumpShake = 0.6f;

// Where two bodies met: the first contact point, else halfway between them.
sw::Vector3 ContactSpot(const sw::Collision& collision, const sw::Transform& self) {
  // The list can be empty, and taking its front would then be undefined, hence the test first.
  if (!collision.contacts().empty()) return collision.contacts().front().point;
  return (self.position() + collision.gameObject().transform().position()) / 2;
}

// The number a multiplier's name starts with ("5x" -> 5), read as a whole decimal number:
// surrounding blanks and a sign allowed, nothing else.
std::optional<int> ParseMultiplier(std::string_view name) {
  // Without an "x", find gives npos and substr keeps the whole name, so "5" reads as 5 just like
  // "5x"; "x5" leaves an empty text and is refused below.
  std::string_view text = name.substr(0, name.find('x'));
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!text.empty() && blank(text.front()))
    text.remove_prefix(1);
  while (!text.empty() && blank(text.back()))
    text.remove_suffix(1);
  // from_chars accepts a minus but no plus, so a leading plus is cut off here. "+-5" keeps its
  // plus and therefore fails instead of reading as -5.
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check refuses leftovers such as "5a", and the error check covers numbers too large for
  // an int.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return {};
  return value;
}

void PlayChildAnimation(sw::GameObject& multiplier) {
  sw::Transform& t = multiplier.transform();
  if (t.childCount() == 0 || t.GetChild(0)->childCount() == 0) return;
  if (auto* animation = t.GetChild(0)->GetChild(0)->gameObject().GetComponent<sw::Animation>())
    animation->Play();
}
}  // namespace

void BaseCar::OnContactBegin(sw::Collision& collision) {
  sw::GameObject& other = collision.gameObject();
  if (auto* car = other.GetComponent<BaseCar>()) {
    if (effects) effects->Bumped(ContactSpot(collision, transform()));
    CarContact(*car);
  } else if (other.CompareTag("Stone")) {
    // StoneContact does nothing more for a holder of Destroy, so the bump effect is left out for
    // it as well.
    if (effects && !power_.Holds(PowerType::Destroy))
      effects->Bumped(ContactSpot(collision, transform()));
    StoneContact();
  } else if (other.CompareTag("FinishX") && isPlaying) {
    FinishXContact();
  }
}

void BaseCar::CarContact(BaseCar& other) {
  // Tested both ways round, so the handlers of both cars reach the same verdict whichever runs
  // first.
  if ((IsPlayerCar() && other.GivesWay()) || (GivesWay() && other.IsPlayerCar())) {
    CollisionFeedback();
    return;
  }
  // Each side runs this rule with the counts as they stand when its handler runs.
  Bumper self{GetBricksCount(), power_.Holds(PowerType::Destroy)};
  Bumper bumped{other.GetBricksCount(), other.power_.Holds(PowerType::Destroy)};
  BaseCar& loser = LosesBump(self, bumped) ? *this : other;
  loser.FallBricks();
  CollisionFeedback();
}

void BaseCar::StoneContact() {
  // This comes before the Destroy test, so it also applies to a car holding both powers. With
  // NonDestroy alone the stack stays, because FallBricks returns early, but the car still swerves.
  if (power_.Holds(PowerType::NonDestroy)) SetLayer("NonCollisionCar");
  if (power_.Holds(PowerType::Destroy)) return;
  FallBricks();
  sw::Transform& t = transform();
  sw::Tween::Rotate(t, t.eulerAngles() + kSwerve, kSwerveTime);
  CollisionFeedback();
}

void BaseCar::CollisionFeedback() {
  // Both cars of a bump can get here; only the player's makes it heard and felt.
  if (!IsPlayerCar()) return;
  feedback::PlayNormal(&SoundManager::collisionCar);
  feedback::Vibrate();
  if (CameraManager* camera = level_->camera.get()) camera->Shake(kBumpShake);
}

void BaseCar::FinishXContact() {
  // Cleared before anything else: it makes Landed() true and keeps a further FinishX contact from
  // starting a second slide and payout.
  isPlaying = false;
  if (rigidbody) rigidbody->velocity(sw::Vector3::zero());
  sw::Transform& t = transform();
  // The turn started in Throw may still be running and would compete with the rotation set below.
  sw::Tween::KillAll(t);
  sw::Ref<sw::GameObject> confetti;
  LevelManager* level = level_->level.get();
  if (level && level->confettiObject) {
    confetti = sw::Instantiate(*level->confettiObject);
    confetti->transform().position(t.position() + sw::Vector3::forward() * (throwSpeed / 11) +
                                   sw::Vector3::left() * 3);
  }
  // Distance and time both grow with throwSpeed, so the slide averages 10 units a second: a
  // throwSpeed of 33 gives 6.6 units in 0.66 s.
  float slideTime = throwSpeed / 10 * 0.2f;
  sw::Tween::MoveZ(t, t.position().z + throwSpeed / 5, slideTime).OnComplete([this, confetti] {
    // Read only when the slide is over, since the ray starts from where the car then stands.
    int n = FinishPoint();
    if (LevelManager* level = level_->level.get())
      level->PlayCurrencyEffect(confetti.get(), transform().position().z, n);
    if (sw::Transform* collector = stack_.Collector())
      sw::Tween::Scale(*collector, sw::Vector3::zero(), 0.2f);
  });
  // Lasts exactly as long as the slide, so both end together.
  sw::Tween::Rotate(t, {0, 60, 0}, throwSpeed * 0.2f / 10);
  feedback::PlayNormal(&SoundManager::driftFinish);
}

void BaseCar::FallBricks() {
  if (power_.Holds(PowerType::NonDestroy)) return;
  stack_.ShedAll(*this);
}

void BaseCar::BrickDestroy() {
  stack_.SpendTop();
}

void BaseCar::Throw(int speedIndex) {
  if (rigidbody) rigidbody->constraints(sw::Freeze::Rotation);
  sw::Tween::Rotate(transform(), sw::Vector3::zero(), speedIndex * kThrowTurnPerIndex);
  // Only stored here; FinishXContact later sizes the slide from it. Index 3 gives 33 and a turn of
  // 0.9 s.
  throwSpeed = speedIndex * kThrowPerIndex;
  if (rigidbody) rigidbody->useGravity(true);
}

int BaseCar::FinishPoint() {
  sw::RaycastHit hit;
  // The ray follows the world's left, not the car's, so the 60 degree turn of the slide does not
  // deflect it.
  if (!sw::Physics::Raycast(transform().position(), sw::Vector3::left(), hit) || !hit.collider)
    return kMissedMultiplier;
  sw::GameObject& multiplier = hit.collider->gameObject();
  std::optional<int> value = ParseMultiplier(multiplier.name());
  if (!value) return 0;
  PlayChildAnimation(multiplier);
  return *value;
}

}  // namespace stackway
