// Small templates of the brick field: bricks, power bricks and their auras, stones, walls,
// rails and the confetti burst.
#include "content.h"
#include "engine_components.h"
#include "geometry.h"
#include "node.h"
#include "palette.h"

namespace levelbuilder {
namespace {

// A cell of a platform's grid; the platform hides it and gives it its colour's material.
Node FieldBrick() {
  Node n(tpl::kFieldBrick);
  n.Layer("Brick").Scale({1.4, 0.6, 0.7});
  n.Add({{"type", "Brick"}});
  n.Add(MeshRenderer("Box", "BrickWhite"));
  // Larger than the brick, so a car driving past picks it up.
  n.Add(BoxCollider({}, {1.4, 2, 2}, true));
  return n;
}

// A brick on a car's stack, turned (90, 0, 0) under the collector: its z scale is its height.
// Its collider starts off and comes on only when the brick is shed onto the field.
Node StackBrick() {
  Node n(tpl::kStackBrick);
  n.Layer("Brick").Scale({1.4, 0.8, 0.3});
  n.Add({{"type", "Brick"}});
  n.Add(MeshRenderer("Box", palette::StackBrick(0)));
  n.Add(BoxCollider({}, {1.4, 2, 3}, true, false));
  return n;
}

Node PowerBrick(const char* name, const char* type, const char* mesh, V3 low, V3 high,
                const char* aura) {
  Node n(name);
  n.Layer("Brick").Scale(low);
  n.Add({{"type", "Brick"}});
  n.Add(MeshRenderer(mesh, name));
  n.Add(BoxCollider({}, {1.2, 1.2, 1.2}, true));
  // PowerObject has a field of its own called "type", so its component type goes under
  // "component".
  n.Add({{"component", "PowerObject"},
         {"scaleMax", ToJson(high)},
         {"scaleMin", ToJson(low)},
         {"time", Num(0.45)},
         {"type", type},
         {"ParticleObject", TemplateRef(aura)}});
  return n;
}

// The effect a power puts around its car; it grants the power and ends it after `time`, blinking
// its start colour for the last seconds.
Node Aura(const char* name, Rgba color) {
  Node n(name);
  Particles p;
  p.lifetime[0] = 0.6, p.lifetime[1] = 0.9;
  p.speed[0] = 0.5, p.speed[1] = 1.2;
  p.size[0] = 0.5, p.size[1] = 0.9;
  p.startColor = color;
  p.rateOverTime = 40;
  p.radius = 1.6;
  p.endSizeScale = 0.3;
  n.Add(ParticleSystem(p));
  n.Add({{"type", "AutoDestroy"}, {"time", 10}});
  return n;
}

Node Stone() {
  Node n(tpl::kStone);
  n.Tag("Stone").Scale({1.8, 1.3, 1.6});
  n.Add(MeshRenderer("Sphere", "Stone"));
  n.Add(BoxCollider({}, {0.9, 1, 0.9}, false));
  return n;
}

// The collider of a wall or kerb that instances scale to kWallHeight: it reaches kBarrierTop over
// the floor even where the wall stands low.
Json BarrierCollider() {
  double extra = (geo::kBarrierTop - geo::kLowWallTop) / geo::kWallHeight;
  return BoxCollider({0, extra / 2, 0}, {1, 1 + extra, 1}, false);
}

// A side wall segment of a platform; the level start lifts some of them.
Node Wall() {
  Node n(tpl::kWall);
  n.Scale({1, geo::kWallHeight, 5});
  n.Add(MeshRenderer("Box", "Wall"));
  n.Add(BarrierCollider());
  return n;
}

// A low kerb along a platform edge; instances stretch it along x.
Node Rail() {
  Node n(tpl::kRail);
  n.Scale({1, geo::kWallHeight, 1});
  n.Add(MeshRenderer("Box", "Rail"));
  n.Add(BarrierCollider());
  return n;
}

// A burst of paper flakes that spin as they flutter down; clones start on their own, the
// landing spot plays it again. The close camera of the finish sees them large: small flakes,
// thrown wide and slowed soon so they fall spread out rather than hang in a sheet.
Node Confetti() {
  Node n(tpl::kConfetti);
  Particles p;
  p.duration = 2;
  p.looping = false;
  p.lifetime[0] = 3, p.lifetime[1] = 4.5;
  p.speed[0] = 5, p.speed[1] = 11;
  p.size[0] = 0.14, p.size[1] = 0.26;
  p.rotation[0] = 0, p.rotation[1] = 360;
  p.spin[0] = -600, p.spin[1] = 600;
  p.palette = {{0.18, 0.48, 0.96, 1}, {0.94, 0.23, 0.21, 1}, {1, 0.79, 0.16, 1},
               {0.18, 0.76, 0.36, 1}, {0.95, 0.35, 0.8, 1},  {1, 1, 1, 1}};
  p.rateOverTime = 0;
  p.burst = 80;
  p.shape = "Cone";
  p.angle = 65;
  p.radius = 1.5;
  p.gravityModifier = 0.35;
  p.drag = 1.5;
  p.simulationSpace = "World";
  p.material = "Confetti";
  n.Add(ParticleSystem(p));
  return n;
}

}  // namespace

void AddFieldTemplates(Content& c) {
  for (const Node& n :
       {FieldBrick(), StackBrick(),
        PowerBrick(tpl::kPowerDestroy, "Destroy", "Sphere", {1.1, 1.1, 1.1}, {1.45, 1.45, 1.45},
                   tpl::kAuraDestroy),
        PowerBrick(tpl::kPowerNonDestroy, "NonDestroy", "Cylinder", {1.2, 0.3, 1.2},
                   {1.55, 0.4, 1.55}, tpl::kAuraNonDestroy),
        Aura(tpl::kAuraDestroy, {0.95, 0.25, 0.60, 1}),
        Aura(tpl::kAuraNonDestroy, {0.3, 0.9, 1, 1}), Stone(), Wall(), Rail(), Confetti()})
    c.templates[n.name()] = n.Build();
}

}  // namespace levelbuilder
