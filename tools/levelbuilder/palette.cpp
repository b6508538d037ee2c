/*
 * Builds the JSON of the generated assets from a few colour tables. Small helpers shape one
 * material, texture or clip each, and Assets calls them to fill a map from asset name to content.
 * The name functions are the link to other code: Assets stores entries under the names they
 * return, so a caller using the same function gets a name that exists. ThemeOfLevel picks a theme
 * by level number, and the tables are constant, so calls can come in any order.
 */
#include "palette.h"

#include <algorithm>

namespace levelbuilder::palette {
namespace {

// Indexed by the same colour number as kColorNames, so both lists must keep the same order.
const Rgba kGameColors[kColorCount] = {
    {0.20, 0.47, 0.96, 1}, {0.93, 0.24, 0.22, 1}, {0.99, 0.80, 0.16, 1}, {0.26, 0.80, 0.36, 1}};

// Linear blend: t = 0 gives a and t = 1 gives b. Nothing clamps t, so callers keep it in that
// range, and alpha comes out as 1 whatever the inputs hold.
Rgba Mix(Rgba a, Rgba b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

Json Material(Rgba color) {
  return Json{{"type", "Material"}, {"colors", Json{{"_BaseColor", ToJson(color)}}}};
}

Json Texture(Rgba color, Rgba accent) {
  return Json{{"type", "Texture"},        {"pattern", "Stripe"}, {"color", ToJson(color)},
              {"accent", ToJson(accent)}, {"width", 16},         {"height", 16}};
}

// A clip that bounces the object's scale by `amount` once.
Json Bounce(double amount, double length) {
  // Three keys, starting and ending at scale 1 so the object returns to its normal size.
  // Bounce(0.3, 0.3) gives scale 1 at time 0, 1.3 at 0.15 and 1 at 0.3, the same on all three
  // axes.
  Json keys = Json::array();
  for (auto [t, s] : {std::pair{0.0, 1.0}, {length / 2, 1 + amount}, {length, 1.0}})
    keys.push_back(Json{{"time", Num(t)}, {"value", Json::array({Num(s), Num(s), Num(s)})}});
  return Json{{"type", "AnimationClip"},
              {"length", Num(length)},
              {"wrapMode", "Once"},
              {"curves", Json::array({Json{{"property", "localScale"}, {"keys", keys}}})}};
}

Json SkyMaterial(Rgba top, Rgba horizon, Rgba bottom) {
  return Json{{"type", "Material"},
              {"shader", "Sky"},
              {"colors", Json{{"_TopColor", ToJson(top)},
                              {"_HorizonColor", ToJson(horizon)},
                              {"_BottomColor", ToJson(bottom)}}}};
}

// Every ground stays light or mid-grey and unsaturated so the four brick colours read on it; walls,
// foundations and bridge sides carry the theme's hue.
const Theme kThemes[] = {
    {"Day",
     {{"Ground", {0.88, 0.86, 0.82, 1}},
      {"FieldMark", {0.80, 0.78, 0.73, 1}},
      {"Foundation", {0.22, 0.25, 0.33, 1}},
      {"Edge", {0.15, 0.18, 0.24, 1}},
      {"Wall", {0.13, 0.55, 0.60, 1}},
      {"Rail", {0.10, 0.44, 0.50, 1}},
      {"BridgeDeck", {0.24, 0.26, 0.32, 1}},
      {"BridgeSide", {0.98, 0.55, 0.15, 1}},
      {"Landing", {0.22, 0.24, 0.30, 1}}},
     {0.31, 0.62, 0.91, 1},
     {0.75, 0.87, 0.97, 1},
     {0.40, 0.60, 0.85, 1}},
    {"Dusk",
     {{"Ground", {0.93, 0.85, 0.82, 1}},
      {"FieldMark", {0.86, 0.76, 0.74, 1}},
      {"Foundation", {0.27, 0.18, 0.32, 1}},
      {"Edge", {0.19, 0.12, 0.24, 1}},
      {"Wall", {0.50, 0.30, 0.70, 1}},
      {"Rail", {0.40, 0.22, 0.58, 1}},
      {"BridgeDeck", {0.30, 0.21, 0.35, 1}},
      {"BridgeSide", {0.15, 0.72, 0.78, 1}},
      {"Landing", {0.27, 0.19, 0.32, 1}}},
     {0.36, 0.27, 0.58, 1},
     {0.98, 0.70, 0.52, 1},
     {0.62, 0.40, 0.55, 1}},
    {"Frost",
     {{"Ground", {0.87, 0.91, 0.95, 1}},
      {"FieldMark", {0.78, 0.84, 0.90, 1}},
      {"Foundation", {0.28, 0.33, 0.45, 1}},
      {"Edge", {0.19, 0.23, 0.33, 1}},
      {"Wall", {0.30, 0.40, 0.78, 1}},
      {"Rail", {0.22, 0.30, 0.64, 1}},
      {"BridgeDeck", {0.30, 0.35, 0.47, 1}},
      {"BridgeSide", {0.92, 0.32, 0.60, 1}},
      {"Landing", {0.28, 0.32, 0.44, 1}}},
     {0.50, 0.70, 0.92, 1},
     {0.93, 0.97, 1.00, 1},
     {0.68, 0.80, 0.93, 1}},
    {"Night",
     {{"Ground", {0.56, 0.58, 0.63, 1}},
      {"FieldMark", {0.49, 0.51, 0.57, 1}},
      {"Foundation", {0.13, 0.14, 0.22, 1}},
      {"Edge", {0.09, 0.09, 0.15, 1}},
      {"Wall", {0.92, 0.33, 0.62, 1}},
      {"Rail", {0.76, 0.24, 0.52, 1}},
      {"BridgeDeck", {0.17, 0.18, 0.27, 1}},
      {"BridgeSide", {0.20, 0.84, 0.94, 1}},
      {"Landing", {0.16, 0.17, 0.26, 1}}},
     {0.07, 0.09, 0.24, 1},
     {0.36, 0.28, 0.56, 1},
     {0.11, 0.11, 0.27, 1}},
};
// Taken from the table, so a theme added there joins the cycle in ThemeOfLevel and gets its sky in
// Assets.
constexpr int kThemeCount = sizeof(kThemes) / sizeof(kThemes[0]);

}  // namespace

// Levels 0 to 5 get Day, 6 to 11 Dusk, 12 to 17 Frost and 18 to 23 Night; level 24 starts again
// with Day. A negative index counts as level 0, which keeps the array index from going negative.
const Theme& ThemeOfLevel(int index) {
  return kThemes[(std::max(index, 0) / kLevelsPerTheme) % kThemeCount];
}

// Gives "SkyDay" for the Day theme. The theme name must not be empty, or the result would collide
// with the shared "Sky" asset.
std::string Sky(const Theme& theme) {
  return std::string("Sky") + theme.name;
}

const char* const kColorNames[kColorCount] = {"Blue", "Red", "Yellow", "Green"};

// The colour is used as an array index without a check, here and in the next two functions, so it
// must lie in 0 to kColorCount - 1.
std::string FieldBrick(int color) {
  return std::string("Brick") + kColorNames[color];
}
std::string StackBrick(int color) {
  return std::string("Stack") + kColorNames[color];
}
std::string CarTexture(int color) {
  return std::string("Car") + kColorNames[color];
}
std::string Multiplier(int value) {
  return "Multiplier" + std::to_string(value);
}

// The result is sorted by name, so the order of the assignments does not show in it. Assigning a
// name a second time silently replaces the first entry, so every new asset needs a name of its
// own.
std::map<std::string, Json> Assets() {
  std::map<std::string, Json> a;
  const Rgba white{1, 1, 1, 1};
  for (int c = 0; c < kColorCount; ++c) {
    a[FieldBrick(c)] = Material(kGameColors[c]);
    // Stack bricks are a little lighter than field bricks of the same colour: red {0.93, 0.24,
    // 0.22} moves 15% of the way to white and becomes about {0.94, 0.35, 0.34}.
    a[StackBrick(c)] = Material(Mix(kGameColors[c], white, 0.15));
    a[CarTexture(c)] = Texture(kGameColors[c], Mix(kGameColors[c], white, 0.6));
  }
  a["BrickWhite"] = Material(white);
  a["PowerDestroy"] = Material({0.85, 0.18, 0.55, 1});
  a["PowerNonDestroy"] = Material({0.25, 0.90, 0.95, 1});
  // The car body takes its colour from the texture; the material itself stays white.
  a["CarBody"] = Material(white);
  // Adds a key to the material assigned just above, so it must stay after that assignment. The
  // texture it names is the blue one, stored by the colour loop.
  a["CarBody"]["textures"] = Json{{"_BaseMap", Json{{"asset", CarTexture(0)}}}};
  a["CarGlass"] = Material({0.16, 0.22, 0.30, 1});
  a["CarLight"] = Material({1.00, 0.95, 0.75, 1});
  a["CarTrim"] = Material({0.12, 0.12, 0.14, 1});
  a["CarChrome"] = Material({0.78, 0.80, 0.84, 1});
  a["Tire"] = Material({0.08, 0.08, 0.09, 1});
  // The world materials start in the first theme; a level's theme recolours them.
  for (const auto& [name, color] : kThemes[0].tints)
    a[name] = Material(color);
  // One sky for each theme, stored under the name that Sky returns for it.
  for (const Theme& theme : kThemes)
    a[Sky(theme)] = SkyMaterial(theme.skyTop, theme.skyHorizon, theme.skyBottom);
  a["Stone"] = Material({0.45, 0.43, 0.42, 1});
  a["FinishRun"] = Material({0.86, 0.86, 0.90, 1});
  a["FinishGate"] = Material({0.98, 0.62, 0.20, 1});
  a["CatchWall"] = Material({0.20, 0.20, 0.26, 1});
  a["MultiplierGlow"] = Material({1, 1, 0.92, 1});
  a["MultiplierPlate"] = Material({0.12, 0.13, 0.18, 1});
  // Multipliers run from cool to hot as they grow.
  for (int m = 1; m <= kMultiplierCount; ++m) {
    // Spreads 1 to 10 evenly over 0 to 1: m = 1 gives 0, m = 4 gives 1/3 and m = 10 gives 1. The
    // division needs kMultiplierCount to be at least 2.
    double t = (m - 1) / double(kMultiplierCount - 1);
    // Two blends meet at yellow, each stretched to a full 0 to 1. For m = 5, t is 4/9 and the
    // first blend runs at 8/9, nearly yellow; for m = 6, t is 5/9 and the second runs at 1/9, just
    // past it.
    a[Multiplier(m)] = Material(
        t < 0.5 ? Mix({0.30, 0.75, 0.95, 1}, {0.98, 0.85, 0.25, 1}, t * 2)
                : Mix({0.98, 0.85, 0.25, 1}, {0.95, 0.25, 0.35, 1}, std::min(1.0, (t - 0.5) * 2)));
  }
  // The shared sky, for scenes without a theme of their own.
  a["Sky"] = SkyMaterial(kThemes[0].skyTop, kThemes[0].skyHorizon, kThemes[0].skyBottom);
  // Particles: a soft dot, blended.
  a["ParticleDot"] = Json{{"type", "Texture"}, {"pattern", "Dot"}, {"width", 32}, {"height", 32}};
  a["Particle"] = Json{{"type", "Material"},
                       {"shader", "Particles"},
                       {"surface", "Transparent"},
                       {"colors", Json{{"_BaseColor", ToJson(white)}}},
                       {"textures", Json{{"_BaseMap", Json{{"asset", "ParticleDot"}}}}}};
  // Confetti: plain paper squares.
  a["ConfettiPaper"] = Json{{"type", "Texture"}, {"pattern", "Solid"}, {"width", 4}, {"height", 4}};
  // Differs from "Particle" only in its texture.
  a["Confetti"] = Json{{"type", "Material"},
                       {"shader", "Particles"},
                       {"surface", "Transparent"},
                       {"colors", Json{{"_BaseColor", ToJson(white)}}},
                       {"textures", Json{{"_BaseMap", Json{{"asset", "ConfettiPaper"}}}}}};
  a["CoinPop"] = Bounce(0.3, 0.3);
  a["MultiplierBounce"] = Bounce(0.6, 0.5);
  return a;
}

}  // namespace levelbuilder::palette
