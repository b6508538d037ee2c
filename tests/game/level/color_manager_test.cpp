/*
 * Checks a three-stop colour gradient by setting its stops on a live component, then sampling it
 * at the stops, halfway between them and outside 0 to 1.
 */
#include "game/level/color_manager.h"

#include "game/level/level_context.h"
#include "level_fixture.h"
#include "platform/engine/engine.h"

namespace stackway::test {
namespace {

TEST_F(LevelTest, ColorManagerGradientRunsMinMidMaxAndClamps) {
  auto* colors = sw::GameObject::Create("Colors")->AddComponent<ColorManager>();
  EXPECT_EQ(sw::SceneService<LevelContext>().colors.get(), colors);
  colors->minValue = {0, 0, 0, 1};
  colors->midValue = {0.5f, 0.5f, 0, 1};
  colors->maxValue = {1, 0, 1, 0};
  EXPECT_EQ(colors->GetColor(0), colors->minValue);
  // A quarter lies halfway from min to mid, giving 0.25 in red and green; three quarters lies
  // halfway from mid to max.
  EXPECT_EQ(colors->GetColor(0.25f), sw::Color(0.25f, 0.25f, 0, 1));
  EXPECT_EQ(colors->GetColor(0.5f), colors->midValue);
  EXPECT_EQ(colors->GetColor(0.75f), sw::Color(0.75f, 0.25f, 0.5f, 0.5f));
  EXPECT_EQ(colors->GetColor(1.2f), colors->maxValue);
  EXPECT_EQ(colors->GetColor(-1), colors->minValue);
}

}  // namespace
}  // namespace stackway::test
