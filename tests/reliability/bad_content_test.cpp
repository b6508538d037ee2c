// Damaged game data: a message names the file, the object and the field; a missing
// configuration asset plays on its defaults; a level that cannot load sends the player back to
// the main menu. Nothing crashes.
#include <fstream>
#include <regex>

#include "game/cars/car.h"
#include "game/cars/cars_context.h"
#include "game/ui/application_events.h"
#include "game_fixture.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene_manager.h"

namespace stackway {
namespace {

namespace fs = std::filesystem;

using BadContentTest = testing::GameTest;

void Rewrite(const fs::path& file, const std::string& pattern, const std::string& replacement) {
  std::string text = testing::ReadFile(file);
  std::string changed = std::regex_replace(text, std::regex(pattern), replacement,
                                           std::regex_constants::format_first_only);
  ASSERT_NE(changed, text) << pattern << " not found in " << file;
  std::ofstream(file, std::ios::trunc) << changed;
}

TEST_F(BadContentTest, ALevelThatCannotLoadSendsThePlayerBackToTheMainMenu) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> damage;
    std::vector<std::string> logged;
  };
  const Case cases[] = {
      {"missing", [](const fs::path& f) { fs::remove(f); }, {"scene \"1\" cannot be played"}},
      {"malformed",
       [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) / 2); },
       {"1.json", "scene \"1\" cannot be played"}},
      {"wrong field type",
       [](const fs::path& f) {
         Rewrite(f, R"("fieldOfView": [0-9.]+)", R"("fieldOfView": "wide")");
       },
       {"1.json", "Main Camera", "fieldOfView", "scene \"1\" cannot be played"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game_.reset();
    fs::remove_all(dir_.path() / "content");
    sw::Debug::ClearCapture();
    c.damage(CopyContent() / "scenes" / "1.json");
    StartGame();
    Play("0", 30);
    sw::SceneManager::LoadScene("1");  // as the level end's way on does
    engine().RunFrames(30);
    EXPECT_EQ(sw::SceneManager::activeSceneName(), "MainMenu");
    ASSERT_NE(MainMenu(), nullptr);
    for (const std::string& fragment : c.logged) {
      bool found = false;
      for (const std::string& line : sw::Debug::Captured())
        found = found || (line.find(fragment) != std::string::npos &&
                          line.find("error") != std::string::npos);
      EXPECT_TRUE(found) << "no error line with '" << fragment << "'";
    }
    // Play goes on: the next level plays.
    Play("0", 60);
    EXPECT_NE(sw::SceneService<CarsContext>().player.get(), nullptr);
  }
}

TEST_F(BadContentTest, AMissingOrBrokenConfigurationAssetPlaysOnItsDefaults) {
  struct Case {
    const char* file;
    std::function<void(const fs::path&)> damage;
    std::vector<std::string> logged;
  };
  const Case cases[] = {
      {"SceneCreator.json",
       [](const fs::path& f) { fs::remove(f); },
       {"Creating Resources/SceneCreator.asset"}},
      {"SceneCreator.json",
       [](const fs::path& f) { Rewrite(f, R"("maxCoinValue": 600)", R"("maxCoinValue": [6])"); },
       {"SceneCreator.json", "maxCoinValue", "Creating Resources/SceneCreator.asset"}},
      {"MoAdsSetting.json",
       [](const fs::path& f) { std::ofstream(f) << "{\"type\": \"MoAd"; },
       {"MoAdsSetting.json", "Creating Resources/MoAdsSetting.asset"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    game_.reset();
    fs::remove_all(dir_.path() / "content");
    sw::Debug::ClearCapture();
    c.damage(CopyContent() / "assets" / c.file);
    StartGame();
    Play("MainMenu", 30);
    Play("0", 120);
    EXPECT_EQ(sw::SceneManager::activeSceneName(), "0");
    EXPECT_NE(sw::SceneService<CarsContext>().player.get(), nullptr);
    for (const std::string& fragment : c.logged)
      EXPECT_GE(CountLogged(fragment), 1) << "nothing logged with '" << fragment << "'";
  }
}

}  // namespace
}  // namespace stackway
