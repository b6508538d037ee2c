#include "game/bot/thumb.h"

#include <algorithm>

namespace stackway {
namespace {

constexpr double kLookEvery = 0.1;  // a new decision at most this often
constexpr float kReactionFrom = 0.25f, kReactionTo = 0.40f;
constexpr float kMoveEvery = 0.1f, kMoveSlack = 0.03f;  // ten touch changes a second at most
constexpr float kSlidePerMove = 1.0f;                   // of the radius, per touch change
constexpr float kTremorPixels = 1.5f;

}  // namespace

float Thumb::Uniform(float from, float to) {
  // From the generator's own bits: the standard libraries' distributions differ.
  return from + (to - from) * static_cast<float>(random_() >> 8) * 0x1p-24f;
}

void Thumb::Lift() {
  pending_ = 0;
  meant_ = at_ = {};
  nextLook_ = nextMove_ = 0;
}

std::optional<sw::Vector2> Thumb::Follow(double now, sw::Vector2 wanted, float radius) {
  if (now >= nextLook_) {
    if (pending_ == intents_.size())
      std::move(intents_.begin() + 1, intents_.end(), intents_.begin());
    pending_ = std::min(pending_, intents_.size() - 1);
    intents_[pending_++] = {now + Uniform(kReactionFrom, kReactionTo), wanted};
    nextLook_ = now + kLookEvery;
  }
  // Reactions are drawn one by one, so a later one may come due first: the newest due wins.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < pending_; ++i) {
    if (intents_[i].due <= now) {
      meant_ = intents_[i].offset;
    } else {
      intents_[kept++] = intents_[i];
    }
  }
  pending_ = kept;
  if (now < nextMove_) return std::nullopt;
  nextMove_ = now + kMoveEvery + Uniform(0, kMoveSlack);
  sw::Vector2 step = meant_ - at_;
  float most = radius * kSlidePerMove;
  if (step.magnitude() > most) step = step.normalized() * most;
  at_ = at_ + step;
  return at_ + sw::Vector2(Uniform(-kTremorPixels, kTremorPixels),
                           Uniform(-kTremorPixels, kTremorPixels));
}

}  // namespace stackway
