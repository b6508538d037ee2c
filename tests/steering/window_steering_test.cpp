// A person's drags on the desktop window, at its 540 x 960 size, steering the player's car on the
// first level of the real content, rivals and all. Each drag presses, slides the mouse over a few
// tenths of a second, then holds still (or trembles by a few pixels) for seconds, maybe sliding
// again towards a new direction. From 0.7 s after each slide until the next one (or the lift) the
// car must face the stick's direction, within 15 degrees, whatever bumped it meanwhile.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "game/cars/car.h"
#include "game/cars/cars_context.h"
#include "game/replay/player_line.h"
#include "game/runtime/game_runtime.h"
#include "platform/backend/sdl/sdl_input.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/input/input.h"
#include "support/expected_assertions.h"
#include "support/temp_folder.h"

namespace stackway {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr int kFps = 60;
constexpr float kSettle = 0.7f;   // seconds a turn may take
constexpr float kTolerance = 15;  // degrees
constexpr float kPressX = kWidth / 2.0f;
constexpr float kPressY = kHeight * 0.6f;

// One slide of the finger (window pixels, y down) and the hold after it.
struct Slide {
  float dx, dy;
  float seconds;
  float holdSeconds;
  float jitter = 0;  // pixels of trembling while held
};

struct Drag {
  const char* name;
  std::vector<Slide> slides;
};

float Degrees(float radians) {
  return radians * 180 / std::numbers::pi_v<float>;
}

// Heading in the ground plane, 0 along +z, clockwise seen from above.
float Heading(sw::Vector3 forward) {
  return Degrees(std::atan2(forward.x, forward.z));
}

float Apart(float a, float b) {
  float d = std::fmod(std::fabs(a - b), 360.0f);
  return std::min(d, 360 - d);
}

void PrintTo(const Drag& drag, std::ostream* out) {
  *out << drag.name;
}

float Tremble(std::mt19937& random, float pixels) {
  return std::uniform_real_distribution<float>(-pixels, pixels)(random);
}

class WindowSteeringTest : public ::testing::TestWithParam<Drag> {
 protected:
  void SetUp() override {
    sw::Debug::SetEcho(false);
    sw::Input::Reset();
    RuntimeOptions options;
    options.dataDir = dataDir_.path().string();
    game_ = std::make_unique<GameRuntime>(options);
    ASSERT_TRUE(Succeeded(game_->engine().LoadSceneNow("0")));
    // What the desktop backend tells the input room when its window opens.
    sw::Input::state().ScreenSize(kWidth, kHeight);
    sw::Input::state().MouseActsAsTouch(true);
    Frames(1.0f);  // the level is under way, the rivals driving
  }
  void TearDown() override {
    game_.reset();
    sw::Input::Reset();
    sw::Debug::SetEcho(true);
  }

  static void Send(Uint32 type, float x, float y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = static_cast<Sint32>(std::lround(x));
      e.motion.y = static_cast<Sint32>(std::lround(y));
      e.motion.state = SDL_BUTTON_LMASK;
    } else {
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = static_cast<Sint32>(std::lround(x));
      e.button.y = static_cast<Sint32>(std::lround(y));
    }
    sw::ForwardToInput(e, kHeight);
  }
  void Frames(float seconds) {
    game_->engine().RunFrames(static_cast<int>(std::lround(seconds * kFps)));
  }

  // How far, at worst, the car's heading strays from `stick` (a window-pixel offset from the
  // press point) in a frame. A bridge takes the steering (the car backs off it when its stack
  // runs out), so the turn back onto the stick gets its 0.7 s again once the car is off.
  void Watch(float stickX, float stickY, int framesSinceSlide) {
    Car* car = sw::SceneService<CarsContext>().player.get();
    ASSERT_NE(car, nullptr);
    framesOff_ = car->InBridge() ? 0 : framesOff_ + 1;
    if (std::min(framesSinceSlide, framesOff_) < kSettle * kFps) return;
    float wanted = Degrees(std::atan2(stickX, -stickY));
    worst_ = std::max(worst_, Apart(Heading(car->transform().forward()), wanted));
    ++watched_;
  }

  sw::testing::TempFolder dataDir_{"stackway-steering"};
  std::unique_ptr<GameRuntime> game_;
  float worst_ = 0;
  int watched_ = 0;
  int framesOff_ = 0;  // frames since the car was last on a bridge
};

TEST_P(WindowSteeringTest, AHeldStickKeepsTheCarOnItsDirection) {
  const Drag& drag = GetParam();
  std::mt19937 tremble(7);  // not the game's random source: that would change the game
  float x = kPressX, y = kPressY;
  Send(SDL_MOUSEMOTION, x, y);
  Send(SDL_MOUSEBUTTONDOWN, x, y);
  game_->engine().Frame();
  for (const Slide& s : drag.slides) {
    // The mouse reports once a frame while it slides.
    int steps = std::max(1, static_cast<int>(std::lround(s.seconds * kFps)));
    float fromX = x, fromY = y;
    for (int i = 1; i <= steps; ++i) {
      x = fromX + s.dx * static_cast<float>(i) / static_cast<float>(steps);
      y = fromY + s.dy * static_cast<float>(i) / static_cast<float>(steps);
      Send(SDL_MOUSEMOTION, x, y);
      game_->engine().Frame();
    }
    int hold = static_cast<int>(std::lround(s.holdSeconds * kFps));
    for (int f = 0; f < hold; ++f) {
      if (s.jitter > 0 && f % 5 == 0)
        Send(SDL_MOUSEMOTION, x + Tremble(tremble, s.jitter), y + Tremble(tremble, s.jitter));
      game_->engine().Frame();
      Watch(x - kPressX, y - kPressY, f + 1);
    }
  }
  Send(SDL_MOUSEBUTTONUP, x, y);
  game_->engine().Frame();
  EXPECT_GT(watched_, kFps) << drag.name << ": the car stayed on the platform to be watched";
  EXPECT_LE(worst_, kTolerance) << drag.name << ": " << PlayerLine();
}

// Offsets against the stick's radius at this window size: 60 pixels is a full deflection.
INSTANTIATE_TEST_SUITE_P(
    Drags, WindowSteeringTest,
    ::testing::Values(Drag{"up", {{0, -60, 0.3f, 3}}}, Drag{"quick left", {{-50, 0, 0.2f, 2}}},
                      Drag{"slow right", {{70, 0, 0.4f, 2}}},
                      Drag{"down, behind the car", {{0, 60, 0.3f, 2}}},
                      Drag{"diagonal, trembling", {{45, -45, 0.3f, 2.5f, 2}}},
                      Drag{"short slide, trembling hard", {{-25, -30, 0.25f, 3, 3}}},
                      Drag{"far past the rim", {{-20, -160, 0.4f, 2}}},
                      Drag{"up, then right", {{0, -60, 0.3f, 1.5f}, {70, 50, 0.3f, 2}}},
                      Drag{"left, then down-right, trembling",
                           {{-60, -10, 0.3f, 1.5f, 1}, {100, 70, 0.4f, 2, 2}}}),
    [](const auto& info) {
      std::string name = info.param.name;
      std::replace_if(
          name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
      return name;
    });

}  // namespace
}  // namespace stackway
