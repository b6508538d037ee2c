// Drawing between physics steps: what moves in steps is drawn part way between its last two
// step poses, so every frame shows it moving; what frame code moves is drawn where it is.
#include "platform/engine/behaviour.h"
#include "platform/engine/time.h"
#include "render_fixture.h"

namespace sw::test {
namespace {

constexpr float kStepDistance = 0.2f;  // 10 units a second at 50 steps a second

// Moves its object along +x in every physics step, or in every frame.
class Slider : public Behaviour {
 public:
  bool inFrames = false;
  void OnPhysicsStep() override {
    if (!inFrames) transform().position(transform().position() + Vector3{kStepDistance, 0, 0});
  }
  void OnFrame() override {
    if (inFrames) transform().position(transform().position() + Vector3{kStepDistance, 0, 0});
  }
};

class CountingOutput : public RenderOutput {
 public:
  void Draw(const DrawList& list) override {
    x = list.batches.empty() || list.batches[0].instances.empty()
            ? 0
            : list.batches[0].instances[0].model.at(0, 3);
    eye = list.cameraPosition;
  }
  float x = 0;
  Vector3 eye;
};

class StepPoseTest : public RenderTest {
 protected:
  // A box sliding along +x with a camera riding on it, drawn `frames` frames of 1/60 s.
  std::vector<float> DrawnX(int frames, bool inFrames, std::vector<float>* eyes = nullptr) {
    MeshRenderer* box = MakeBox("Car", {0, 0, 0}, AddMaterial("Paint", Color::white()));
    box->gameObject().AddComponent<Slider>()->inFrames = inFrames;
    Camera* camera = MakeCamera({0, 0, -10});
    camera->transform().SetParent(&box->transform());
    render->output(&output_);
    std::vector<float> drawn;
    for (int i = 0; i < frames; ++i) {
      engine->Frame();
      drawn.push_back(output_.x);
      if (eyes) eyes->push_back(output_.eye.x);
    }
    render->output(nullptr);
    return drawn;
  }
  CountingOutput output_;
};

TEST_F(StepPoseTest, WhatMovesInStepsMovesInEveryFrameAtItsSpeed) {
  std::vector<float> eyes;
  std::vector<float> drawn = DrawnX(120, false, &eyes);
  // From the third step on, both poses are kept; at 60 frames a second the frame lags the last
  // step by the time left over, so it is drawn that far along towards it.
  for (size_t i = 10; i < drawn.size(); ++i) {
    EXPECT_GT(drawn[i], drawn[i - 1]) << "frame " << i << " stood still";
    EXPECT_NEAR(drawn[i] - drawn[i - 1], kStepDistance * 50 / 60, 1e-3f) << "frame " << i;
    EXPECT_FLOAT_EQ(eyes[i], drawn[i]) << "the camera rides on the car: no relative jitter";
  }
  float simulated = static_cast<float>(Time::physicsSteps()) * kStepDistance;
  EXPECT_LE(drawn.back(), simulated);
  EXPECT_GE(drawn.back(), simulated - kStepDistance) << "at most one step behind";
}

TEST_F(StepPoseTest, WhatFrameCodeMovesIsDrawnWhereItIs) {
  std::vector<float> drawn = DrawnX(30, true);
  for (size_t i = 0; i < drawn.size(); ++i)
    EXPECT_NEAR(drawn[i], kStepDistance * static_cast<float>(i + 1), 1e-4f) << "frame " << i;
}

TEST_F(StepPoseTest, HeadlessListsShowTheSimulatedPose) {
  MeshRenderer* box = MakeBox("Car", {0, 0, 0}, AddMaterial("Paint", Color::white()));
  box->gameObject().AddComponent<Slider>();
  MakeCamera();
  engine->RunFrames(7);
  const DrawList& list = render->lastFrame();
  ASSERT_FALSE(list.batches.empty());
  EXPECT_FLOAT_EQ(list.batches[0].instances[0].model.at(0, 3), box->transform().position().x);
}

}  // namespace
}  // namespace sw::test
