// Turns of one object that overlap (a rival starts a new one every step and lets the earlier ones
// run): only the latest started one's write can stay, so the earlier ones stop writing while it
// runs, and take over again once it has ended. What stays is what writing them all would leave.
#include <string>
#include <vector>

#include "engine_tween_fixture.h"
#include "platform/engine/game_object.h"

namespace sw::test {
namespace {

// A posed object that counts the rotations written to it.
class Turntable final : public Component {
 public:
  [[nodiscard]] Vector3 position() const { return {}; }
  void position(Vector3) {}
  [[nodiscard]] Quaternion rotation() const { return rotation_; }
  void rotation(Quaternion q) {
    rotation_ = q;
    ++writes;
  }
  int writes = 0;

 private:
  Quaternion rotation_ = Quaternion::identity();
};

Turntable& NewTurntable(const char* name) {
  return *GameObject::Create(name)->AddComponent<Turntable>();
}

void ExpectYaw(const Turntable& t, float degrees) {
  EXPECT_LT(Quaternion::Angle(t.rotation(), Quaternion::Euler(0, degrees, 0)), 1e-3f)
      << t.rotation().eulerAngles();
}

TEST_F(EngineTweenTest, OnlyTheLatestOfOverlappingTurnsWritesAndTheRotationIsTheSame) {
  struct Case {
    std::string name;
    float laterLength;                // seconds of the later turn, started 0.1 s after a 0.6 s one
    bool earlierWatches;              // the earlier one has an update callback
    bool otherTarget;                 // the later turn is another object's
    UpdateMode laterMode;             // the later turn's update
    std::vector<int> writesPerFrame;  // of the first object, the 5 frames after the later's first
  };
  const std::vector<Case> cases = {
      {"later covers", 0.6f, false, false, UpdateMode::Frame, {1, 1, 1, 1, 1}},
      {"update callback keeps writing", 0.6f, true, false, UpdateMode::Frame, {2, 2, 2, 2, 2}},
      {"another object", 0.6f, false, true, UpdateMode::Frame, {1, 1, 1, 1, 1}},
      {"another mode", 0.6f, false, false, UpdateMode::Physics, {2, 2, 2, 2, 2}},
      // Ends in its third frame: from the next one on the earlier one writes alone.
      {"later ends first", 0.06f, false, false, UpdateMode::Frame, {1, 1, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine = nullptr;
    SetUp();
    Turntable& table = NewTurntable("Table");
    Turntable& other = NewTurntable("Other");
    int watched = 0;
    Tween earlier = Tween::Rotate(table, {0, 90, 0}, 0.6f).SetEase(Ease::Linear);
    if (c.earlierWatches) earlier.OnUpdate([&] { ++watched; });
    bool earlierDone = false;
    earlier.OnComplete([&] { earlierDone = true; });
    Run(0.1f);
    Turntable& laterTarget = c.otherTarget ? other : table;
    Tween::Rotate(laterTarget, {0, -90, 0}, c.laterLength)
        .SetEase(Ease::Linear)
        .SetUpdate(c.laterMode);
    engine->RunFrames(1);  // the later one starts
    std::vector<int> writes;
    for (int frame = 0; frame < 5; ++frame) {
      int before = table.writes;
      engine->RunFrames(1);
      writes.push_back(table.writes - before);
    }
    EXPECT_EQ(writes, c.writesPerFrame);
    Run(0.5f);
    EXPECT_TRUE(earlierDone) << "a covered turn still completes";
    // What every write in start order leaves: the later turn's end while it outlasts the
    // earlier one, else the earlier one's end.
    bool laterOutlasts = !c.otherTarget && c.laterLength > 0.5f;
    ExpectYaw(table, laterOutlasts ? -90 : 90);
    EXPECT_EQ(watched, c.earlierWatches ? 30 : 0);
  }
}

TEST_F(EngineTweenTest, ACoveredTurnWritesAgainOnceTheLaterOneIsKilled) {
  Turntable& table = NewTurntable("Table");
  Tween::Rotate(table, {0, 90, 0}, 1).SetEase(Ease::Linear);
  Run(0.2f);
  Tween later = Tween::Rotate(table, {0, -90, 0}, 1).SetEase(Ease::Linear);
  Run(0.2f);
  later.Kill();
  Run(0.2f);
  ExpectYaw(table, 0.6f * 90);  // the earlier turn is where its time says
  Run(0.4f);
  ExpectYaw(table, 90);
}

}  // namespace
}  // namespace sw::test
