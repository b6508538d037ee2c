// Small templates of the brick field: bricks, power bricks and their auras, stones, walls,
// rails and the confetti burst.
#include "content.h"
#include "engine_components.h"
#include "node.h"
#include "palette.h"

namespace levelbuilder {
namespace {

// A cell of a platform's grid; the platform hides it and gives it its colour's material.
Node FieldBrick() {
  Node n(tpl::kFieldBrick);
  n.Layer("Brick").Scale({1.4, 0.6, 0.7});
  n.Add({{"type", "Brick"}});
  n.Add(MeshRenderer("box", "BrickWhite"));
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
  n.Add(MeshRenderer("box", palette::StackBrick(0)));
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
  n.Add({{"type", "PowerObject"},
         {"scaleMax", ToJson(high)},
         {"scaleMin", ToJson(low)},
         {"time", Num(0.45)},
         {"type_", type},
         {"ParticleObject", TemplateRef(aura)}});
  return n;
}

// The effect a power puts around its car; it grants the power and ends it after `time`.
Node Aura(const char* name, Rgba color) {
  Node n(name);
  Particles p;
  p.startColor = color;
  p.startSize = 0.35;
  p.startSpeed = 0.6;
  p.startLifetime = 0.8;
  p.rate = 40;
  p.radius = 1.6;
  n.Add(ParticleSystem(p));
  n.Add({{"type", "AutoDestroy"}, {"time", 10}});
  return n;
}

Node Stone() {
  Node n(tpl::kStone);
  n.Tag("Stone").Scale({1.8, 1.3, 1.6});
  n.Add(MeshRenderer("sphere", "Stone"));
  n.Add(BoxCollider({}, {0.9, 1, 0.9}, false));
  return n;
}

// A side wall segment of a platform; the level start lifts some of them.
Node Wall() {
  Node n(tpl::kWall);
  n.Scale({1, 8, 5});
  n.Add(MeshRenderer("box", "Wall"));
  n.Add(BoxCollider({}, {1, 1, 1}, false));
  return n;
}

// A low kerb along a platform edge; instances stretch it along x.
Node Rail() {
  Node n(tpl::kRail);
  n.Scale({1, 8, 1});
  n.Add(MeshRenderer("box", "Rail"));
  n.Add(BoxCollider({}, {1, 1, 1}, false));
  return n;
}

// Four bursts of coloured flakes; clones start on their own, the landing spot plays them.
Node Confetti() {
  Node n(tpl::kConfetti);
  const Rgba colors[] = {
      {0.98, 0.30, 0.35, 1}, {0.30, 0.60, 0.98, 1}, {0.99, 0.85, 0.20, 1}, {0.35, 0.90, 0.45, 1}};
  for (int i = 0; i < 4; ++i) {
    Particles p;
    p.startColor = colors[i];
    p.startSize = 0.25;
    p.startSpeed = 9;
    p.startLifetime = 2.2;
    p.rate = 0;
    p.burst = 40;
    p.radius = 0.6;
    p.gravity = 0.6;
    p.loop = false;
    Node flakes("Flakes" + std::to_string(i));
    flakes.Add(ParticleSystem(p));
    n.Child(flakes);
  }
  return n;
}

}  // namespace

void AddFieldTemplates(Content& c) {
  for (const Node& n :
       {FieldBrick(), StackBrick(),
        PowerBrick(tpl::kPowerDestroy, "Destroy", "sphere", {1.1, 1.1, 1.1}, {1.45, 1.45, 1.45},
                   tpl::kAuraDestroy),
        PowerBrick(tpl::kPowerNonDestroy, "NonDestroy", "cylinder", {1.2, 0.3, 1.2},
                   {1.55, 0.4, 1.55}, tpl::kAuraNonDestroy),
        Aura(tpl::kAuraDestroy, {0.95, 0.25, 0.60, 1}),
        Aura(tpl::kAuraNonDestroy, {0.3, 0.9, 1, 1}), Stone(), Wall(), Rail(), Confetti()})
    c.templates[n.name()] = n.Build();
}

}  // namespace levelbuilder
