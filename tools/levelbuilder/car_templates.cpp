// The car templates, one body per catalogue model. The car code finds the parts by child index:
// 0 the brick trigger anchor (the player's enlarged trigger is added there, power auras sit
// there), 1 the body model, 2 the wheels (2 and 3 front left and right), 3 the turn point,
// 4 the collector under which the stack grows. After them come the hand-made name label and
// effects (trail, pickup puffs, bump sparks).
#include "content.h"
#include "engine_components.h"
#include "node.h"

namespace levelbuilder {
namespace {

// The car's origin is 0.2 over its lowest point: the level start drops a car 5 over a platform
// origin (1 over the floor) and a rival is put back 4 over it; the finish reads the multiplier
// with a ray from the origin, which must run clear of the floor.
constexpr double kBottom = -0.2;
constexpr double kCapsuleRadius = 0.8;
constexpr double kCapsuleLength = 3.4;
const V3 kTurnPoint{0, 0, -0.5};

std::string PaintMaterial(const std::string& paint) {
  if (paint == "body") return "CarBody";
  if (paint == "glass") return "CarGlass";
  if (paint == "light") return "CarLight";
  if (paint == "chrome") return "CarChrome";
  return "CarTrim";
}

Node Body(const CarModel& m) {
  Node body("Lod0");
  for (const CarPart& p : m.parts) {
    Node part(p.name);
    part.At(p.at).Rot(p.rotation).Scale(p.size).Add(MeshRenderer(p.mesh, PaintMaterial(p.paint)));
    body.Child(part);
  }
  return body;
}

// The wheel objects stay unturned (the car code steers the front ones about y); the tyre under
// each lies on its side. Cylinder primitives are 1 across and 2 long.
Node Wheels(const CarModel& m) {
  Node wheels("Wheels");
  const char* names[] = {"WheelRearLeft", "WheelRearRight", "WheelFrontLeft", "WheelFrontRight"};
  for (int i = 0; i < 4; ++i) {
    double x = (i % 2 ? 1 : -1) * m.track / 2;
    double z = (i < 2 ? -1 : 1) * m.wheelBase / 2;
    Node wheel(names[i]);
    wheel.At({x, kBottom + m.wheelRadius, z});
    Node tyre("Tyre");
    tyre.Rot({0, 0, 90})
        .Scale({2 * m.wheelRadius, m.wheelWidth / 2, 2 * m.wheelRadius})
        .Add(MeshRenderer("Cylinder", "Tire"));
    wheel.Child(tyre);
    wheels.Child(wheel);
  }
  return wheels;
}

// Fields the two car behaviours share (the car body's editor values).
Json BaseCarFields(const char* type, const CarModel& m) {
  return Json{{"type", type},
              {"collector", Ref("car/4")},
              {"CarTurnPoint", Ref("car/3")},
              {"leftFrontTire", Ref("car/2/2")},
              {"rightFrontTire", Ref("car/2/3")},
              {"drag", Num(m.drag)}};
}

Json EnemyFields(const CarModel& m, int model) {
  Json enemy = BaseCarFields("Enemy", m);
  enemy["id"] = model;
  Json renderers = Json::array();
  for (size_t i = 0; i < m.parts.size(); ++i)
    if (m.parts[i].paint == "body") renderers.push_back(Ref("car/1/" + std::to_string(i)));
  enemy["carModels"] = renderers;
  return enemy;
}

// The catalogue template carries both behaviours: the level start removes the rival one from
// the player's clone. Rival templates carry only the rival behaviour.
Node CarTemplate(const CarModel& m, int model, bool player) {
  Node car(player ? tpl::Car(model) : tpl::Rival(model));
  car.Id("car").Layer("Car");
  car.Add(PhysicsBody(false, 1));
  car.Add(
      CapsuleCollider({0, kBottom + kCapsuleRadius, 0}, kCapsuleRadius, kCapsuleLength, 2, false));
  if (player) car.Add(BaseCarFields("Car", m));
  car.Add(EnemyFields(m, model));
  Node trigger("BrickTrigger");
  trigger.At({0, kBottom + kCapsuleRadius, 0});
  car.Child(trigger);
  car.Child(Body(m));
  car.Child(Wheels(m));
  Node turn("TurnPoint");
  turn.At(kTurnPoint);
  car.Child(turn);
  Node collector("Collector");
  collector.At(m.collector);
  car.Child(collector);
  car.Child(Node::Instance("NameLabel"));
  car.Child(Node::Instance("CarEffects"));
  return car;
}

}  // namespace

std::string tpl::Car(int model) {
  return "Car" + std::to_string(model);
}
std::string tpl::Rival(int model) {
  return "Rival" + std::to_string(model);
}

void AddCarTemplates(Content& c, const Description& d) {
  for (size_t i = 0; i < d.cars.size(); ++i) {
    int model = static_cast<int>(i);
    c.templates[tpl::Car(model)] = CarTemplate(d.cars[i], model, true).Build();
    c.templates[tpl::Rival(model)] = CarTemplate(d.cars[i], model, false).Build();
  }
}

}  // namespace levelbuilder
