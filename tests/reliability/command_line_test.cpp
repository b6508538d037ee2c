// The command line as a player or a script gets it wrong: every bad value is refused naming the
// flag and what it takes (exit code 2), a run that cannot do what it was asked ends with code 1
// naming what it could not do, and the bot on a level that cannot load stops at once instead of
// trying it again for ever.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "app_process.h"
#include "support/temp_folder.h"

namespace stackway {
namespace {

namespace fs = std::filesystem;

using testing::AppProcess;
using testing::LinesStarting;
using testing::ReadFile;

// Standard error comes before standard output here, and RunGame fills the fields by position, so
// reordering them would swap the two texts without a compile error.
struct Outcome {
  int code;
  std::string err, out;
};

// Runs the game to its end and collects what it wrote. Both output files are reused and truncated
// by the next run in the same folder, so their text is read into the result straight away.
Outcome RunGame(const fs::path& dir, const std::vector<std::string>& args) {
  AppProcess game(args, dir / "out", dir / "err");
  // The code -1 cannot be mistaken for a real ending: Wait returns an exit status from 0 to 255,
  // or 128 plus a signal number.
  if (!game.started()) return {-1, "", ""};
  // Waiting has to come before reading, or the files could still be incomplete. There is no time
  // limit, so a game that never exits holds up the test.
  int code = game.Wait();
  return {code, ReadFile(dir / "err"), ReadFile(dir / "out")};
}

int Count(const std::string& text, const std::string& fragment) {
  int n = 0;
  // The search resumes one character after each match, so overlapping matches count too: "aa" is
  // found twice in "aaa".
  for (size_t at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1))
    ++n;
  return n;
}

// Newlines are allowed, but tabs, carriage returns, escapes and null bytes count as control bytes.
// The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be negative there and
// wrongly fall below 0x20.
bool HasControlBytes(const std::string& text) {
  return std::any_of(text.begin(), text.end(),
                     [](char c) { return c != '\n' && static_cast<unsigned char>(c) < 0x20; });
}

TEST(CommandLineTest, BadValuesAndRunsThatCannotDoWhatTheyAskAreNamedWithTheirExitCode) {
  sw::testing::TempFolder dir;
  const std::string data = (dir.path() / "data").string();
  const fs::path noContent = dir.path() / "no-content";
  // The folder exists but is empty, so it gets past the "no such folder" refusal with code 2 and
  // the run ends with code 1 for want of a scene.
  fs::create_directories(noContent);
  // Writes a replay file and returns its path. The stream is a temporary, so it is closed and the
  // text is on disk before the path is handed to a case.
  auto replay = [&](const std::string& name, const std::string& text) {
    std::ofstream(dir.path() / name, std::ios::binary) << text;
    return (dir.path() / name).string();
  };
  const std::string unknownScene =
      replay("unknown.replay", "stackway-replay 1\nseed 1\nscene nosuch\nend 10\n");
  // The null byte is added as a string of length one because a null inside the literal would end
  // the text there. The bad key sits on the fourth line, after the header, seed and scene, hence
  // the ":4:" in the expected message, where both bytes appear escaped as \x1b and \x00.
  const std::string controlBytes =
      replay("control.replay", "stackway-replay 1\nseed 1\nscene 0\nevent 3 key \x1b[2J" +
                                   std::string(1, '\0') + " down\n");
  struct Case {
    std::vector<std::string> args;
    int code;
    // Looked for anywhere in standard error, so other log lines may surround it. A message that
    // ends in a newline also fixes where its line ends.
    std::string message;
  };
  // The seed 18446744073709551616 is 2^64, one more than the largest unsigned 64-bit value, so it
  // is the first number that must be refused as too large.
  const Case cases[] = {
      {{"--levels", "99999999999"},
       2,
       "stackway: --levels 99999999999 is too large (at most 2147483647)\n"},
      {{"--seed", "18446744073709551616"},
       2,
       "stackway: --seed 18446744073709551616 is too large (at most 18446744073709551615)\n"},
      {{"--seed", "-1"}, 2, "stackway: --seed expects a non-negative whole number, got '-1'\n"},
      {{"--hash-every", "0"},
       2,
       "stackway: --hash-every expects a whole number of frames (1 or more), got '0'\n"},
      {{"--frames", "0"},
       2,
       "stackway: --frames expects a whole number of frames (1 or more), got '0'\n"},
      {{"--content-dir", ""}, 2, "stackway: --content-dir expects a folder, got an empty value\n"},
      {{"--content-dir", "/nonexistent"},
       2,
       "stackway: --content-dir /nonexistent: no such folder\n"},
      {{"--content-dir", noContent.string(), "--frames", "1"},
       1,
       "no scene to start: " + (noContent / "project.json").string() + " lists no scenes"},
      {{"--frames", "1", "--record", "/nonexistent/x.rec"},
       2,
       "stackway: --record /nonexistent/x.rec: cannot write there (No such file or directory)\n"},
      {{"--frames", "120", "--tap", "nosuch"},
       1,
       "stackway: --tap nosuch: no control of that name came on screen\n"},
      {{"--replay", unknownScene},
       2,
       "stackway: --replay: " + unknownScene + ": scene 'nosuch' is not in the content"},
      {{"--replay", controlBytes},
       2,
       "stackway: --replay: " + controlBytes + ":4: unknown key '\\x1b[2J\\x00'\n"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args{"--headless"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    // A replay takes its own scratch folder; every other run gets one here.
    if (c.args[0] != "--replay") args.insert(args.end(), {"--data-dir", data});
    SCOPED_TRACE(::testing::PrintToString(args));
    Outcome run = RunGame(dir.path(), args);
    EXPECT_EQ(run.code, c.code);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    // Matters most for the control-byte replay: its key must reach the log escaped, not as raw
    // bytes a terminal would act on.
    EXPECT_FALSE(HasControlBytes(run.err)) << run.err;
  }
}

void Rewrite(const fs::path& file, const std::string& pattern, const std::string& replacement) {
  std::string text = ReadFile(file);
  std::string changed = std::regex_replace(text, std::regex(pattern), replacement,
                                           std::regex_constants::format_first_only);
  ASSERT_NE(changed, text) << pattern << " not found in " << file;
  std::ofstream(file, std::ios::trunc) << changed;
}

TEST(CommandLineTest, TheBotOnALevelThatCannotLoadExitsOneNamingItInsteadOfTryingAgain) {
  struct Case {
    const char* what;
    // A plain function pointer is enough because the damage functions capture nothing; one that
    // captured a variable would not convert.
    void (*damage)(const fs::path& content);
    const char* reason;
  };
  const Case cases[] = {
      {"an empty scene file",
       [](const fs::path& content) { std::ofstream(content / "scenes" / "0.json"); },
       "scenes/0.json: not valid JSON"},
      {"a missing material",
       [](const fs::path& content) { fs::remove(content / "assets" / "StackBlue.json"); },
       "asset 'StackBlue' not loaded"},
      {"a template that contains itself",
       [](const fs::path& content) {
         // The template lists itself as a child, but that has no effect on the level until the
         // scene refers to it, so the first Rail reference in scene 0 is redirected to Loop.
         std::ofstream(content / "templates" / "Loop.json")
             << R"({"name": "Loop", "children": [{"template": "Loop"}]})";
         Rewrite(content / "scenes" / "0.json", R"("template": "Rail")", R"("template": "Loop")");
       },
       "the template contains itself"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Created inside the loop, so each case starts with an undamaged copy of the content and no
    // progress from the case before.
    sw::testing::TempFolder dir;
    fs::path content = dir.path() / "content";
    fs::copy(STACKWAY_CONTENT, content, fs::copy_options::recursive);
    c.damage(content);
    Outcome run =
        RunGame(dir.path(), {"--headless", "--autoplay", "--levels", "3", "--data-dir",
                             (dir.path() / "data").string(), "--content-dir", content.string()});
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.err.find("stackway: autoplay: scene \"0\" cannot be played ("), std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
    // One return to the menu is accepted, and so is none; a second would mean the bot had tried
    // the level again.
    EXPECT_LE(Count(run.err, "cannot be played; back to the main menu"), 1)
        << "the bot went back to the level again";
    EXPECT_TRUE(LinesStarting(run.out, "level=").empty()) << run.out;
  }
}

}  // namespace
}  // namespace stackway
