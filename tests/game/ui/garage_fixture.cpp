/*
 * Starts a fresh game runtime for each test and drives it frame by frame at 60 frames a second.
 * Browse and Offer write the mode into the shared MenuState and then load the scene, which reads
 * it on opening, so player progress has to be set before either call. Time passes only while
 * frames run, through Open, Tap, Run or the engine itself.
 */
#include "garage_fixture.h"

#include <cmath>

#include "game/ads/ad_pacing.h"
#include "game/progress/progress.h"
#include "game/runtime/game_runtime.h"
#include "game/ui/menu_state.h"
#include "platform/audio/audio.h"
#include "platform/engine/log.h"
#include "platform/input/input.h"
#include "platform/sdk/ad_settings.h"
#include "platform/sdk/analytics.h"
#include "platform/ui/control_tap.h"
#include "platform/ui/text.h"
#include "support/expected_assertions.h"

namespace stackway::test {

void GarageTest::SetUp() {
  sw::Debug::SetEcho(false);
  sw::Input::Reset();
  RuntimeOptions o;
  o.contentDir = ContentDir();
  o.dataDir = folder_.path().string();
  runtime = std::make_unique<GameRuntime>(o);
  sw::Audio::UseDevice(nullptr);  // a fresh recording device
  sw::AudioListener::volume(1);
  // Quick stand-in ads: a rewarded ad loads in 0.5 s, runs 1 s and pays.
  sw::sdk::AdSettings quick = sw::sdk::AdSettings::Current();
  quick.behaviour(sw::sdk::AdNetwork::AdMob, sw::sdk::AdFormat::Rewarded) = {
      .fill = 1, .latency = 0.5, .length = 1};
  sw::sdk::AdSettings::Use(quick);
  // Drops what start-up logged, so a test searching the capture sees only its own messages.
  sw::Debug::ClearCapture();
}

void GarageTest::TearDown() {
  // Ends the game while its data folder still exists: folder_ is declared after runtime, so it
  // would otherwise be destroyed first.
  runtime.reset();
  sw::Input::Reset();
}

void GarageTest::Player(int coins, int selected) {
  Progress::OpenedGame();
  Progress::CoinCount(coins);
  Progress::SelectedCar(selected);
}

void GarageTest::Browse() {
  MenuState::Current().garage.buyCar = false;
  Open();
}

void GarageTest::Offer(int offered, bool forAd, bool won) {
  MenuState::Current().garage.buyCar = true;
  MenuState::Current().garage.idBuy = offered;
  MenuState::Current().garage.rewardedOffer = forAd;
  MenuState::Current().garage.win = won;
  Open();
}

void GarageTest::Open() {
  // A failed assertion here leaves only Open; the calling test carries on.
  ASSERT_TRUE(Succeeded(engine().LoadSceneNow("Garage")));
  engine().Frame();
}

bool GarageTest::Tap(const std::string& name) {
  if (!sw::TapControl(name)) return false;
  // Three frames are 0.05 s of game time, so a 0.1 s slide is still under way when Tap returns.
  engine().RunFrames(3);
  return true;
}

void GarageTest::Run(double seconds) {
  // Rounds to whole frames: 0.52 s is 31.2, so 31 frames run.
  engine().RunFrames(static_cast<int>(std::lround(seconds * 60)));
}

GarageScene& GarageTest::garage() {
  GarageScene* scene = nullptr;
  engine().ForEachObject([&](sw::GameObject& o) {
    if (auto* g = o.GetComponent<GarageScene>()) scene = g;
  });
  if (!scene) throw std::runtime_error("no garage in the scene");
  return *scene;
}

std::string GarageTest::TextOf(const std::string& name) {
  sw::GameObject* object = sw::GameObject::Find(name);
  auto* text = object ? object->GetComponent<sw::Text>() : nullptr;
  return text ? text->text() : "<no text '" + name + "'>";
}

int GarageTest::Plays(const std::string& clip) {
  int count = 0;
  for (const auto& play : sw::Audio::recording()->plays())
    if (play.clip == clip) ++count;
  return count;
}

int GarageTest::GarageEvents() {
  int count = 0;
  for (const auto& e : sw::analytics::LoggedEvents())
    if (e.name == "Garage") ++count;
  return count;
}

float GarageTest::PlatformX() {
  return garage().carPlatform->position().x;
}

}  // namespace stackway::test
