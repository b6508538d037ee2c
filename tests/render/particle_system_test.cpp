/*
 * Runs particle effects through engine frames and reads back their counts, playing state and
 * billboards. MakeEffect fills a ParticleSystem from JSON through its type description and then
 * activates it, so each test states just the fields it depends on. Emission by time, burst or
 * distance happens in engine->Frame(), at sixty frames to the second, so a test must run a frame
 * before it counts. EmitAt and Clear act at once.
 */
#include "platform/render/particle_system.h"

#include <algorithm>

#include "render_fixture.h"

namespace sw::test {
namespace {

using ParticleSystemTest = RenderTest;

// A silent effect set up in code, as a template would describe it.
ParticleSystem* MakeEffect(const std::string& json) {
  GameObject* go = GameObject::Create("Effect");
  go->SetActive(false);  // so playOnAwake waits for the fields
  auto* ps = go->AddComponent<ParticleSystem>();
  // The fields are set through the type description that RegisterRenderTypes supplies in the
  // fixture's SetUp, so every JSON key must be the name of a described field.
  const TypeDesc* desc = TypeRegistry::Find("ParticleSystem");
  // A minimal loading context: deferred work runs on the spot, while ctx is still alive, and
  // object references and templates resolve to null. Only assets are really looked up.
  struct Ctx final : LoadContext {
    void Defer(std::function<void()> w) override { w(); }
    GameObject* ResolveRef(const std::string&, const std::string&) override { return nullptr; }
    GameObject* LoadTemplate(const std::string&) override { return nullptr; }
    Asset* LoadAsset(const std::string& n, std::type_index t) override {
      return Resources::LoadAssetOrThrow(n, t);
    }
  } ctx;
  auto j = nlohmann::json::parse(json);
  for (auto it = j.begin(); it != j.end(); ++it)
    desc->FindField(it.key())->load(ps, it.value(), ctx);
  // Activation comes last because playOnAwake acts here, with all fields in place. The burst test
  // therefore finds its effect playing before the first frame.
  go->SetActive(true);
  return ps;
}

TEST_F(ParticleSystemTest, ABurstPlaysOutAndTheEffectEnds) {
  ParticleSystem* ps = MakeEffect(
      R"({"rateOverTime": 0, "bursts": [{"time": 0, "count": 25}], "duration": 0.5,
          "startLifetime": [1, 1], "playOnAwake": true})");
  EXPECT_TRUE(ps->isPlaying());
  engine->Frame();
  EXPECT_EQ(ps->particleCount(), 25);
  engine->RunFrames(40);  // 0.68 s: emission is over, the particles live on
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_EQ(ps->particleCount(), 25);
  // That makes 71 frames, about 1.18 s, past the one second each particle lives. With emission
  // over, the death of the last particle also ends isPlaying().
  engine->RunFrames(30);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());
  // Play has to start the effect's clock again from 0, or the burst at time 0 would already lie in
  // the past.
  ps->Play();
  engine->Frame();
  EXPECT_EQ(ps->particleCount(), 25) << "played again, it bursts again";
}

TEST_F(ParticleSystemTest, RateAndLoopingEmitSteadilyUntilStopped) {
  // The lifetime of 10 s outlasts the 70 frames run here, so the count shows emission alone, with
  // no deaths to allow for.
  ParticleSystem* ps = MakeEffect(
      R"({"rateOverTime": 30, "looping": true, "duration": 0.25, "startLifetime": [10, 10],
          "bursts": [{"time": 0, "count": 2}]})");
  engine->RunFrames(60);  // one second: 30 from the rate, 2 from each of 4 cycles
  EXPECT_NEAR(ps->particleCount(), 38, 1);
  ps->Stop();
  engine->RunFrames(10);
  EXPECT_NEAR(ps->particleCount(), 38, 1) << "stopping ends emission only";
  // An effect counts as playing while particles are alive, even after Stop. Clear removes them,
  // and with emission already stopped nothing keeps it playing.
  EXPECT_TRUE(ps->isPlaying());
  ps->Clear();
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());
}

TEST_F(ParticleSystemTest, StartColourTintsTheParticlesEmittedAfterIt) {
  // A rate of 60 is one particle a frame, about 20 in the two runs. fadeOut is off because fading
  // with age would change the alpha compared below.
  ParticleSystem* ps = MakeEffect(
      R"({"rateOverTime": 60, "looping": true, "startLifetime": [5, 5], "fadeOut": false,
          "palette": ["#ff0000"], "startColor": [1, 1, 1, 1]})");
  engine->RunFrames(10);
  ps->startColor(Color(1, 1, 1, 0));  // the aura's blink
  engine->RunFrames(10);
  std::vector<Billboard> b;
  ps->AppendBillboards(b);
  ASSERT_GE(b.size(), 18u);
  // Billboards come oldest first. The palette's red is multiplied by the start colour in force at
  // emission: (1,0,0,1) times (1,1,1,0) gives (1,0,0,0) for the newest, while older ones keep
  // alpha 1.
  EXPECT_EQ(b.front().color, Color(1, 0, 0, 1));
  EXPECT_EQ(b.back().color, Color(1, 0, 0, 0));
}

