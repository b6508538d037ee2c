// The finish area: the run with its triggers, the finish objects that appear as bricks are
// spent, the landing floor and the wall of multipliers.
#include <algorithm>

#include "content.h"
#include "engine_components.h"
#include "finish_geometry.h"
#include "finish_numbers.h"
#include "node.h"
#include "palette.h"

namespace levelbuilder {
namespace {

using namespace finish;

Node Box(const std::string& name, V3 at, V3 size, const std::string& material) {
  Node n(name);
  n.At(at).Scale(size).Add(MeshRenderer("Box", material));
  n.Add(BoxCollider({}, {1, 1, 1}, false));
  return n;
}

// A tall slab across the run: however high the car flies, it passes through.
Node FinishTrigger() {
  Node n(tpl::kFinishTrigger);
  n.Tag("Finish");
  n.Add(BoxCollider({0, 30, 0}, {kWidth, 68, 0.5}, true));
  return n;
}

// A gate across the run, hidden until the car spends a brick on it. It rests at local height 0;
// instances scale it in y, so later gates stand taller (the pillars reach into the floor).
Node FinishObject() {
  Node n(tpl::kFinishObject);
  n.Active(false);
  double side = kWidth / 2 - 1;
  for (double x : {-side, side}) {
    Node pillar(x < 0 ? "PillarLeft" : "PillarRight");
    pillar.At({x, -1, 0}).Scale({0.8, 6, 0.8}).Add(MeshRenderer("Box", "FinishGate"));
    n.Child(pillar);
  }
  Node bar("Bar");
  bar.At({0, 2.2, 0}).Scale({2 * side + 0.8, 0.5, 0.8}).Add(MeshRenderer("Box", "FinishGate"));
  n.Child(bar);
  return n;
}

// One multiplier: a wall segment named "<n>x" on the left of the landing floor, its number on
// the face towards the run (repeated along long segments). The game reads the number from the
// name and plays the animation of child 0's child 0, the first sign, when the car lands by it.
Node Multiplier(int value, double length) {
  Node n(std::to_string(value) + "x");
  n.Tag("FinishX");
  n.Add({{"type", "FinishX"}});
  n.Add(BoxCollider({}, {kWallThickness, kWallHeight, length}, false));
  // The sign's plane turned to face the run: its x runs along +z, as the numbers grow.
  Node face("Face");
  face.At({kWallThickness / 2 + 0.05, -kWallHeight / 2 + kNumberHeight, 0}).Rot({0, -90, 0});
  int signs = std::max(1, static_cast<int>(length / kSignSpacing));
  for (int k = 0; k < signs; ++k)
    face.Child(finish::NumberSign(value)
                   .At({length * ((k + 0.5) / signs - 0.5), 0, 0})
                   .Scale({kSignScale, kSignScale, kSignScale}));
  n.Child(face);
  Node slab("Slab");
  slab.Scale({kWallThickness, kWallHeight, length})
      .Add(MeshRenderer("Box", palette::Multiplier(value)));
  n.Child(slab);
  return n;
}

// The landing floor's band beside multiplier `value`'s wall segment, in its colour: the field
// reads as coloured strips, each by its number. Only drawn: the landing floor under it stops the
// car and the wall pays.
Node Strip(int value, double length) {
  Node n("Strip" + std::to_string(value));
  n.Scale({kWidth, kStripThickness, length}).Add(MeshRenderer("Box", palette::Multiplier(value)));
  return n;
}

// The finish platform. A level appends its finish objects and lists them in `FinishScript`.
Node FinishPlatform() {
  Node n(tpl::kFinishPlatform);
  n.Tag("FinishPlatform");
  n.Add({{"type", "FinishScript"}, {"finishObjects", Json::array()}});
  n.Child(Box("RunFloor", {0, kFloor - 4, kZoneStart / 2}, {kWidth, 8, kZoneStart}, "FinishRun")
              .Layer("Ground"));
  Node triggers("Triggers");
  for (int k = 0; k < kTriggers; ++k)
    triggers.Child(Node::Instance(tpl::kFinishTrigger, "FinishTrigger" + std::to_string(k))
                       .At({0, 0, TriggerZ(k)}));
  n.Child(triggers);
  // The landing floor stops the car: any object tagged "FinishX" does.
  Node landing = Box("Landing", {0, kFloor - 4, kZoneStart + kCatchWall / 2},
                     {kWidth, 8, kCatchWall}, "Landing");
  n.Child(landing.Tag("FinishX").Layer("Ground"));
  Node walls("Multipliers");
  Node strips("Strips");
  double from = 0;
  for (int m = 1; m <= palette::kMultiplierCount; ++m) {
    double to = kZoneEnd[m - 1];
    double middle = kZoneStart + (from + to) / 2;
    walls.Child(Multiplier(m, to - from).At({kWallX, kFloor + kWallHeight / 2, middle}));
    strips.Child(Strip(m, to - from).At({0, kFloor + kStripThickness / 2, middle}));
    from = to;
  }
  n.Child(walls);
  n.Child(strips);
  n.Child(Box("CatchWall", {0, kFloor + 60, kZoneStart + kCatchWall}, {kWidth + 20, 120, 4},
              "CatchWall")
              .Tag("FinishX"));
  return n;
}

}  // namespace

void AddFinishTemplates(Content& c) {
  for (const Node& n : {FinishTrigger(), FinishObject(), FinishPlatform()})
    c.templates[n.name()] = n.Build();
}

}  // namespace levelbuilder
