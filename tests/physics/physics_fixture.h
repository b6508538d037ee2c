// An engine on the physics fixtures, one physics step per frame, and a component that writes
// down every trigger and contact event it receives.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/project.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_body.h"

namespace sw::test {

inline std::vector<std::string>& EventLog() {
  static std::vector<std::string> log;
  return log;
}

// Logs "<object> enter <other object>", "exit", "begin", "end".
class Recorder : public Component {
 public:
  bool switchOffOnEnter = false;  // the way a picked-up brick's collider goes off
  Vector3 lastRelativeVelocity;
  Vector3 lastNormal;

  void OnTriggerEnter(Collider& other) override {
    Write("enter", other);
    if (switchOffOnEnter) other.enabled(false);
  }
  void OnTriggerExit(Collider& other) override { Write("exit", other); }
  void OnContactBegin(Collision& c) override {
    Write("begin", c.collider());
    lastRelativeVelocity = c.relativeVelocity();
    if (!c.contacts().empty()) lastNormal = c.contacts()[0].normal;
  }
  void OnContactEnd(Collision& c) override { Write("end", c.collider()); }

 private:
  void Write(const char* what, Collider& other) {
    EventLog().push_back(gameObject().name() + " " + what + " " + other.gameObject().name());
  }
};

class PhysicsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Debug::SetEcho(false);
    Debug::ClearCapture();
    RegisterPhysicsTypes();
    EventLog().clear();
    EngineOptions o;
    o.contentDir = PHYSICS_FIXTURES;
    o.frameTime = 0.02;
    engine = std::make_unique<Engine>(o);
  }
  void TearDown() override { engine.reset(); }

  static GameObject* Make(const std::string& name, Vector3 at, const char* layer = "Default") {
    GameObject* go = GameObject::Create(name);
    go->transform().position(at);
    go->layer(Layers::NameToLayer(layer));
    return go;
  }
  static BoxCollider* Box(GameObject* go, Vector3 size, bool trigger = false) {
    auto* box = go->AddComponent<BoxCollider>();
    box->size(size);
    box->isTrigger(trigger);
    return box;
  }
  // A car-like body: a capsule along z of radius 0.5 and length 2, gravity off, upright.
  static PhysicsBody* Car(GameObject* go) {
    auto* capsule = go->AddComponent<CapsuleCollider>();
    capsule->direction(2);
    auto* body = go->AddComponent<PhysicsBody>();
    body->useGravity(false);
    body->constraints(Freeze::RotationX | Freeze::RotationZ);
    return body;
  }
  static std::string Events() {
    std::string s;
    for (const std::string& e : EventLog())
      s += (s.empty() ? "" : ", ") + e;
    EventLog().clear();
    return s;
  }

  std::unique_ptr<Engine> engine;
};

}  // namespace sw::test
