// The human bot's thumb, fed a wish every 1/60 s: it acts on a wish no sooner than 250 ms after
// it was made, moves the finger at most ten times a second, slides there instead of jumping, and
// a wish held steady leaves the finger within its tremor of it.
#include "game/bot/thumb.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace stackway {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr float kRadius = 100;

struct Move {
  double at;
  sw::Vector2 offset;
};

// Plays `seconds` of frames from game time `from`, wishing `wish(t)`; the finger's moves.
template <class Wish>
std::vector<Move> Play(Thumb& thumb, double from, double seconds, Wish wish) {
  std::vector<Move> moves;
  for (double t = from; t < from + seconds; t += kFrame)
    if (std::optional<sw::Vector2> m = thumb.Follow(t, wish(t), kRadius)) moves.push_back({t, *m});
  return moves;
}

TEST(ThumbTest, ActsOnAWishAQuarterSecondLateAtTheEarliest) {
  for (uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
    Thumb thumb(seed);
    // Still at first; from t = 1 the wish is the stick's right edge.
    auto wish = [](double t) { return t < 1 ? sw::Vector2(0, 0) : sw::Vector2(kRadius, 0); };
    std::vector<Move> moves = Play(thumb, 0, 3, wish);
    double firstRight = -1;
    for (const Move& m : moves)
      if (m.offset.x > 5) {
        firstRight = m.at;
        break;
      }
    ASSERT_GE(firstRight, 0) << "seed " << seed;
    EXPECT_GE(firstRight, 1.25) << "seed " << seed;
    EXPECT_LE(firstRight, 1.6) << "seed " << seed;
  }
}

TEST(ThumbTest, MovesAtMostTenTimesASecondAndSlides) {
  Thumb thumb(7);
  // A wish that swings from one edge to the other every 0.3 s.
  auto wish = [](double t) {
    return static_cast<int>(t / 0.3) % 2 ? sw::Vector2(kRadius, 0) : sw::Vector2(-kRadius, 0);
  };
  std::vector<Move> moves = Play(thumb, 0, 5, wish);
  ASSERT_GT(moves.size(), 30u);
  for (size_t i = 1; i < moves.size(); ++i) {
    EXPECT_GE(moves[i].at - moves[i - 1].at, 0.1 - 1e-9) << "move " << i;
    // From edge to edge takes at least two moves: no jump across the stick.
    EXPECT_LT(sw::Vector2::Distance(moves[i].offset, moves[i - 1].offset), 1.2f * kRadius)
        << "move " << i;
  }
}

TEST(ThumbTest, AHeldWishKeepsTheFingerWithinItsTremor) {
  Thumb thumb(11);
  sw::Vector2 held(30, -60);
  std::vector<Move> moves = Play(thumb, 0, 4, [&](double) { return held; });
  ASSERT_FALSE(moves.empty());
  for (const Move& m : moves)
    if (m.at > 1) {
      EXPECT_LE(std::abs(m.offset.x - held.x), 1.5f) << m.at;
      EXPECT_LE(std::abs(m.offset.y - held.y), 1.5f) << m.at;
    }
  // Lifted, the next press starts from the press point again.
  thumb.Lift();
  std::vector<Move> again = Play(thumb, 4, 0.2, [](double) { return sw::Vector2(0, 0); });
  ASSERT_FALSE(again.empty());
  EXPECT_LE(again.front().offset.magnitude(), 2.2f);
}

}  // namespace
}  // namespace stackway
