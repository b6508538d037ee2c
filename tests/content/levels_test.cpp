// Every level scene loads, and after the level start it keeps what the game code relies on:
// every platform has a bridge whose Bridge sits on its first child's first child, platforms
// stand at the landing heights of the bridges before them, one finish platform 8 above the last,
// walls only at child positions 5 and higher, lifted in pairs onto the floor.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include <nlohmann/json.hpp>

#include "content_fixture.h"
#include "game/cars/car.h"
#include "game/cars/cars_context.h"
#include "game/cars/enemy.h"
#include "game/level/bridge.h"
#include "game/level/level_context.h"
#include "game/level/level_manager.h"
#include "game/level/platform.h"
#include "platform/engine/engine.h"

namespace stackway::test {
namespace {

constexpr float kFloorTop = 4;  // over a platform's origin

bool Near(float a, float b) {
  return std::fabs(a - b) < 1e-3f;
}
std::string Text(float v) {
  return std::to_string(v);
}

// The Bridge of a platform's bridge object, where the level start and the cars look for it.
Bridge* BridgeOf(sw::GameObject& bridge) {
  sw::Transform& t = bridge.transform();
  if (t.childCount() < 1 || t.GetChild(0)->childCount() < 1) return nullptr;
  return t.GetChild(0)->GetChild(0)->gameObject().GetComponent<Bridge>();
}

class LevelScenes : public ContentTest {
 protected:
  // The level scenes in build-list order, "0", "1", ...
  std::vector<std::string> Levels() {
    std::ifstream in(content() / "project.json");
    nlohmann::json project = nlohmann::json::parse(in);
    std::vector<std::string> scenes = project["scenes"];
    return {scenes.begin() + 3, scenes.end()};
  }

  void CheckPlatform(const std::string& where, Platform& p, float landing,
                     std::vector<std::string>& breaches) {
    sw::Transform& t = p.transform();
    // Walls from the last child back to child 5, lifted two by two.
    int d = 0;
    for (int i = t.childCount() - 1; i >= 0; --i) {
      sw::GameObject& child = t.GetChild(i)->gameObject();
      if (!child.name().starts_with("Wall")) continue;
      if (i < 5) {
        breaches.push_back(where + ": wall '" + child.name() + "' at child " + std::to_string(i) +
                           ", the level start looks at 5 and higher");
        continue;
      }
      float y = child.transform().position().y;
      float bottom = y - child.transform().lossyScale().y / 2;
      float floor = t.position().y + kFloorTop;
      if (d >= 0 && !Near(y, landing + 5))
        breaches.push_back(where + ": lifted wall '" + child.name() + "' at y " + Text(y) +
                           ", expected " + Text(landing + 5));
      if (bottom > floor + 1e-3f)
        breaches.push_back(where + ": wall '" + child.name() + "' floats " + Text(bottom - floor) +
                           " over the floor");
      if (++d == 2) d = -2;
    }
  }

  void CheckLevel(const std::string& scene, std::vector<std::string>& breaches) {
    if (sw::Expected<> loaded = engine().LoadSceneNow(scene); !loaded) {
      breaches.push_back("scene " + scene + " does not load: " + loaded.error().message);
      return;
    }
    for (const std::string& c : TakeComplaints())
      breaches.push_back("scene " + scene + ": " + c);
    LevelManager* level = sw::SceneService<LevelContext>().level.get();
    if (!level) {
      breaches.push_back("scene " + scene + ": no LevelManager");
      return;
    }
    auto finishes = sw::GameObject::FindGameObjectsWithTag("FinishPlatform");
    if (finishes.size() != 1)
      breaches.push_back("scene " + scene + ": " + std::to_string(finishes.size()) +
                         " objects tagged \"FinishPlatform\", one expected");
    if (level->platforms.empty()) breaches.push_back("scene " + scene + ": no platforms");
    std::optional<float> landing;
    for (size_t i = 0; i < level->platforms.size(); ++i) {
      std::string where = "scene " + scene + " platform " + std::to_string(i);
      Platform* p = level->platforms[i].get();
      if (!p) {
        breaches.push_back(where + ": not set");
        return;
      }
      if (landing && !Near(p->transform().position().y, *landing))
        breaches.push_back(where + " stands at y " + Text(p->transform().position().y) +
                           ", the bridges before it land at " + Text(*landing));
      if (p->bridges.empty()) {
        breaches.push_back(where + ": has no bridge");
        return;
      }
      for (size_t b = 0; b < p->bridges.size(); ++b) {
        Bridge* bridge = p->bridges[b] ? BridgeOf(*p->bridges[b]) : nullptr;
        if (!bridge || !bridge->firstPos || !bridge->finishPos)
          breaches.push_back(where + " bridge " + std::to_string(b) +
                             ": no Bridge with firstPos and finishPos on its first child's "
                             "first child");
      }
      Bridge* first = BridgeOf(*p->bridges[0]);
      if (!first || !first->finishPos) return;
      landing = first->finishPos->position().y;
      CheckPlatform(where, *p, *landing, breaches);
    }
    if (finishes.size() == 1 && landing &&
        !Near(finishes[0]->transform().position().y, *landing + 8))
      breaches.push_back("scene " + scene + ": the finish platform is not 8 over the last landing");
    CheckCars(scene, *level, breaches);
  }

  // After the first frame the player's car (without the rival behaviour) is on the first
  // platform and every rival placed in the scene has registered.
  void CheckCars(const std::string& scene, LevelManager& level,
                 std::vector<std::string>& breaches) {
    // The level builder names the rivals it places "Rival0", "Rival1", ...
    size_t rivals = 0;
    while (sw::GameObject* go = sw::GameObject::Find("Rival" + std::to_string(rivals))) {
      if (!go->GetComponent<Enemy>())
        breaches.push_back("scene " + scene + ": a rival without Enemy");
      ++rivals;
    }
    engine().Frame();
    Car* car = sw::SceneService<CarsContext>().player.get();
    if (!car) {
      breaches.push_back("scene " + scene + ": no player car after the first frame");
      return;
    }
    if (car->gameObject().GetComponent<Enemy>())
      breaches.push_back("scene " + scene + ": the player's car kept the rival behaviour");
    if (level.enemies.size() != rivals)
      breaches.push_back("scene " + scene + ": " + std::to_string(level.enemies.size()) + " of " +
                         std::to_string(rivals) + " rivals registered");
    for (const std::string& c : TakeComplaints())
      breaches.push_back("scene " + scene + " first frame: " + c);
  }
};

TEST_F(LevelScenes, EveryLevelLoadsAndKeepsTheLevelContract) {
  std::vector<std::string> levels = Levels();
  ASSERT_GE(levels.size(), 20u);
  std::vector<std::string> breaches;
  for (size_t i = 0; i < levels.size(); ++i) {
    if (levels[i] != std::to_string(i))
      breaches.push_back("the build list names level " + std::to_string(i) + " \"" + levels[i] +
                         "\"");
    CheckLevel(levels[i], breaches);
  }
  EXPECT_TRUE(breaches.empty()) << Lines(breaches);
}

}  // namespace
}  // namespace stackway::test
