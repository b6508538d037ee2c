#include "game/input/touch_system.h"

#include <gmock/gmock.h>

#include <sstream>
#include <string>
#include <vector>

#include "game/input/input_context.h"
#include "input_fixture.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "support/expected_assertions.h"

namespace stackway {
namespace {

using test::InputTest;

// Notes every event with its frame, the touch position and both distances as handlers see them.
struct Recorder {
  const TouchSystem* touch = nullptr;
  std::vector<std::string> log;
  void Note(const char* what) {
    std::ostringstream s;
    s << sw::Time::frameCount() << " " << what << " at " << Vec(TouchSystem::TouchPosition())
      << " two " << Vec(touch->DistanceBetweenTwoFrame()) << " first "
      << Vec(touch->DistanceBetweenFirstTouchAndActive());
    log.push_back(s.str());
  }
  static std::string Vec(sw::Vector3 v) {
    std::ostringstream s;
    s << v.x << "," << v.y << "," << v.z;
    return s.str();
  }
  void Down() { Note("down"); }
  void Move() { Note("move"); }
  void Up() { Note("up"); }
};

class TouchSystemTest : public InputTest {
 protected:
  void SetUp() override {
    InputTest::SetUp();
    touch = sw::GameObject::Create("Touch")->AddComponent<TouchSystem>();
    rec.touch = touch;
    InputContext& input = sw::SceneService<InputContext>();
    connections.push_back(input.touchDown.Connect(&rec, &Recorder::Down));
    connections.push_back(input.touching.Connect(&rec, &Recorder::Move));
    connections.push_back(input.touchUp.Connect(&rec, &Recorder::Up));
  }
  // A touch that leaves the distances at two=(3,4) first=(5,6) behind.
  void LeaveDistancesBehind() {
    Next(Kind::Down, {10, 10});
    Next(Kind::Move, {12, 12});
    Next(Kind::Move, {15, 16});
    Next(Kind::Up, {15, 16});
    rec.log.clear();
  }

  TouchSystem* touch = nullptr;
  Recorder rec;
  std::vector<sw::Connection> connections;
};

TEST_F(TouchSystemTest, ADragRaisesDownMovesAndUpWithDistancesSetBeforeTheHandlers) {
  LeaveDistancesBehind();
  const int f = sw::Time::frameCount();
  Next(Kind::Down, {100, 200});
  Next(Kind::Move, {110, 200});
  Next();  // held still
  Next(Kind::Move, {110, 230});
  Next(Kind::Up, {110, 230});
  Next();  // nothing on the screen
  auto at = [f](int k, const std::string& rest) { return std::to_string(f + k) + " " + rest; };
  EXPECT_THAT(rec.log, testing::ElementsAre(at(1, "down at 100,200,0 two 3,4,0 first 5,6,0"),
                                            at(2, "move at 110,200,0 two 10,0,0 first 10,0,0"),
                                            at(4, "move at 110,230,0 two 0,30,0 first 10,30,0"),
                                            at(5, "up at 110,230,0 two 0,30,0 first 10,30,0")));
  EXPECT_EQ(touch->DistanceBetweenTwoFrame(), sw::Vector3(0, 30, 0));
  EXPECT_EQ(TouchSystem::TouchPosition(), sw::Vector3::zero());
}

TEST_F(TouchSystemTest, ATapWithoutMovingKeepsThePreviousTouchDistances) {
  LeaveDistancesBehind();
  Next(Kind::Down, {300, 300});
  Next();
  Next(Kind::Up, {300, 300});
  ASSERT_EQ(rec.log.size(), 2u);
  EXPECT_THAT(rec.log[0], testing::EndsWith("down at 300,300,0 two 3,4,0 first 5,6,0"));
  EXPECT_THAT(rec.log[1], testing::EndsWith("up at 300,300,0 two 3,4,0 first 5,6,0"));
}

TEST_F(TouchSystemTest, AfterAPauseTheMoveIsMeasuredFromTheLastFrameWithTheTouch) {
  Next(Kind::Down, {0, 0});
  Next(Kind::Move, {20, 0});
  for (int i = 0; i < 5; ++i)
    Next();
  Next(Kind::Move, {20, 7});
  ASSERT_EQ(rec.log.size(), 3u);
  EXPECT_THAT(rec.log[2], testing::EndsWith("move at 20,7,0 two 0,7,0 first 20,7,0"));
}

TEST_F(TouchSystemTest, ACancelledTouchRaisesNothing) {
  Next(Kind::Down, {50, 50});
  Next(Kind::Cancel, {});
  Next();
  ASSERT_EQ(rec.log.size(), 1u);
  EXPECT_THAT(rec.log[0], testing::HasSubstr("down"));
}

TEST_F(TouchSystemTest, OnlyTouchZeroIsFollowedAndTheSecondFingerTakesOverSilently) {
  Next(Kind::Down, {100, 100}, 0);
  Next(Kind::Down, {300, 300}, 1);  // second finger: no event
  Next(Kind::Move, {400, 300}, 1);  // it is not touch 0: no event
  Next(Kind::Move, {120, 100}, 0);
  Next(Kind::Up, {120, 100}, 0);
  Next();                           // finger 1 is now touch 0, held still: nothing
  Next(Kind::Move, {410, 300}, 1);  // measured from where finger 0 was and where it began
  Next(Kind::Up, {410, 300}, 1);
  std::vector<std::string> events;
  for (const std::string& line : rec.log)
    events.push_back(line.substr(line.find(' ') + 1));
  EXPECT_THAT(events, testing::ElementsAre(testing::StartsWith("down at 100,100,0"),
                                           testing::StartsWith("move at 120,100,0 two 20,0,0"),
                                           testing::StartsWith("up at 120,100,0"),
                                           "move at 410,300,0 two 290,200,0 first 310,200,0",
                                           testing::StartsWith("up at 410,300,0")));
}

// The scene's touch events belong to the scene: a listener of one level never hears the next.
TEST_F(TouchSystemTest, ASceneLoadLeavesTheOldScenesListenersBehind) {
  Next(Kind::Down, {10, 10});
  Next(Kind::Up, {10, 10});
  ASSERT_EQ(rec.log.size(), 2u);
  ASSERT_TRUE(Succeeded(engine->LoadSceneNow("input")));
  EXPECT_FALSE(connections[0].connected());
  Next(Kind::Down, {10, 10});  // the new scene's TouchSystem raises its own events
  EXPECT_EQ(rec.log.size(), 2u);
}

}  // namespace
}  // namespace stackway
