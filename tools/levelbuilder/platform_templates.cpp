// The platform and the bridges that leave it.
#include <set>

#include "content.h"
#include "engine_components.h"
#include "geometry.h"
#include "node.h"
#include "palette.h"

namespace levelbuilder {
namespace {

using namespace geo;

// How far apart parallel faces of neighbouring parts stay.
constexpr double kFaceGap = 0.05;
// The unseen walls beside a bridge: how far they reach under it, and their width (bridges stand
// at least 13 apart).
constexpr double kGuardBelow = 1;
constexpr double kGuardWidth = 4.5;

Node Box(const std::string& name, V3 at, V3 size, const std::string& material) {
  Node n(name);
  n.At(at).Scale(size).Add(MeshRenderer("Box", material));
  return n;
}

Node Solid(Node n, const std::string& layer) {
  n.Layer(layer).Add(BoxCollider({}, {1, 1, 1}, false));
  return n;
}

// Children 0 to 4 are the platform's own parts; a level appends its bridges, kerbs, stones and,
// last, the side walls (so that they sit at child positions 5 and higher).
Node Platform() {
  Node n(tpl::kPlatform);
  Json materials = Json::array();
  for (int c = 0; c < palette::kColorCount; ++c)
    materials.push_back(Json{{"asset", palette::FieldBrick(c)}});
  n.Add({{"type", "Platform"},
         {"carCount", 2},
         {"brickObject", TemplateRef(tpl::kFieldBrick)},
         {"brickMaterials", materials},
         {"size", Json::array({Num(kFieldX), Num(kFieldZ)})},
         {"brickCountPerCar", 10}});
  double top = kFloorTop;
  // The kerbs, walls and edge strips end on the platform's outline; the ground stops a hair
  // inside it, since two faces in one plane fight for the depth buffer and show as stripes.
  const double inset = 2 * kFaceGap;
  n.Child(Solid(
      Box("Ground", {0, 0, 0}, {kPlatformWidth - inset, 2 * top, kPlatformDepth - inset}, "Ground"),
      "Ground"));
  // Plane primitives are 10 x 10.
  Node mark("FieldMark");
  mark.At({-2, top + 0.01, -1}).Scale({3.9, 1, 2.4}).Add(MeshRenderer("Plane", "FieldMark"));
  n.Child(mark);
  n.Child(Box("Foundation", {0, -top - 2, 0}, {kPlatformWidth - 4, 4, kPlatformDepth - 4},
              "Foundation"));
  // The strips cover the seams where bridges meet the ground; their ends reach past the walls.
  for (double side : {-1.0, 1.0})
    n.Child(Box(side < 0 ? "EdgeBack" : "EdgeFront", {0, top, side * kPlatformDepth / 2},
                {kPlatformWidth + inset, 0.3, 0.3}, "Edge"));
  return n;
}

// A bridge of `tiles` slots. Its root stands at the entrance on the platform's front edge; the
// `Bridge` sits on the first child's first child together with the trigger through which cars
// notice the bridge. The deck climbs `rise` to the next platform's floor; `FinishPos` marks the
// next platform's origin height, which is 4 under its floor.
Node Bridge(int tiles) {
  BridgeShape s = ShapeOfBridge(tiles);
  Node root("Bridge");
  root.Id("bridge");
  Node way("Way");
  way.Rot({-s.pitch, 0, 0});
  double mid = (s.triggerStart + s.triggerEnd) / 2;
  Node road("Road");
  road.At({0, 0, mid});
  road.Add({{"type", "Bridge"},
            {"capacity", tiles},
            {"bridgeWalls", Ref("bridge/0/2")},
            {"firstPos", Ref("bridge/0/1")},
            {"finishPos", Ref("bridge/1")}});
  road.Add(BoxCollider({0, 1.5, 0}, {kDeckWidth, 4, s.triggerEnd - s.triggerStart}, true));
  way.Child(road);
  // Tile k lies 1.1 k along the slope from here; tiles are 0.2 thick and rest on the deck.
  Node first("FirstPos");
  first.At({0, 0.1, 0.55});
  way.Child(first);
  Node sides("Sides");
  double sideX = kDeckWidth / 2 + 0.25;
  for (double x : {-sideX, sideX})
    sides.Child(Solid(Box(x < 0 ? "SideLeft" : "SideRight", {x, 0.4, s.length / 2},
                          {0.5, 1.2, s.length}, "BridgeSide"),
                      "Default"));
  way.Child(sides);
  way.Child(Solid(Box("Deck", {0, -0.15, s.length / 2}, {kDeckWidth, 0.3, s.length}, "BridgeDeck"),
                  "Ground"));
  root.Child(way);
  Node finish("FinishPos");
  finish.At({0, s.rise - kFloorTop, s.run});
  root.Child(finish);
  // A car driven down the bridge from the next platform floats level with that floor, over the
  // low sides: unseen walls just outside them stop it as a kerb up there would. They leave the
  // sides' room, so a car can still turn about between the sides, and they are thicker than a
  // rival's jam back-out (3 units, a move that goes through what it meets): one backed into them
  // sideways is pushed back out onto the deck.
  Node guards("Guards");
  double top = s.rise + kBarrierTop;
  double outside = sideX + 0.25 + kGuardWidth / 2;
  for (double x : {-outside, outside}) {
    Node guard(x < 0 ? "GuardLeft" : "GuardRight");
    guard.At({x, top / 2 - kGuardBelow / 2, s.run / 2})
        .Scale({kGuardWidth, top + kGuardBelow, s.run})
        .Layer("Default")
        .Add(BoxCollider({}, {1, 1, 1}, false));
    guards.Child(guard);
  }
  root.Child(guards);
  return root;
}

}  // namespace

std::string tpl::Bridge(int tiles) {
  return "Bridge" + std::to_string(tiles);
}

void AddPlatformTemplates(Content& c, const Description& d) {
  c.templates[tpl::kPlatform] = Platform().Build();
  std::set<int> tileCounts;
  for (const LevelDesc& l : d.levels)
    for (const PlatformDesc& p : l.platforms)
      tileCounts.insert(p.brickCountForBridge);
  for (int tiles : tileCounts)
    c.templates[tpl::Bridge(tiles)] = Bridge(tiles).Build();
}

}  // namespace levelbuilder
