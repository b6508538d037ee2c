// The parts of a level the finish run and the pickups work with: finish objects hidden until
// their turn with a trigger more than there are objects, multiplier objects named "<n>x" with the
// animation the landing plays, and the brick and power templates the field clones.
#include <gtest/gtest.h>

#include <cctype>

#include "content_fixture.h"
#include "game/cars/auto_destroy.h"
#include "game/cars/cars_context.h"
#include "game/cars/finish_script.h"
#include "game/level/brick.h"
#include "game/level/brick_creator.h"
#include "game/level/color_manager.h"
#include "game/level/level_context.h"
#include "game/level/level_manager.h"
#include "game/level/platform.h"
#include "game/level/power_object.h"
#include "platform/engine/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/render/animation.h"
#include "platform/render/mesh_renderer.h"

namespace stackway::test {
namespace {

// A brick the field or a car clones: Brick, box collider and mesh renderer on one object.
void CheckBrick(sw::GameObject* t, const std::string& what, std::vector<std::string>& breaches) {
  // Stops here on null because the component lookups below dereference the pointer. The caller
  // gets a message instead of a crash and can go on to its next check.
  if (!t) {
    breaches.push_back(what + ": not set");
    return;
  }
  if (!t->GetComponent<Brick>() || !t->GetComponent<sw::BoxCollider>() ||
      !t->GetComponent<sw::MeshRenderer>())
    breaches.push_back(what + " (" + t->name() + "): needs Brick, BoxCollider and MeshRenderer");
}

// Runs the brick checks first, since a power template must also pass as a brick, then looks at its
// PowerObject. A null template therefore adds two breaches, "not set" from CheckBrick and "no
// PowerObject" from here.
void CheckPower(sw::GameObject* t, PowerType type, const std::string& what,
                std::vector<std::string>& breaches) {
  CheckBrick(t, what, breaches);
  PowerObject* power = t ? t->GetComponent<PowerObject>() : nullptr;
  if (!power) {
    breaches.push_back(what + ": no PowerObject");
    return;
  }
  if (power->type != type) breaches.push_back(what + ": gives the wrong power");
  // The null test comes first, so an aura that is not set and one without AutoDestroy end in the
  // same message.
  if (!power->ParticleObject || !power->ParticleObject->GetComponent<AutoDestroy>())
    breaches.push_back(what + ": its aura has no AutoDestroy");
  if (power->time <= 0) breaches.push_back(what + ": pulse time must be positive");
}

// The number before the first "x", as the landing reads it; -1 when there is none.
int Multiplier(const std::string& name) {
  size_t x = name.find('x');
  // With no "x" in the name, find gives npos and substr copies the whole name, so the next line
  // has to test for npos as well as for empty digits. "12x" yields 12, while "x5", "box" and "12"
  // all yield -1.
  std::string digits = name.substr(0, x);
  if (x == std::string::npos || digits.empty()) return -1;
  // The cast matters because isdigit is undefined for negative values, which a plain char can hold
  // for non-ASCII bytes.
  for (char c : digits)
    if (!std::isdigit(static_cast<unsigned char>(c))) return -1;
  return std::stoi(digits);
}

// Inspects whichever scene is loaded at the time of the call; the name passed in only labels the
// messages. A missing FinishScript or BrickCreator ends the function early, so the checks after it
// add nothing for that scene.
void CheckScene(const std::string& scene, std::vector<std::string>& breaches) {
  std::string where = "scene " + scene;
  FinishScript* finish = sw::SceneService<CarsContext>().finish.get();
  if (!finish) {
    breaches.push_back(where + ": no FinishScript");
    return;
  }
  if (finish->finishObjects.empty()) breaches.push_back(where + ": no finish objects");
  for (const auto& o : finish->finishObjects)
    if (!o || o->activeSelf())
      breaches.push_back(where + ": finish objects must be set and hidden until their turn");
  size_t triggers = sw::GameObject::FindGameObjectsWithTag("Finish").size();
  // Equal counts are a breach too: 5 finish objects need at least 6 triggers.
  if (triggers <= finish->finishObjects.size())
    breaches.push_back(where + ": " + std::to_string(triggers) + " finish triggers for " +
                       std::to_string(finish->finishObjects.size()) +
                       " finish objects; the one after the last object throws the car");
  int multipliers = 0;
  for (sw::GameObject* x : sw::GameObject::FindGameObjectsWithTag("FinishX")) {
    // A tagged object whose name gives no number is passed over without a breach, and it doesn't
    // count towards the total tested after the loop.
    if (Multiplier(x->name()) < 0) continue;
    ++multipliers;
    sw::Transform& t = x->transform();
    // Each childCount test guards the GetChild(0) after it, so a shallow hierarchy gives false
    // rather than reaching for a child that isn't there.
    bool animated = t.childCount() > 0 && t.GetChild(0)->childCount() > 0 &&
                    t.GetChild(0)->GetChild(0)->gameObject().GetComponent<sw::Animation>();
    if (!animated)
      breaches.push_back(where + ": multiplier '" + x->name() +
                         "' has no Animation on its child 0's child 0");
  }
  if (multipliers == 0) breaches.push_back(where + ": no multiplier objects named \"<n>x\"");
  BrickCreator* bricks = sw::SceneService<LevelContext>().bricks.get();
  if (!bricks) {
    breaches.push_back(where + ": no BrickCreator");
    return;
  }
  CheckBrick(bricks->brickObject.get(), where + ": BrickCreator.brickObject", breaches);
  CheckPower(bricks->brickDestroyPower.get(), PowerType::Destroy,
             where + ": BrickCreator.brickDestroyPower", breaches);
  CheckPower(bricks->brickNonDestroyPower.get(), PowerType::NonDestroy,
             where + ": BrickCreator.brickNonDestroyPower", breaches);
  if (bricks->brickMaterials.size() != 4)
    breaches.push_back(where + ": BrickCreator needs a stack material per colour");
  ColorManager* colors = sw::SceneService<LevelContext>().colors.get();
  // A null ColorManager short-circuits the rest, so one message covers all three conditions.
  if (!colors || colors->textureCars.size() != 4 || !colors->materialCar)
    breaches.push_back(where +
                       ": ColorManager needs a car texture per colour and the car material");
  for (const auto& p : sw::SceneService<LevelContext>().level->platforms) {
    CheckBrick(p->brickObject.get(), where + " " + p->gameObject().name() + ".brickObject",
               breaches);
    if (p->brickMaterials.size() != 4)
      breaches.push_back(where + " " + p->gameObject().name() + ": a brick material per colour");
  }
}

TEST_F(ContentTest, FinishAndPickupsKeepTheirRoles) {
  std::vector<std::string> breaches;
  for (std::string scene : {"0", "11", "23"}) {
    // Loading has to come before CheckScene, which reads the scene's services and tagged objects.
    // A scene that fails to load is recorded and skipped, so the remaining ones are still checked.
    if (sw::Expected<> loaded = engine().LoadSceneNow(scene); !loaded) {
      breaches.push_back("scene " + scene + " does not load: " + loaded.error().message);
      continue;
    }
    CheckScene(scene, breaches);
  }
  EXPECT_TRUE(breaches.empty()) << Lines(breaches);
}

}  // namespace
}  // namespace stackway::test
