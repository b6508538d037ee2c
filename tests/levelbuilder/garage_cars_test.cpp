/*
 * Feeds small garage scenes to GarageFiles and checks the scene text it gives back: one plain
 * model per catalogue car, the other objects passed through, the same text on a second run, and a
 * named error for a scene that does not fit. The fixture writes a scene into a temporary folder,
 * while the description and the content built from it are shared by the whole suite. The wheel
 * test needs no scene and measures the description's cars directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "content.h"
#include "support/temp_folder.h"

namespace levelbuilder {
namespace {

// A content folder holding only scenes/Garage.json, beside the shipped description.
class GarageCarsTest : public ::testing::Test {
 protected:
  // An ofstream creates no directories, so without this WriteScene would write nothing and report
  // nothing.
  void SetUp() override { std::filesystem::create_directories(folder_.path() / "scenes"); }
  // The shipped description, built once for the suite.
  static void SetUpTestSuite() {
    d_ = ReadDescription(std::getenv("STACKWAY_CONTENT_DIR"));
    c_ = Build(d_);
  }

  // The temporary stream closes at the end of the statement, so the text is on disk before
  // GarageFiles reads it. An earlier scene is overwritten.
  void WriteScene(const Json& scene) {
    std::ofstream(folder_.path() / "scenes/Garage.json") << scene.dump();
  }
  Json Laid() { return Json::parse(GarageFiles(folder_.path(), d_, c_).at("scenes/Garage.json")); }

  // The given fields are merged over the component's type, so Scene() alone yields a GarageScene
  // without carPlatform. The tests rely on the order of the objects: 0 is the light, 1 the
  // platform, 2 the garage.
  static Json Scene(const Json& garageFields = Json::object()) {
    Json garage = {{"type", "GarageScene"}};
    garage.update(garageFields);
    return {{"objects",
             Json::array({{{"name", "Light"}, {"components", Json::array({{{"type", "Light"}}})}},
                          {{"id", "platform"},
                           {"name", "CarPlatform"},
                           {"children", Json::array({{{"name", "Old"}}})}},
                          {{"name", "Garage"}, {"components", Json::array({garage})}}})}};
  }

  sw::testing::TempFolder folder_{"stackway-garagecars"};
  static inline Description d_;
  static inline Content c_;
};

// Every component kept anywhere in a model tree, by type.
void Types(const Json& object, std::vector<std::string>& out) {
  // A missing key reads as an empty array, so objects without components or children end the
  // recursion quietly.
  for (const Json& c : object.value("components", Json::array()))
    out.push_back(c.value("type", ""));
  for (const Json& child : object.value("children", Json::array()))
    Types(child, out);
}

TEST_F(GarageCarsTest, OneInertModelPerCatalogueCarInPlaceOfWhatStood) {
  WriteScene(Scene({{"carPlatform", {{"ref", "platform"}}}, {"startPos", {1, 0.5, 2}}}));
  Json scene = Laid();
  const Json& models = scene["objects"][1]["children"];
  ASSERT_EQ(models.size(), d_.catalogue.size());
  for (size_t k = 0; k < models.size(); ++k) {
    const Json& m = models[k];
    EXPECT_EQ(m["name"], "Car" + std::to_string(k));
    // Cars stand 15 apart along x from startPos: with x = 1, car 2 is at 31. The y and z of
    // startPos carry over.
    EXPECT_EQ(m["position"], Json::array({1 + 15 * static_cast<int>(k), 0.5, 2}));
    EXPECT_EQ(m["rotation"], Json::array({15.34, 175, 0}));
    EXPECT_EQ(m["scale"], Json::array({2, 2, 2}));
    EXPECT_FALSE(m.contains("id"));
    std::vector<std::string> types;
    Types(m, types);
    EXPECT_FALSE(types.empty());
    for (const std::string& t : types)
      EXPECT_EQ(t, "MeshRenderer") << "model " << k;
    // Searching the dumped text covers the whole tree, so a template reference left at any depth
    // is found.
    EXPECT_EQ(m.dump().find("\"template\""), std::string::npos) << "model " << k;
  }
  // The rest of the scene passes through.
  EXPECT_EQ(scene["objects"][0], Scene()["objects"][0]);
  EXPECT_EQ(scene["objects"][2]["components"][0]["carPlatform"], Json({{"ref", "platform"}}));
  // Laying out again gives the same bytes.
  std::string text = GarageFiles(folder_.path(), d_, c_).at("scenes/Garage.json");
  // The second run starts from a platform that already holds the models, so appending to the
  // children instead of replacing them would show here.
  std::ofstream(folder_.path() / "scenes/Garage.json") << text;
  EXPECT_EQ(GarageFiles(folder_.path(), d_, c_).at("scenes/Garage.json"), text);
}

// A wheel that reaches past the body's front or back end reads as a model fault in the showroom.
TEST_F(GarageCarsTest, EveryCarsWheelsStayWithinItsBodysLength) {
  for (const CarModel& car : d_.cars) {
    double back = 0, front = 0;
    for (const CarPart& part : car.parts) {
      // A part's position is its centre: one at z 0.5 with size 3 spans -1 to 2.
      back = std::min(back, part.at.z - part.size.z / 2);
      front = std::max(front, part.at.z + part.size.z / 2);
    }
    // The axles lie half the wheel base either side of the origin: base 2.5 and radius 0.4 would
    // need a body from -1.65 to 1.65.
    double reach = car.wheelBase / 2 + car.wheelRadius;
    EXPECT_LE(back, -reach) << car.carName << ": rear wheel behind the body";
    EXPECT_GE(front, reach) << car.carName << ": front wheel ahead of the body";
  }
}

TEST_F(GarageCarsTest, AMisfitSceneIsNamed) {
  struct Case {
    Json scene;
    const char* message;
  } cases[] = {
      {Json({{"objects", Json::array()}}), "scenes/Garage.json: no object carries GarageScene"},
      {Scene({{"carPlatform", nullptr}}),
       "scenes/Garage.json: GarageScene.carPlatform must be {\"ref\": \"<id>\"}"},
      {Scene({{"carPlatform", {{"ref", "platform/0"}}}}),
       "scenes/Garage.json: GarageScene.carPlatform must be {\"ref\": \"<id>\"}"},
      {Scene({{"carPlatform", {{"ref", "stage"}}}}),
       "scenes/Garage.json: no object has id 'stage'"},
      {Scene({{"carPlatform", {{"ref", "platform"}}}, {"startPos", {1, 2}}}),
       "scenes/Garage.json: GarageScene.startPos must be [x, y, z]"},
  };
  for (const Case& c : cases) {
    WriteScene(c.scene);
    try {
      GarageFiles(folder_.path(), d_, c_);
      // Reached only when nothing was thrown; the loop still goes on to the remaining cases.
      ADD_FAILURE() << "no error for " << c.message;
    } catch (const DescriptionError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
  // A missing scene file has to give the same error type as a misfit one.
  std::filesystem::remove(folder_.path() / "scenes/Garage.json");
  EXPECT_THROW(GarageFiles(folder_.path(), d_, c_), DescriptionError);
}

}  // namespace
}  // namespace levelbuilder
