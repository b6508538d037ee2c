/*
 * Exercises a physics simulation through its public calls: build a small scene, step it at a fixed
 * 0.02 s, then compare poses, velocities, pair events and ray hits with values worked out by hand.
 * The fixture owns the simulation and turns the events of each step into text, so one string
 * comparison checks kind, order, ids and the absence of extra events. Setters run between steps,
 * and their effect on pairs is read from the step that follows. Most scenes switch gravity off so
 * that motion comes from the velocity or torque under test.
 */
#include "platform/physics/simulation.h"

#include <gtest/gtest.h>

#include <string>

namespace sw {
namespace {

// At this step 50 steps make one second, so a speed of 3 moves a body 3 units in Steps(50).
constexpr float kStep = 0.02f;

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

class SimulationTest : public ::testing::Test {
 protected:
  // Position is the box centre in world space and `size` holds full edge lengths: size 2 at z = 5
  // spans z = 4 to 6.
  ColliderId StaticBox(Vector3 at, Vector3 size, bool trigger = false, int layer = 0) {
    return sim.AddCollider({ShapeDesc::Box({}, size), trigger, layer, kNoBody, {at, {}}});
  }
  // A body with an upright capsule of radius 0.5 and height 2 around its origin.
  BodyId CapsuleBody(Vector3 at, ColliderId* collider = nullptr, int layer = 0) {
    BodyId body = sim.AddBody({at, {}});
    // The height of 2 includes the round ends, so the capsule reaches from 1 below to 1 above the
    // body's origin. The empty local pose centres it there.
    ColliderId c = sim.AddCollider({ShapeDesc::Capsule({}, 0.5f, 2, 1), false, layer, body, {}});
    if (collider) *collider = c;
    return body;
  }
  // Steps n times; every event as "enter a/b", "exit a/b", "begin a/b" or "end a/b".
  std::string Steps(int n) {
    // Indexed by the numeric value of PairEventKind, so this order has to match the enumerators.
    static const char* kNames[] = {"enter", "exit", "begin", "end"};
    std::string log;
    for (int i = 0; i < n; ++i) {
      sim.Step(kStep);
      // Events are collected inside the loop because a later step replaces them. Reading after the
      // loop would lose an enter followed by an exit.
      for (const PairEvent& e : sim.events()) {
        if (!log.empty()) log += ", ";
        log += kNames[int(e.kind)] + (" " + std::to_string(e.a)) + "/" + std::to_string(e.b);
      }
    }
    return log;
  }

