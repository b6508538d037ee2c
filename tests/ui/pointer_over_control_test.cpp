/*
 * Checks that screen areas registered under an owner's address decide whether a point, finger or
 * mouse is over a control. The registrations are static and outlive a test, so each test
 * unregisters its owners before they go out of scope.
 */
#include "platform/ui/pointer_over_control.h"

#include <gtest/gtest.h>

#include "platform/input/input.h"

namespace sw {
namespace {

bool InLowerLeft(Vector2 p) {
  return p.x < 100 && p.y < 100;
}

TEST(PointerOverControlTest, AnyRegisteredControlCountsAndOwnersReplaceOrRemoveTheirOwn) {
  // Only the addresses matter, as two distinct owner keys.
  int a = 0, b = 0;
  EXPECT_FALSE(PointerOverControl::IsOver({50, 50}));
  PointerOverControl::Register(&a, InLowerLeft);
  PointerOverControl::Register(&b, [](Vector2 p) { return p.x > 600; });
  EXPECT_TRUE(PointerOverControl::IsOver({50, 50}));
  EXPECT_TRUE(PointerOverControl::IsOver({650, 900}));
  EXPECT_FALSE(PointerOverControl::IsOver({300, 300}));

  PointerOverControl::Register(&a, [](Vector2 p) { return p.y > 1000; });  // replaces a's test
  EXPECT_FALSE(PointerOverControl::IsOver({50, 50}));
  EXPECT_TRUE(PointerOverControl::IsOver({50, 1100}));

  PointerOverControl::Unregister(&a);
  PointerOverControl::Unregister(&b);
  // This point satisfies both remaining conditions, x > 600 and y > 1000, so false proves that
  // both are gone.
  EXPECT_FALSE(PointerOverControl::IsOver({650, 1100}));
}

TEST(PointerOverControlTest, FingersAndTheMouseAreTestedWhereTheyAre) {
  Input::Reset();
  int button = 0;
  PointerOverControl::Register(&button, InLowerLeft);
  Input::state().TouchDown(4, {20, 20});
  Input::state().TouchDown(6, {400, 400});
  Input::state().MouseMove({30, 30});
  // The events are fed in first; the queries come after the frame begins.
  Input::state().BeginFrame();
  EXPECT_TRUE(PointerOverControl::IsFingerOver(4));
  EXPECT_FALSE(PointerOverControl::IsFingerOver(6));
  EXPECT_FALSE(PointerOverControl::IsFingerOver(9));  // no such finger
  EXPECT_TRUE(PointerOverControl::IsMouseOver());
  PointerOverControl::Unregister(&button);
  Input::Reset();
}

}  // namespace
}  // namespace sw
