// Two boxes whose faces lie in one plane, facing the same way, fight for the depth buffer and
// show as flickering stripes. The platform's own parts and a level's kerbs and walls must keep
// every such pair of faces apart.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "content.h"

namespace levelbuilder {
namespace {

struct Box {
  std::string name;
  std::array<double, 3> low, high;
};

std::array<double, 3> Vec(const Json& j, double fallback) {
  if (!j.is_array()) return {fallback, fallback, fallback};
  return {j[0].get<double>(), j[1].get<double>(), j[2].get<double>()};
}

bool DrawsABox(const Json& object) {
  for (const Json& c : object.value("components", Json::array()))
    if (c.value("type", "") == "MeshRenderer" && c.value("mesh", "") == "Box") return true;
  return false;
}

// The unrotated boxes among a platform instance's children, in the platform's own space; an
// instance of a template draws its template's root with the instance's place and scale.
std::vector<Box> PlatformBoxes(const Content& c, const Json& platform) {
  std::vector<Json> children = c.templates.at(tpl::kPlatform)["children"];
  for (const Json& child : platform.value("children", Json::array()))
    children.push_back(child);
  std::vector<Box> boxes;
  for (const Json& child : children) {
    Json drawn = child;
    if (child.contains("template")) {
      drawn = c.templates.at(child["template"].get<std::string>());
      for (const char* field : {"name", "position", "rotation", "scale"})
        if (child.contains(field)) drawn[field] = child[field];
    }
    if (!DrawsABox(drawn) || Vec(drawn.value("rotation", Json()), 0) != std::array{0.0, 0.0, 0.0})
      continue;
    auto at = Vec(drawn.value("position", Json()), 0), size = Vec(drawn.value("scale", Json()), 1);
    Box b{drawn.value("name", ""), {}, {}};
    for (int i = 0; i < 3; ++i) {
      b.low[i] = at[i] - std::fabs(size[i]) / 2;
      b.high[i] = at[i] + std::fabs(size[i]) / 2;
    }
    boxes.push_back(b);
  }
  return boxes;
}

// Whether a face of `a` and the face of `b` on the same side share a plane over some area.
bool ShareAFace(const Box& a, const Box& b) {
  constexpr double kSame = 1e-4;
  for (int axis = 0; axis < 3; ++axis) {
    bool low = std::fabs(a.low[axis] - b.low[axis]) < kSame;
    bool high = std::fabs(a.high[axis] - b.high[axis]) < kSame;
    if (!low && !high) continue;
    bool overlap = true;
    for (int other = 0; other < 3; ++other)
      if (other != axis)
        overlap =
            overlap &&
            std::min(a.high[other], b.high[other]) - std::max(a.low[other], b.low[other]) > kSame;
    if (overlap) return true;
  }
  return false;
}

TEST(FacesTest, NoTwoPartsOfAPlatformShareAFacePlane) {
  const char* dir = std::getenv("STACKWAY_CONTENT_DIR");
  ASSERT_NE(dir, nullptr);
  Description d = ReadDescription(dir);
  d.levels.resize(2);
  const Content c = Build(d);
  int platforms = 0;
  for (const auto& [name, scene] : c.scenes)
    for (const Json& object : scene["objects"]) {
      if (object.value("template", "") != tpl::kPlatform) continue;
      ++platforms;
      std::vector<Box> boxes = PlatformBoxes(c, object);
      ASSERT_GT(boxes.size(), 20u) << "ground, edges, kerbs and walls";
      for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j)
          EXPECT_FALSE(ShareAFace(boxes[i], boxes[j]))
              << "scene " << name << ", " << object.value("name", "") << ": '" << boxes[i].name
              << "' and '" << boxes[j].name << "'";
    }
  EXPECT_GT(platforms, 2);
}

}  // namespace
}  // namespace levelbuilder