  Simulation sim;
};

TEST_F(SimulationTest, GravityPerBodyAndVelocityReplaced) {
  BodyId falling = CapsuleBody({0, 10, 0});
  BodyId floating = CapsuleBody({5, 10, 0});
  sim.SetGravityEnabled(floating, false);
  Steps(50);  // one second
  // Half g t² gives a drop of 4.905 in one second. Stepwise integration lands close to that but
  // not on it, hence the wide tolerance.
  EXPECT_NEAR(sim.BodyPose(falling).position.y, 10 - 0.5f * 9.81f, 0.25f);
  EXPECT_NEAR(sim.Velocity(falling).y, -9.81f, 0.05f);
  ExpectNear(sim.BodyPose(floating).position, {5, 10, 0});

  sim.SetVelocity(floating, {0, 0, 3});
  Steps(50);
  ExpectNear(sim.Velocity(floating), {0, 0, 3});
  ExpectNear(sim.BodyPose(floating).position, {5, 10, 3}, 1e-2f);

  // Gravity back on: the body starts to fall.
  sim.SetGravityEnabled(floating, true);
  Steps(1);
  EXPECT_LT(sim.Velocity(floating).y, 0);
}

TEST_F(SimulationTest, RotationLockStopsTurningAboutLockedAxes) {
  BodyId body = CapsuleBody({0, 0, 0});
  sim.SetGravityEnabled(body, false);
  sim.SetAngularVelocity(body, {1, 2, 3});
  sim.SetRotationLock(body, {true, false, true});
  // No step has run since the lock was set: locking itself clears the spin about x and z and keeps
  // y.
  ExpectNear(sim.AngularVelocity(body), {0, 2, 0});
  sim.AddTorque(body, {50, 0, 50});
  Steps(10);
  Vector3 w = sim.AngularVelocity(body);
  EXPECT_NEAR(w.x, 0, 1e-4f);
  EXPECT_NEAR(w.z, 0, 1e-4f);
  // Only yaw happened: forward stays level.
  EXPECT_NEAR((sim.BodyPose(body).rotation * Vector3::forward()).y, 0, 1e-4f);

  sim.SetRotationLock(body, {true, true, true});
  ExpectNear(sim.AngularVelocity(body), {0, 0, 0});
  Quaternion before = sim.BodyPose(body).rotation;
  // Yaw was free until now, so this torque shows that the newly locked axis also resists being
  // pushed.
  sim.AddTorque(body, {0, 50, 0});
  Steps(10);
  EXPECT_LT(Quaternion::Angle(before, sim.BodyPose(body).rotation), 1e-3f);
}

TEST_F(SimulationTest, TorqueActsForOneStepOnly) {
  BodyId body = CapsuleBody({0, 0, 0});
  sim.SetGravityEnabled(body, false);
  sim.AddTorque(body, {0, 45, 0});
  Steps(1);
  float spin = sim.AngularVelocity(body).y;
  EXPECT_GT(spin, 0);
  Steps(1);
  // A torque that stayed in force would roughly double the spin in this second step, far beyond
  // the 1% allowed.
  EXPECT_NEAR(sim.AngularVelocity(body).y, spin, spin * 0.01f);  // only angular drag
}

TEST_F(SimulationTest, CenterOfMassFollowsCollidersUntilSetAndBodyTurnsAboutIt) {
  BodyId body = sim.AddBody({{0, 0, 0}, {}});
  sim.SetGravityEnabled(body, false);
  sim.AddCollider({ShapeDesc::Box({0, 1, 0}, {1, 1, 1}), false, 0, body, {{2, 0, 0}, {}}});
  // The collider's offset on the body (2, 0, 0) plus the box's own centre (0, 1, 0) gives (2, 1,
  // 0).
  ExpectNear(sim.CenterOfMass(body), {2, 1, 0});

  sim.SetCenterOfMass(body, {0, 0, 4});
  ExpectNear(sim.CenterOfMass(body), {0, 0, 4});
  ExpectNear(sim.BodyPose(body).position, {0, 0, 0});  // the frame did not move
  // Half a turn about y through the centre of mass moves the frame origin to (0, 0, 8).
  sim.SetAngularVelocity(body, {0, kPi / (50 * kStep), 0});
  sim.SetRotationLock(body, {true, false, true});
  for (int i = 0; i < 50; ++i) {
    // Set again before every step so that angular drag cannot slow the turn. The rate is pi per
    // second over 50 * 0.02 = 1 second, and the origin circles (0, 0, 4) at radius 4.
    sim.SetAngularVelocity(body, {0, kPi / (50 * kStep), 0});
    sim.Step(kStep);
  }
  ExpectNear(sim.BodyPose(body).position, {0, 0, 8}, 0.05f);
}

TEST_F(SimulationTest, BodyRestsOnStaticFloorWithOneContactBegin) {
  // The floor's top face is at y = 0. The capsule starts with its lower tip at 0.5 and comes to
  // rest with its centre at 1.
  ColliderId floor = StaticBox({0, -0.5f, 0}, {20, 1, 20});
  ColliderId capsule;
  BodyId body = CapsuleBody({0, 1.5f, 0}, &capsule);
  std::string expected = "begin " + std::to_string(floor) + "/" + std::to_string(capsule);
  // The exact match also rules out flicker: an end and a second begin while the body settles would
  // lengthen the string.
  EXPECT_EQ(Steps(100), expected);
  EXPECT_NEAR(sim.BodyPose(body).position.y, 1.0f, 0.05f);
  // Moving the body by hand raises no event by itself; the lost contact is reported by the next
  // step.
  sim.SetBodyPose(body, {{0, 5, 0}, {}});
  EXPECT_EQ(Steps(1), "end " + std::to_string(floor) + "/" + std::to_string(capsule));
}

TEST_F(SimulationTest, ContactCarriesPointsNormalAndRelativeVelocity) {
  ColliderId a, b;
  BodyId left = CapsuleBody({-2, 0, 0}, &a);
  BodyId right = CapsuleBody({2, 0, 0}, &b);
  for (BodyId id : {left, right})
    sim.SetGravityEnabled(id, false);
  // The surfaces start 3 apart and close at 10 per second, so they meet after about 0.3 s, or 15
  // steps, well within the 50 allowed.
  sim.SetVelocity(left, {5, 0, 0});
  sim.SetVelocity(right, {-5, 0, 0});
  const PairEvent* begin = nullptr;
  // `begin` points into the simulation's event list, so the loop must stop before another step
  // replaces that list.
  for (int i = 0; i < 50 && !begin; ++i) {
    sim.Step(kStep);
    for (const PairEvent& e : sim.events()) {
      if (e.kind == PairEventKind::ContactBegin) begin = &e;
    }
  }
  ASSERT_NE(begin, nullptr);
  EXPECT_EQ(begin->a, a);
  EXPECT_EQ(begin->b, b);
  ASSERT_FALSE(begin->contacts.empty());
  ExpectNear(begin->contacts[0].normal, {-1, 0, 0}, 1e-2f);  // from b towards a
  EXPECT_NEAR(begin->contacts[0].point.x, 0, 0.2f);
  // This is b's velocity minus a's, -5 - 5 = -10, taken from before the collision slowed the
  // bodies.
  ExpectNear(begin->relativeVelocity, {-10, 0, 0});
}

TEST_F(SimulationTest, HeavierBodyKeepsMoreOfItsMomentum) {
  BodyId light = CapsuleBody({-2, 0, 0});
  BodyId heavy = CapsuleBody({2, 0, 0});
  for (BodyId id : {light, heavy})
    sim.SetGravityEnabled(id, false);
  // The other body keeps the default mass of 1. With equal masses the shared velocity would be 0,
  // so the result depends on this call.
  sim.SetMass(heavy, 4);
  sim.SetVelocity(light, {5, 0, 0});
  sim.SetVelocity(heavy, {-5, 0, 0});
  Steps(50);
  // No bounce: both end near the shared velocity (1 * 5 + 4 * -5) / 5 = -3.
  EXPECT_NEAR(sim.Velocity(light).x, -3, 0.3f);
  EXPECT_NEAR(sim.Velocity(heavy).x, -3, 0.3f);
  EXPECT_THROW(sim.SetMass(heavy, 0), std::invalid_argument);
}

TEST_F(SimulationTest, TriggersNeverPushAndReportEnterAndExitOnce) {
  ColliderId trigger = StaticBox({0, 0, 5}, {2, 2, 2}, true);
  ColliderId capsule;
  BodyId body = CapsuleBody({0, 0, 0}, &capsule);
  sim.SetGravityEnabled(body, false);
  sim.SetVelocity(body, {0, 0, 10});
  std::string pair = std::to_string(trigger) + "/" + std::to_string(capsule);
  // The capsule overlaps the box while its centre is between z = 3.5 and 6.5. In 100 steps it
  // travels 20 units, so it goes in and comes out.
  EXPECT_EQ(Steps(100), "enter " + pair + ", exit " + pair);
  ExpectNear(sim.Velocity(body), {0, 0, 10});
}

TEST_F(SimulationTest, TriggerOverlapBoundary) {
  // A capsule of radius 0.5 beside a trigger box: touching counts only when the shapes overlap.
  struct Case {
    float gap;
    bool inside;
  };
  // The two small positive gaps check that shapes which are merely close do not count as a pair.
  for (Case c : {Case{0.05f, false}, Case{0.01f, false}, Case{-0.02f, true}, Case{-0.5f, true}}) {
    Simulation s;
    s.AddCollider({ShapeDesc::Box({}, {2, 2, 2}), true, 0, kNoBody, {}});
    // Box half-width 1 plus capsule radius 0.5 makes 1.5 the touching distance, so a negative gap
    // is the depth of overlap.
    BodyId body = s.AddBody({{1.5f + c.gap, 0, 0}, {}});
    s.SetGravityEnabled(body, false);
    s.AddCollider({ShapeDesc::Capsule({}, 0.5f, 2, 1), false, 0, body, {}});
    s.Step(kStep);
    EXPECT_EQ(s.touchingPairCount(), c.inside ? 1u : 0u) << "gap " << c.gap;
  }
}

TEST_F(SimulationTest, StaticCollidersAndPartsOfOneBodyNeverMeet) {
  StaticBox({0, 0, 0}, {2, 2, 2}, true);
  StaticBox({0.5f, 0, 0}, {2, 2, 2});
  // The three parts of this body overlap one another but stay far from the static boxes, which
  // overlap each other. Both exclusions are covered by one empty log.
  BodyId body = CapsuleBody({10, 0, 0});
  sim.SetGravityEnabled(body, false);
  sim.AddCollider({ShapeDesc::Capsule({}, 1, 3, 1), true, 0, body, {}});
  sim.AddCollider({ShapeDesc::Box({}, {1, 1, 1}), true, 0, body, {{0, 0.5f, 0}, {}}});
  EXPECT_EQ(Steps(5), "");
}

TEST_F(SimulationTest, TriggerOnABodyMovesWithItAndNamesItself) {
  BodyId body = CapsuleBody({0, 0, 0});
  sim.SetGravityEnabled(body, false);
  // An enlarged trigger on a part of the body, offset by 1 along x.
  ColliderId wide = sim.AddCollider(
      {ShapeDesc::Capsule({}, 1.5f, 2, 1), true, 0, body, {{1, 0, 0}, Quaternion::identity()}});
  ColliderId brick = StaticBox({0, 0, 6}, {0.5f, 0.5f, 0.5f}, true);
  sim.SetVelocity(body, {0, 0, 5});
  Steps(20);  // 2 units: the wide trigger (reaching z = 3.5) is not there yet
  EXPECT_EQ(sim.touchingPairCount(), 0u);
  // By z = 5 the wide trigger overlaps the brick; the capsule itself would need z = 5.25.
  EXPECT_EQ(Steps(30), "enter " + std::to_string(wide) + "/" + std::to_string(brick));
  // The body has not turned, so the local offset can be added to its position without rotating it.
  ExpectNear(sim.ColliderWorldPose(wide).position, sim.BodyPose(body).position + Vector3{1, 0, 0});
}

TEST_F(SimulationTest, LayerMatrixFiltersAndLayerChangeActsAtTheNextStep) {
  constexpr int kCar = 8, kNoCar = 9, kBricks = 10;
  LayerMatrix m;
  m.SetCollides(kCar, kNoCar, false);
  m.SetCollides(kBricks, kNoCar, false);
  sim.SetLayerMatrix(m);
  ColliderId a, b;
  BodyId first = CapsuleBody({0, 0, 0}, &a, kCar);
  // Centres 0.8 apart with radii of 0.5 overlap by 0.2, so the layers alone decide whether the
  // pair is reported.
  BodyId second = CapsuleBody({0.8f, 0, 0}, &b, kNoCar);
  for (BodyId id : {first, second})
    sim.SetGravityEnabled(id, false);
  EXPECT_EQ(Steps(2), "");
  std::string pair = std::to_string(a) + "/" + std::to_string(b);

  sim.SetColliderLayer(b, kCar);
  EXPECT_EQ(Steps(1), "begin " + pair);
  sim.SetColliderLayer(b, kNoCar);
  EXPECT_EQ(Steps(1), "end " + pair);
  // The matrix itself changing acts the same way.
  sim.SetLayerMatrix(LayerMatrix());
  EXPECT_EQ(Steps(1), "begin " + pair);
}

TEST_F(SimulationTest, SolidPartsOfOneBodyFilterByTheirOwnLayers) {
  constexpr int kBricks = 10, kStones = 11;
  LayerMatrix m;
  m.SetCollides(kBricks, kStones, false);
  sim.SetLayerMatrix(m);
  BodyId body = sim.AddBody({{0, 0, 0}, {}});
  sim.SetGravityEnabled(body, false);
  // The near part overlaps the near stone by 0.1 but its layer ignores stones.
  sim.AddCollider({ShapeDesc::Box({}, {1, 1, 1}), false, kBricks, body, {}});
  ColliderId far =
      sim.AddCollider({ShapeDesc::Box({}, {1, 1, 1}), false, 0, body, {{3, 0, 0}, {}}});
  StaticBox({0, 0, 0.9f}, {1, 1, 1}, false, kStones);
  ColliderId stoneFar = StaticBox({3, 0, 0.9f}, {1, 1, 1}, false, kStones);
  // Both parts overlap their stone equally. Filtering by body instead of by collider would report
  // both pairs or neither.
  EXPECT_EQ(Steps(1), "begin " + std::to_string(far) + "/" + std::to_string(stoneFar));
}

TEST_F(SimulationTest, DisablingEndsPairsRemovingDropsThem) {
  ColliderId brick = StaticBox({0, 0, 0}, {1, 1, 1}, true);
  ColliderId capsule;
  BodyId body = CapsuleBody({0, 0, 0}, &capsule);
  sim.SetGravityEnabled(body, false);
  std::string pair = std::to_string(brick) + "/" + std::to_string(capsule);
  EXPECT_EQ(Steps(1), "enter " + pair);
  sim.SetColliderEnabled(brick, false);
  EXPECT_EQ(Steps(1), "exit " + pair);
  EXPECT_EQ(sim.Raycast({0, 5, 0}, Vector3::down())->collider, capsule);
  sim.SetColliderEnabled(brick, true);
  EXPECT_EQ(Steps(1), "enter " + pair);
  // Off and on again between two steps is no change.
  sim.SetColliderEnabled(brick, false);
  sim.SetColliderEnabled(brick, true);
  EXPECT_EQ(Steps(1), "");
  // Unlike disabling, removal drops the pair without an exit event, so a listener hears nothing
  // about the removed collider.
  sim.RemoveCollider(brick);
  EXPECT_EQ(Steps(1), "");
  EXPECT_EQ(sim.touchingPairCount(), 0u);
}

TEST_F(SimulationTest, SwitchingTriggerFlagChangesThePairKind) {
  ColliderId box = StaticBox({0, 0, 0}, {1, 1, 1}, true);
  ColliderId capsule;
  // The shapes touch at a distance of 0.5 + 0.5 = 1, so at 0.9 they overlap by 0.1, both as a
  // trigger and as a solid.
  BodyId body = CapsuleBody({0, 0, 0.9f}, &capsule);
  sim.SetGravityEnabled(body, false);
  std::string pair = std::to_string(box) + "/" + std::to_string(capsule);
  EXPECT_EQ(Steps(1), "enter " + pair);
  sim.SetColliderTrigger(box, false);
  // The pair ends under its old kind before it begins under the new one, both within the same
  // step.
  EXPECT_EQ(Steps(1), "exit " + pair + ", begin " + pair);
}

TEST_F(SimulationTest, RemovedBodyLeavesItsCollidersStaticWhereTheyAre) {
  BodyId body = sim.AddBody({{0, 3, 0}, Quaternion::Euler(0, 90, 0)});
  ColliderId c = sim.AddCollider({ShapeDesc::Box({}, {1, 1, 1}), false, 0, body, {{0, 0, 1}, {}}});
  sim.RemoveBody(body);
  EXPECT_EQ(sim.Collider(c).body, kNoBody);
  // A yaw of 90 degrees turns the local offset (0, 0, 1) into (1, 0, 0), which is added to the
  // body's (0, 3, 0).
  ExpectNear(sim.ColliderWorldPose(c).position, {1, 3, 0});
  Steps(10);
  ExpectNear(sim.ColliderWorldPose(c).position, {1, 3, 0});
  EXPECT_THROW((void)sim.Velocity(body), std::out_of_range);
}

TEST_F(SimulationTest, BodyWithoutSolidCollidersStillMovesAndSpins) {
  BodyId body = sim.AddBody({{0, 0, 0}, {}});
  ColliderId off = sim.AddCollider({ShapeDesc::Box({}, {1, 1, 1}), false, 0, body, {}});
  // With its one collider disabled the body has no solid shape, yet velocity and torque must still
  // act on it.
  sim.SetColliderEnabled(off, false);
  sim.SetVelocity(body, {1, 2, 0});
  sim.AddTorque(body, {0, 30, 0});
  Steps(10);
  EXPECT_GT(sim.AngularVelocity(body).y, 0);
  // 10 steps of 0.02 s at speed 1 give 0.2. Gravity is left on, so y is not compared.
  EXPECT_NEAR(sim.BodyPose(body).position.x, 0.2f, 1e-3f);
}

TEST_F(SimulationTest, RaycastFindsTheNearestAcceptableCollider) {
  constexpr int kIgnored = 2;
  ColliderId nearTrigger = StaticBox({-3, 0, 0}, {1, 1, 1}, true);
  ColliderId ignored = StaticBox({-5, 0, 0}, {1, 1, 1}, false, kIgnored);
  ColliderId far = StaticBox({-4000, 0, 0}, {1, 4, 4});
  StaticBox({0, 0, 0}, {1, 1, 1});  // contains the origin: never hit
  ColliderId body;
  CapsuleBody({3, 0, 0}, &body);

  auto hit = sim.Raycast({0, 0, 0}, {-1, 0, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, nearTrigger);
  EXPECT_NEAR(hit->distance, 2.5f, 1e-2f);
  ExpectNear(hit->point, {-2.5f, 0, 0}, 1e-2f);
  ExpectNear(hit->normal, {1, 0, 0}, 1e-2f);

  // The final false leaves triggers out, so the ray passes the nearer trigger and hits the solid
  // box behind it, on whatever layer.
  EXPECT_EQ(sim.Raycast({0, 0, 0}, {-1, 0, 0}, Simulation::kUnlimited, ~0u, false)->collider,
            ignored);
  std::uint32_t allButIgnored = ~LayerMatrix::Bit(kIgnored);
  // The direction has length 2, but the distance is still in world units: 4000 - 0.5 = 3999.5.
  auto distant = sim.Raycast({0, 0, 0}, {-2, 0, 0}, Simulation::kUnlimited, allButIgnored, false);
  ASSERT_TRUE(distant);
  EXPECT_EQ(distant->collider, far);
  EXPECT_NEAR(distant->distance, 3999.5f, 0.05f);
  // The nearest face is 2.5 away, beyond the limit of 2.
  EXPECT_FALSE(sim.Raycast({0, 0, 0}, {-1, 0, 0}, 2.0f));
  EXPECT_EQ(sim.Raycast({0, 0, 0}, {1, 0, 0})->collider, body);
  EXPECT_FALSE(sim.Raycast({0, 0, 0}, {0, 1, 0}));
  // A zero direction gives no hit rather than an error.
  EXPECT_FALSE(sim.Raycast({0, 0, 0}, {0, 0, 0}));
}

TEST_F(SimulationTest, BadInputNamesWhatIsWrong) {
  auto message = [&](const ColliderDesc& d) {
    try {
      sim.AddCollider(d);
    } catch (const std::exception& e) {
      return std::string(e.what());
    }
    return std::string("accepted");
  };
  EXPECT_EQ(message({ShapeDesc::Box({}, {1, -1, 1}), false, 0, kNoBody, {}}),
            "collider shape: box size (1, -1, 1) must be finite and not negative");
  EXPECT_EQ(message({ShapeDesc::Capsule({}, -1, 2, 1), false, 0, kNoBody, {}}),
            "collider shape: capsule radius -1 must be finite and not negative");
  EXPECT_EQ(message({ShapeDesc::Capsule({}, 1, 2, 3), false, 0, kNoBody, {}}),
            "collider shape: capsule direction 3 is not 0 (x), 1 (y) or 2 (z)");
  EXPECT_EQ(message({ShapeDesc::Box({}, {1, 1, 1}), false, 32, kNoBody, {}}),
            "layer 32 is outside 0..31");
  EXPECT_EQ(message({ShapeDesc::Box({}, {1, 1, 1}), false, 0, 99, {}}), "unknown body 99");
  // Each rejected description must leave nothing behind, so the count is still zero after five
  // failures.
  EXPECT_EQ(sim.colliderCount(), 0u);
}

}  // namespace
}  // namespace sw
