/*
 * Watches the stored coin count and, when it rises, flies the coin images one after another to the
 * landing point. clock_ drives the flight: negative means idle, otherwise it holds the seconds
 * since the last rise, and Place derives each coin's state from it.
 */
#include "game/ui/coin_flight.h"

#include <algorithm>
#include <cmath>

#include "game/progress/progress.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/math/functions.h"
#include "platform/ui/canvas.h"

namespace stackway {

void CoinFlight::OnStart() {
  seen_ = Progress::CoinCount();
  for (const auto& c : coins)
    if (c) c->gameObject().SetActive(false);
}

void CoinFlight::OnFrame() {
  int now = Progress::CoinCount();
  // A rise during a flight starts it over; a drop only updates seen_.
  if (now > seen_) clock_ = 0;
  seen_ = now;
  if (clock_ < 0) return;
  // Unscaled time keeps the coins moving while the time scale is 0.
  clock_ += sw::Time::unscaledDeltaTime();
  Place(clock_);
  // This limit is one stagger past the last coin's landing, so Place has already hidden them all.
  if (clock_ > kFlightSeconds + kStagger * static_cast<float>(coins.size())) clock_ = -1;
}

void CoinFlight::Place(float seconds) {
  for (size_t i = 0; i < coins.size(); ++i) {
    sw::RectTransform* coin = coins[i].get();
    if (!coin) continue;
    float p = (seconds - kStagger * static_cast<float>(i)) / kFlightSeconds;
    bool inFlight = p >= 0 && p < 1;
    if (coin->gameObject().activeSelf() != inFlight) coin->gameObject().SetActive(inFlight);
    if (!inFlight) continue;
    // From a ring round the middle of the screen, easing in towards the counter.
    const sw::Canvas* canvas = coin->canvas();
    sw::Vector2 size = canvas ? canvas->size() : sw::Vector2(1080, 1920);
    float angle = static_cast<float>(i) * 2.4f;
    sw::Vector2 from{-size.x / 2 + 140 * sw::Cos(angle), -size.y / 2 + 140 * sw::Sin(angle)};
    // Smoothstep: a p of 0.25 gives about 0.16 and 0.5 gives 0.5, while the scale shrinks from 1.2
    // towards 0.7.
    float e = p * p * (3 - 2 * p);
    coin->offset = from + (landing - from) * e;
    float s = 1.2f - 0.5f * e;
    coin->transform().localScale({s, s, 1});
  }
}

}  // namespace stackway
