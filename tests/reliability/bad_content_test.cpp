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

// Changes the first match of the regular expression only, so where a field occurs several times
// just the earliest one in the file is damaged. A pattern that matches nothing, or a replacement
// equal to what it matched, fails the test here; otherwise the case would run on undamaged
// content. The assertion returns from this function alone, so the caller still goes on.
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
    // Receives the path of scenes/1.json inside the copied content; a case that needs other files
    // finds them from there.
    std::function<void(const fs::path&)> damage;
    // Each fragment must appear in a captured line that also contains "error", but different
    // fragments may be found in different lines.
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
      {"a number beyond a double",
       [](const fs::path& f) { Rewrite(f, R"("CoinValue": [0-9]+)", R"("CoinValue": 1e400)"); },
       {"1.json", "number overflow parsing '1e400'", "scene \"1\" cannot be played"}},
      // Numbers no level can use: refused by name rather than eating the memory, overflowing
      // or leaving a level no one can finish.
      {"a bridge of a billion tiles",
       [](const fs::path& f) {
         // From content/scenes/1.json, two parents up is content, which gives content/templates.
         fs::path templates = f.parent_path().parent_path() / "templates";
         // Damaging a copy leaves Bridge10 as it was for whatever else uses it; only the first
         // Bridge10 reference in level 1 is pointed at the new template. copy_file throws if the
         // target exists, which the fresh content of each case rules out.
         fs::copy_file(templates / "Bridge10.json", templates / "BridgeHuge.json");
         Rewrite(templates / "BridgeHuge.json", R"("capacity": [0-9]+)", R"("capacity": 1e9)");
         Rewrite(f, R"("template": "Bridge10")", R"("template": "BridgeHuge")");
       },
       {"BridgeHuge.json", "capacity", "expected a value from 1 to 1000, got 1000000000"}},
      {"no cars",
       [](const fs::path& f) { Rewrite(f, R"("carCount": [0-9]+)", R"("carCount": 0)"); },
       {"1.json", "carCount", "expected a value from 1 to 16, got 0"}},
      {"more cars than an integer holds",
       [](const fs::path& f) { Rewrite(f, R"("carCount": [0-9]+)", R"("carCount": 1e20)"); },
       {"1.json", "carCount", "expected an integer from"}},
      {"no bricks per car",
       [](const fs::path& f) {
         Rewrite(f, R"("brickCountPerCar": [0-9]+)", R"("brickCountPerCar": -2)");
       },
       {"1.json", "brickCountPerCar", "expected a value from 1 to 100, got -2"}},
      {"a negative coin value",
       [](const fs::path& f) { Rewrite(f, R"("CoinValue": [0-9]+)", R"("CoinValue": -5)"); },
       {"1.json", "CoinValue", "got -5"}},
      {"a hundred thousand nested children",
       [](const fs::path& f) {
         std::string text = R"({"objects": [)";
         // Every pass opens an object and an array, and the second loop closes the same number
         // around the innermost {}. The text is therefore well-formed JSON, and its depth is the
         // only thing left to refuse.
         for (int i = 0; i < 100000; ++i)
           text += R"({"name": "Deep", "children": [)";
         text += "{}";
         for (int i = 0; i < 100000; ++i)
           text += "]}";
         std::ofstream(f, std::ios::trunc) << text << "]}";
       },
       {"1.json", "nested more than 256 deep", "scene \"1\" cannot be played"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The previous case's game is destroyed before the content folder it was started on is
    // deleted.
    game_.reset();
    // CopyContent copies without an overwrite option, so files left from the last case would make
    // it throw. Deleting the folder also drops extra files such as BridgeHuge.json. On the first
    // pass there is nothing to remove, which is no error.
    fs::remove_all(dir_.path() / "content");
    // Many cases expect the same fragments, such as "1.json", so lines kept from an earlier case
    // could satisfy this one.
    sw::Debug::ClearCapture();
    // CopyContent also sets content_, which StartGame reads, so the copy and the damage must both
    // come before the start.
    c.damage(CopyContent() / "scenes" / "1.json");
    StartGame();
    Play("0", 30);
    sw::SceneManager::LoadScene("1");  // as the level end's way on does
    engine().RunFrames(30);
    EXPECT_EQ(sw::SceneManager::activeSceneName(), "MainMenu");
    ASSERT_NE(MainMenu(), nullptr);
    for (const std::string& fragment : c.logged) {
      bool found = false;
      // The fragment and the word "error" have to be in the same line; a mention in an ordinary
      // message does not count.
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
    // The damage is applied to one file under assets; the scenes stay intact, so both scenes
    // played below are expected to load.
    c.damage(CopyContent() / "assets" / c.file);
    StartGame();
    Play("MainMenu", 30);
    Play("0", 120);
    // After 120 frames the level must still be the active scene, which tells playing on defaults
    // apart from being sent back to the menu.
    EXPECT_EQ(sw::SceneManager::activeSceneName(), "0");
    EXPECT_NE(sw::SceneService<CarsContext>().player.get(), nullptr);
    for (const std::string& fragment : c.logged)
      EXPECT_GE(CountLogged(fragment), 1) << "nothing logged with '" << fragment << "'";
  }
}

}  // namespace
}  // namespace stackway
