// The level's world: platforms with their bridges, kerbs, stones and walls, the finish and the
// rival cars, as template instances.
#include "level_world.h"

#include <algorithm>

#include "content.h"
#include "finish_geometry.h"
#include "node.h"

namespace levelbuilder {
namespace {

using namespace geo;

constexpr double kGapHalf = 2.5;  // half the opening a bridge leaves in a kerb
constexpr double kEdgeInset = 0.5;

std::string Index(const char* prefix, size_t i) {
  return prefix + std::to_string(i);
}

// Kerbs along one edge, broken where bridges leave or arrive.
void AddRails(Node& platform, const char* side, double z, std::vector<double> gaps) {
  std::sort(gaps.begin(), gaps.end());
  double from = -kPlatformWidth / 2 + 1;
  double end = kPlatformWidth / 2 - 1;
  size_t k = 0;
  gaps.push_back(end + kGapHalf);
  for (double gap : gaps) {
    double to = std::min(end, gap - kGapHalf);
    if (to - from > 0.5)
      platform.Child(Node::Instance(tpl::kRail, std::string("Rail") + side + std::to_string(k++))
                         .At({(from + to) / 2, kLowWallTop, z})
                         .Scale({to - from, kWallHeight, 1}));
    from = gap + kGapHalf;
  }
}

// Side walls in left/right pairs from the back; the level start lifts every other pair,
// counting from the last child, so tall and low segments alternate along both sides.
void AddWalls(Node& platform) {
  double length = kPlatformDepth / kWallSegments;
  double x = kPlatformWidth / 2 - kEdgeInset;
  for (int i = 0; i < kWallSegments; ++i) {
    double z = -kPlatformDepth / 2 + length * (i + 0.5);
    for (double side : {-1.0, 1.0})
      platform.Child(Node::Instance(tpl::kWall, Index(side < 0 ? "WallLeft" : "WallRight", i))
                         .At({side * x, kLowWallTop, z})
                         .Scale({1, kWallHeight, length}));
  }
}

Node PlatformNode(const LevelDesc& level, const LevelPlan& plan, size_t j) {
  const PlatformPlan& p = plan.platforms[j];
  const PlatformDesc& d = level.platforms[j];
  std::string id = Index("p", j);
  Node n = Node::Instance(tpl::kPlatform, Index("Platform", j));
  n.Id(id).At(p.origin);
  Json bridges = Json::array();
  for (size_t k = 0; k < p.bridgeX.size(); ++k) {
    std::string bridgeId = id + Index("b", k);
    n.Child(Node::Instance(tpl::Bridge(d.brickCountForBridge), Index("Bridge", k))
                .Id(bridgeId)
                .At({p.bridgeX[k], kFloorTop, kPlatformDepth / 2}));
    bridges.push_back(Ref(bridgeId));
  }
  n.Add({{"type", "Platform"},
         {"carCount", 1 + static_cast<int>(level.rivals.size())},
         {"brickCountPerCar", d.brickCountPerCar},
         {"bridges", bridges}});
  AddRails(n, "Back", -kPlatformDepth / 2 + kEdgeInset, p.arrivalX);
  AddRails(n, "Front", kPlatformDepth / 2 - kEdgeInset, p.bridgeX);
  for (size_t s = 0; s < p.stones.size(); ++s)
    n.Child(Node::Instance(tpl::kStone, Index("Stone", s)).At(p.stones[s]));
  AddWalls(n);
  return n;
}

// Finish objects stand at their triggers and grow taller along the run.
Node FinishNode(const LevelDesc& level, const LevelPlan& plan) {
  Node n = Node::Instance(tpl::kFinishPlatform);
  n.Id("finish").At(plan.finishOrigin);
  Json objects = Json::array();
  for (int k = 0; k < level.finishLength; ++k) {
    std::string id = Index("finish", k);
    n.Child(Node::Instance(tpl::kFinishObject, Index("FinishObject", k))
                .Id(id)
                .At({0, 0, finish::TriggerZ(k)})
                .Scale({1, 1 + 0.15 * k, 1}));
    objects.push_back(Ref(id));
  }
  n.Add({{"type", "FinishScript"}, {"finishObjects", objects}});
  return n;
}

}  // namespace

std::vector<Node> WorldNodes(const LevelDesc& level, const LevelPlan& plan) {
  std::vector<Node> nodes;
  for (size_t j = 0; j < plan.platforms.size(); ++j)
    nodes.push_back(PlatformNode(level, plan, j));
  nodes.push_back(FinishNode(level, plan));
  for (size_t r = 0; r < level.rivals.size(); ++r)
    nodes.push_back(Node::Instance(tpl::Rival(level.rivals[r]), Index("Rival", r))
                        .Id(Index("rival", r))
                        .At(plan.platforms[0].origin + plan.rivalStarts[r]));
  return nodes;
}

}  // namespace levelbuilder
