// project.json: a physics step the simulation can run on is taken; one so small that a frame
// makes no progress or so large that cars pass through walls, or a number beyond a double, is
// refused naming the field.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/engine/load_context.h"
#include "platform/engine/project.h"
#include "support/temp_folder.h"

namespace sw::test {
namespace {

class ProjectSettingsTest : public ::testing::Test {
 protected:
  ProjectSettings Load(const std::string& text) {
    std::ofstream(file_) << text;
    return ProjectSettings::Load(file_);
  }

  testing::TempFolder dir_;
  std::filesystem::path file_ = dir_.path() / "project.json";
};

TEST_F(ProjectSettingsTest, APhysicsStepFromAMillisecondToATenthOfASecondIsTaken) {
  for (float step : {0.001f, 0.02f, 0.1f})
    EXPECT_FLOAT_EQ(Load(R"({"physicsStep": )" + std::to_string(step) + "}").physicsStep, step);
}

TEST_F(ProjectSettingsTest, APhysicsStepNoSimulationCanRunOnIsRefusedNamingIt) {
  struct Case {
    const char* step;
    const char* message;
  };
  const Case cases[] = {
      {"1e-7", "project.json: field 'physicsStep': expected seconds from 0.001 to 0.1, got 1e-07"},
      {"0", "project.json: field 'physicsStep': expected seconds from 0.001 to 0.1, got 0"},
      {"-0.02", "project.json: field 'physicsStep': expected seconds from 0.001 to 0.1, got -0.02"},
      {"5", "project.json: field 'physicsStep': expected seconds from 0.001 to 0.1, got 5"},
      {"\"fast\"",
       "project.json: field 'physicsStep': expected seconds from 0.001 to 0.1, got \"fast\""},
      {"1e400",
       "project.json: not valid JSON: [json.exception.out_of_range.406] number overflow parsing "
       "'1e400'"},
  };
  for (const Case& c : cases) {
    try {
      Load(std::string(R"({"physicsStep": )") + c.step + "}");
      ADD_FAILURE() << c.step << " taken";
    } catch (const LoadError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

}  // namespace
}  // namespace sw::test
