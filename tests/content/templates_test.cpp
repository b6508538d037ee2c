// Every shipped template loads, and the car templates keep the layout the car code reads.
#include <gtest/gtest.h>

#include "content_fixture.h"
#include "game/core/car_complete.h"
#include "platform/engine/resources.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/physics_body.h"

namespace stackway::test {
namespace {

// Breaches are collected rather than asserted one by one, so a single run reports every template
// that fails instead of stopping at the first.
TEST_F(ContentTest, EveryTemplateLoads) {
  std::vector<std::string> breaches;
  for (const std::string& name : Names("templates")) {
    try {
      sw::Resources::LoadTemplateOrThrow(name);
    } catch (const std::exception& e) {
      breaches.push_back(e.what());
    }
  }
  // A load can also complain without throwing. These are gathered once after the loop, so no
  // template name is added to them here.
  for (const std::string& c : TakeComplaints())
    breaches.push_back(c);
  EXPECT_TRUE(breaches.empty()) << Lines(breaches);
}

// Child 0 the brick trigger anchor, 1 the body, 2 the wheels (front left and right at 2 and 3),
// 3 the turn point, 4 the collector; a body and a capsule on the car itself, layer "Car".
void CheckCarLayout(const sw::GameObject& car, const std::string& what,
                    std::vector<std::string>& breaches) {
  const sw::Transform& t = car.transform();
  // The return keeps GetChild(2) below from reaching for a child that isn't there; the later
  // checks don't depend on each other and all run.
  if (t.childCount() < 5) {
    breaches.push_back(what + ": has " + std::to_string(t.childCount()) +
                       " children, the car code needs at least five");
    return;
  }
  // The front wheels are at 2 and 3, so a group of three would lack the front right one.
  if (t.GetChild(2)->childCount() < 4)
    breaches.push_back(what + ": the wheel group (child 2) has fewer than four wheels");
  if (!car.GetComponent<sw::PhysicsBody>()) breaches.push_back(what + ": no PhysicsBody");
  if (!car.GetComponent<sw::CapsuleCollider>()) breaches.push_back(what + ": no CapsuleCollider");
  if (car.layer() != sw::Layers::NameToLayer("Car"))
    breaches.push_back(what + ": not on the layer \"Car\"");
}

TEST_F(ContentTest, CatalogueNamesItsCarTemplatesInCarIdOrder) {
  const CarComplete& cars = ConfigAsset<CarComplete>();
  ASSERT_GE(cars.carEdits.size(), 8u);
  std::vector<std::string> breaches;
  for (size_t k = 0; k < cars.carEdits.size(); ++k) {
    const auto& e = cars.carEdits[k];
    std::string what = "CarComplete carEdits[" + std::to_string(k) + "] (" + e.carName + ")";
    // The index ties everything together: entry 3 must have carId 3, a carObject named Car3 and a
    // rival template named Rival3.
    if (e.carId != static_cast<int>(k))
      breaches.push_back(what + ": carId is " + std::to_string(e.carId) + ", must be " +
                         std::to_string(k));
    // Skipping the rest of the entry avoids dereferencing the unset template, but its rival then
    // goes unchecked until this is mended.
    if (!e.carObject) {
      breaches.push_back(what + ": no carObject template");
      continue;
    }
    if (e.carObject->name() != "Car" + std::to_string(k))
      breaches.push_back(what + ": carObject is '" + e.carObject->name() + "', must be Car" +
                         std::to_string(k));
    CheckCarLayout(*e.carObject, what, breaches);
    // The catalogue entry isn't asked for its rival; it is found by name alone and held to the
    // same layout as the player's car.
    sw::GameObject* rival = sw::Resources::LoadTemplate("Rival" + std::to_string(k));
    if (!rival)
      breaches.push_back(what + ": no rival template Rival" + std::to_string(k));
    else
      CheckCarLayout(*rival, "Rival" + std::to_string(k), breaches);
  }
  EXPECT_TRUE(breaches.empty()) << Lines(breaches);
}

}  // namespace
}  // namespace stackway::test