TEST_F(ParticleSystemTest, LocalEffectsFollowTheirObjectAndWorldOnesStayBehind) {
  // The two effects differ only in simulationSpace. No speed and a Point shape put the particle
  // exactly at its object, so positions can be compared without tolerance.
  ParticleSystem* local = MakeEffect(
      R"({"rateOverTime": 0, "bursts": [{"time": 0, "count": 1}], "startSpeed": [0, 0],
          "shape": "Point", "simulationSpace": "Local", "startLifetime": [5, 5]})");
  ParticleSystem* world = MakeEffect(
      R"({"rateOverTime": 0, "bursts": [{"time": 0, "count": 1}], "startSpeed": [0, 0],
          "shape": "Point", "simulationSpace": "World", "startLifetime": [5, 5]})");
  // The burst must come out at the origin, before the objects move.
  engine->Frame();
  local->transform().position({5, 0, 0});
  world->transform().position({5, 0, 0});
  std::vector<Billboard> l, w;
  local->AppendBillboards(l);
  world->AppendBillboards(w);
  ASSERT_EQ(l.size(), 1u);
  ASSERT_EQ(w.size(), 1u);
  // No frame has run since the move, so the local effect's position is worked out from the current
  // transform when the billboards are appended.
  EXPECT_EQ(l[0].position, Vector3(5, 0, 0));
  EXPECT_EQ(w[0].position, Vector3(0, 0, 0));
}

TEST_F(ParticleSystemTest, ATrailEmitsAlongTheWayTravelledAndNotAcrossAJump) {
  ParticleSystem* trail = MakeEffect(
      R"({"rateOverTime": 0, "rateOverDistance": 2, "looping": true, "startSpeed": [0, 0],
          "shape": "Point", "simulationSpace": "World", "startLifetime": [100, 100]})");
  engine->RunFrames(10);
  EXPECT_EQ(trail->particleCount(), 0) << "standing still leaves no trail";
  for (int i = 1; i <= 20; ++i) {  // 0.25 units a frame along z: 5 units in all
    trail->transform().position({0, 0, 0.25f * static_cast<float>(i)});
    engine->Frame();
  }
  std::vector<Billboard> b;
  trail->AppendBillboards(b);
  ASSERT_EQ(b.size(), 10u) << "two a unit";
  std::vector<float> zs;
  for (const Billboard& p : b)
    zs.push_back(p.position.z);
  // Sorting frees the check from the order of the billboards. The positions expected are 0.5, 1.0
  // and so on up to 5.0, one for each half unit.
  std::sort(zs.begin(), zs.end());
  for (size_t i = 0; i < zs.size(); ++i)
    EXPECT_NEAR(zs[i], 0.5f * static_cast<float>(i + 1), 1e-4f) << "evenly along the way";
  // The jump from z = 5 to z = 40 covers 35 units, which at two a unit would be 70 particles if it
  // counted as travel.
  trail->transform().position({0, 0, 40});  // put elsewhere, not driven there
  engine->Frame();
  EXPECT_EQ(trail->particleCount(), 10);
  trail->Stop();
  trail->transform().position({0, 0, 45});
  engine->Frame();
  EXPECT_EQ(trail->particleCount(), 10) << "a stopped trail stays as it is";
}

TEST_F(ParticleSystemTest, EmitAtThrowsAPuffAtAPointInTheStartColour) {
  ParticleSystem* puff = MakeEffect(
      R"({"playOnAwake": false, "rateOverTime": 0, "startSpeed": [0, 0], "shape": "Point",
          "simulationSpace": "World", "startLifetime": [0.5, 0.5], "fadeOut": false,
          "maxParticles": 12})");
  puff->transform().position({1, 2, 3});
  puff->startColor(Color(0, 1, 0, 1));
  // EmitAt needs no Play and uses the given point, not the object's own position of (1, 2, 3). The
  // colour is taken at the call, so changing it afterwards leaves this puff green.
  puff->EmitAt({10, 0, -4}, 8);
  EXPECT_TRUE(puff->isPlaying());
  // Living particles make the effect count as playing although its emitter is not running.
  EXPECT_FALSE(puff->isEmitting());
  puff->startColor(Color(1, 0, 0, 1));
  puff->EmitAt({-3, 1, 0}, 8);
  std::vector<Billboard> b;
  puff->AppendBillboards(b);
  // Two puffs of 8 would make 16. The second is cut to 4 and replaces none of the first, so
  // indices 0 to 7 are the first puff and 8 to 11 the second.
  ASSERT_EQ(b.size(), 12u) << "no more than maxParticles";
  for (size_t i = 0; i < b.size(); ++i) {
    bool first = i < 8;
    EXPECT_EQ(b[i].position, first ? Vector3(10, 0, -4) : Vector3(-3, 1, 0));
    EXPECT_EQ(b[i].color, first ? Color(0, 1, 0, 1) : Color(1, 0, 0, 1));
  }
  engine->RunFrames(40);
  EXPECT_EQ(puff->particleCount(), 0);
  EXPECT_FALSE(puff->isPlaying());
}

TEST_F(ParticleSystemTest, PlayWithChildrenStartsTheWholeEffect) {
  ParticleSystem* root = MakeEffect(R"({"playOnAwake": false, "rateOverTime": 0})");
  ParticleSystem* child = MakeEffect(R"({"playOnAwake": false, "rateOverTime": 0})");
  child->transform().SetParent(&root->transform());
  root->Play();
  EXPECT_TRUE(root->isPlaying());
  EXPECT_TRUE(child->isPlaying());
  // Without children, Play leaves the child to its own state. The child has no particles, since
  // its rate is 0, so Stop ends its play at once.
  root->Play(false);
  child->Stop(false);
  EXPECT_FALSE(child->isPlaying());
}

}  // namespace
}  // namespace sw::test
