// The moments of a run that `--shot-at` waits for before it takes the screenshot, so a picture
// of, say, a bridge being laid does not depend on how many frames the bot needs to get there.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace stackway {

enum class ShotMoment {
  Stack,        // the player's car carries eight bricks or more on a platform
  Bridge,       // the player's car has been laying a bridge for a while
  Finish,       // the finish throw has landed on the multiplier field
  Won,          // the level-complete panel is up
  Lost,         // the level-lost panel is up
  GarageOffer,  // the garage offers a car
  Ad,           // a full-screen ad is showing
};

inline constexpr std::pair<const char*, ShotMoment> kShotMoments[] = {
    {"stack", ShotMoment::Stack},   {"bridge", ShotMoment::Bridge},
    {"finish", ShotMoment::Finish}, {"won", ShotMoment::Won},
    {"lost", ShotMoment::Lost},     {"garage-offer", ShotMoment::GarageOffer},
    {"ad", ShotMoment::Ad}};

inline std::optional<ShotMoment> ParseShotMoment(std::string_view name) {
  for (const auto& [text, moment] : kShotMoments)
    if (name == text) return moment;
  return std::nullopt;
}

inline std::string ShotMomentNames() {
  std::string names;
  for (const auto& [text, moment] : kShotMoments)
    names += (names.empty() ? "" : ", ") + std::string(text);
  return names;
}

}  // namespace stackway
