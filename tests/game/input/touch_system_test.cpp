/*
 * Logs the events that TouchSystem raises through InputContext and compares their order, positions
 * and distances with scripted touches. The Recorder reads the getters inside the handlers, so the
 * log holds what a listener sees at that moment and not what is left after the frame. Of the two
 * distances, one is the latest move and the other the way from the first touch; both change on a
 * move and otherwise keep their values, even into the next touch. With several fingers, only one
 * is followed at a time.
 */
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
  // Note() reads through this without a check, so the fixture sets it before it connects the
  // handlers.
  const TouchSystem* touch = nullptr;
  std::vector<std::string> log;
  // The tests depend on this exact layout: some match the end of the line, and the fingers test
  // cuts it at the first space and at ",0 ". Change the format and those must change with it.
  void Note(const char* what) {
    std::ostringstream s;
    s << sw::Time::frameCount() << " " << what << " at " << Vec(touch->TouchPosition()) << " two "
      << Vec(touch->DistanceBetweenTwoFrame()) << " first "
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
    // The connections are kept so that a test can ask later whether a scene load has cut them.
    connections.push_back(input.touchDown.Connect(&rec, &Recorder::Down));
    connections.push_back(input.touching.Connect(&rec, &Recorder::Move));
    connections.push_back(input.touchUp.Connect(&rec, &Recorder::Up));
  }
  // A touch that leaves the distances at two=(3,4) first=(5,6) behind.
  void LeaveDistancesBehind() {
    // The last move goes from (12, 12) to (15, 16), which is (3, 4), and the whole way from (10,
    // 10) is (5, 6). Clearing the log leaves only these values for the next touch to show.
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
  // The first Next() below is frame f + 1. The held frame f + 3 has no entry in the expected log,
  // because a finger that stays still raises nothing.
  const int f = sw::Time::frameCount();
  Next(Kind::Down, {100, 200});
  Next(Kind::Move, {110, 200});
  Next();  // held still
  Next(Kind::Move, {110, 230});
  Next(Kind::Up, {110, 230});
  Next();  // nothing on the screen
  auto at = [f](int k, const std::string& rest) { return std::to_string(f + k) + " " + rest; };
  // The down still shows the previous touch's distances, as no move has replaced them. In frame f
  // + 4 the finger goes from (110, 200) to (110, 230): 30 since the last frame, and (10, 30) since
  // the start at (100, 200).
  EXPECT_THAT(rec.log, testing::ElementsAre(at(1, "down at 100,200,0 two 3,4,0 first 5,6,0"),
                                            at(2, "move at 110,200,0 two 10,0,0 first 10,0,0"),
                                            at(4, "move at 110,230,0 two 0,30,0 first 10,30,0"),
                                            at(5, "up at 110,230,0 two 0,30,0 first 10,30,0")));
  // Once the touch is over the distances stay, while the position goes back to zero.
  EXPECT_EQ(touch->DistanceBetweenTwoFrame(), sw::Vector3(0, 30, 0));
  EXPECT_EQ(touch->TouchPosition(), sw::Vector3::zero());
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
  // The step is taken from (20, 0), where the finger rested during the five still frames, so it is
  // (0, 7); the way from the start is (20, 7).
  Next(Kind::Move, {20, 7});
  ASSERT_EQ(rec.log.size(), 3u);
  EXPECT_THAT(rec.log[2], testing::EndsWith("move at 20,7,0 two 0,7,0 first 20,7,0"));
}

TEST_F(TouchSystemTest, ACancelledTouchRaisesNothing) {
  Next(Kind::Down, {50, 50});
  // A cancel ends the touch without an up, so the down stays the only entry.
  Next(Kind::Cancel, {});
  Next();
  ASSERT_EQ(rec.log.size(), 1u);
  EXPECT_THAT(rec.log[0], testing::HasSubstr("down"));
}

// The events, without frames, that a sequence of touches of several fingers raises.
struct FingersCase {
  const char* name;
  std::vector<sw::TouchEvent> events;  // one a frame
  std::vector<std::string> raised;     // "down at x,y", "move at x,y", "up at x,y"
};

TEST_F(TouchSystemTest, TheFollowedFingerIsHandedToOneStillDown) {
  using E = sw::TouchEvent;
  // A second finger raises nothing while the first is followed, which is why the case where B
  // lifts first has no event for B. When the followed finger lifts or is cancelled with another
  // still down, no up is raised; a down at the other finger's position marks the hand-over. The up
  // comes when the followed finger lifts and none is left.
  const FingersCase cases[] = {
      {"A, B, lift A, slide B",
       {E{Kind::Down, 0, {100, 100}}, E{Kind::Down, 1, {300, 300}}, E{Kind::Up, 0, {100, 100}},
        E{Kind::Move, 1, {340, 300}}, E{Kind::Up, 1, {340, 300}}},
       {"down at 100,100", "down at 300,300", "move at 340,300", "up at 340,300"}},
      {"B lifts first: A carries on",
       {E{Kind::Down, 0, {100, 100}}, E{Kind::Down, 1, {300, 300}}, E{Kind::Up, 1, {300, 300}},
        E{Kind::Move, 0, {120, 100}}, E{Kind::Up, 0, {120, 100}}},
       {"down at 100,100", "move at 120,100", "up at 120,100"}},
      {"three fingers, lifted in turn",
       {E{Kind::Down, 0, {100, 100}}, E{Kind::Down, 1, {300, 300}}, E{Kind::Down, 2, {500, 500}},
        E{Kind::Up, 0, {100, 100}}, E{Kind::Up, 1, {300, 300}}, E{Kind::Move, 2, {500, 540}},
        E{Kind::Up, 2, {500, 540}}},
       {"down at 100,100", "down at 300,300", "down at 500,500", "move at 500,540",
        "up at 500,540"}},
      {"a cancelled finger hands over too",
       {E{Kind::Down, 0, {100, 100}}, E{Kind::Down, 1, {300, 300}}, E{Kind::Cancel, 0, {}},
        E{Kind::Up, 1, {300, 300}}},
       {"down at 100,100", "down at 300,300", "up at 300,300"}},
  };
  for (const FingersCase& c : cases) {
    rec.log.clear();
    for (const sw::TouchEvent& e : c.events)
      Next({e});
    Next();
    std::vector<std::string> raised;
    for (const std::string& line : rec.log) {
      // A line such as "7 down at 100,100,0 two ..." loses its frame number here and everything
      // from ",0 " on below, which leaves "down at 100,100".
      std::string event = line.substr(line.find(' ') + 1);
      raised.push_back(event.substr(0, event.find(",0 ")));
    }
    EXPECT_EQ(raised, c.raised) << c.name;
    EXPECT_EQ(touch->TouchPosition(), sw::Vector3::zero()) << c.name;
  }
}

// The scene's touch events belong to the scene: a listener of one level never hears the next.
TEST_F(TouchSystemTest, ASceneLoadLeavesTheOldScenesListenersBehind) {
  Next(Kind::Down, {10, 10});
  Next(Kind::Up, {10, 10});
  ASSERT_EQ(rec.log.size(), 2u);
  ASSERT_TRUE(Succeeded(engine->LoadSceneNow("input")));
  EXPECT_FALSE(connections[0].connected());
  // If the old listener were still connected, this touch would bring the log to three entries.
  Next(Kind::Down, {10, 10});  // the new scene's TouchSystem raises its own events
  EXPECT_EQ(rec.log.size(), 2u);
}

}  // namespace
}  // namespace stackway
