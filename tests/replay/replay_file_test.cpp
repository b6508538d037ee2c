// The recording format: every kind of event and every kind of stored value reads back exactly,
// and a damaged or foreign file is refused with the file, the line and the fault named.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "game/replay/input_event_text.h"
#include "game/replay/replay_file.h"
#include "support/expected_assertions.h"

namespace stackway {
namespace {

// Runs the three writers in the order the format needs: header, one line per event, then the end
// line. The end line is left out when endFrame is unset, which gives the text a killed run would
// leave.
std::string Written(const ReplayFile& file) {
  std::ostringstream out;
  WriteReplayHeader(out, file);
  for (const RecordedEvent& e : file.events)
    WriteReplayEvent(out, e);
  if (file.endFrame) WriteReplayEnd(out, *file.endFrame);
  return out.str();
}

// Parses from memory, so nothing is read from disk. The name passed here is the one the parser
// puts in front of its messages, which is why the expected texts below begin with "run.replay".
sw::Expected<ReplayFile> Parsed(const std::string& text) {
  std::istringstream in(text);
  return ParseReplay(in, "run.replay");
}

// Round trip through Written and Parsed, with values picked at the edges of what the text form has
// to carry.
TEST(ReplayFileTest, EveryEventAndValueReadsBackBitForBit) {
  ReplayFile file;
  // The largest 64-bit unsigned value, 2^64 - 1. A reader that went through a signed integer or a
  // double would not give it back.
  file.seed = 18446744073709551615ull;
  file.scene = "MainMenu";
  file.adsClosedByPlayer = true;
  // The first text holds quotes and line breaks, which must be escaped for the setting to stay on
  // one line. The second is empty and must still come back as an entry.
  file.settings = {{"ads.json", "{\n  \"admob\": {\"interstitial\": {\"fill\": \"never\"}}\n}\n"},
                   {"app.json", ""}};
  // The coin value is the smallest 32-bit int, spelled as a subtraction because 2147483648 does
  // not fit an int literal. The name mixes quotes, a backslash, control bytes, a lone 0xff that is
  // not valid UTF-8, and a two-byte UTF-8 letter. An empty text must stay a text.
  file.prefs = {{"coin", -2147483647 - 1},
                {"level", 7},
                {"name", std::string("A \"quoted\" \\ name\n\t\x01\xff\xc3\xa9 end")},
                {"empty", std::string()}};
  using sw::TouchEvent;
  // Frames may repeat but must not go back, or the parser refuses the file. The floats sit near
  // both ends of the range, and thirds have no exact decimal form, so too few written digits would
  // show.
  file.events = {
      {1, TouchEvent{TouchEvent::Kind::Down, 0, {360.1f, 0.0000001f}}},
      {1, TouchEvent{TouchEvent::Kind::Move, 3, {-1e-38f, 3.4e38f}}},
      {2, TouchEvent{TouchEvent::Kind::Up, 0, {1.0f / 3.0f, 2.0f / 3.0f}}},
      {2, TouchEvent{TouchEvent::Kind::Cancel, 1, {}}},
      {5, sw::MouseMoveEvent{{12.5f, 40}}},
      {5, sw::MouseButtonEvent{sw::MouseButton::Middle, false}},
      {6, sw::KeyEvent{sw::Key::Escape, true}},
      {6, sw::KeyEvent{sw::Key::S, false}},
      {9, sw::ScreenSizeEvent{540, 960}},
      {10, sw::TextEvent{sw::TextEvent::Kind::Type, "Ada  \"L\" \\ \t\xc3\xa9\xff "}},
      {10, sw::TextEvent{sw::TextEvent::Kind::Backspace, {}}},
      {11, sw::TextEvent{sw::TextEvent::Kind::Submit, {}}},
      {12, sw::AdCloseEvent{}},
      {13, sw::FocusEvent{false}},
      {14, sw::FocusEvent{true}},
  };
  file.endFrame = 3600;

  auto back = Parsed(Written(file));
  ASSERT_TRUE(Succeeded(back));
  EXPECT_EQ(back->seed, file.seed);
  EXPECT_EQ(back->scene, file.scene);
  EXPECT_TRUE(back->adsClosedByPlayer);
  // The counts are asserted before each loop because the loops index the parsed lists by the
  // positions of the original ones.
  ASSERT_EQ(back->settings.size(), 2u);
  for (size_t i = 0; i < file.settings.size(); ++i) {
    EXPECT_EQ(back->settings[i].file, file.settings[i].file);
    EXPECT_EQ(back->settings[i].text, file.settings[i].text);
  }
  ASSERT_EQ(back->prefs.size(), file.prefs.size());
  for (size_t i = 0; i < file.prefs.size(); ++i) {
    EXPECT_EQ(back->prefs[i].key, file.prefs[i].key);
    EXPECT_EQ(back->prefs[i].value, file.prefs[i].value) << file.prefs[i].key;
  }
  ASSERT_EQ(back->events.size(), file.events.size());
  for (size_t i = 0; i < file.events.size(); ++i) {
    EXPECT_EQ(back->events[i].frame, file.events[i].frame);
    // Events are compared by their text form. A value that this text itself rounded would look
    // equal on both sides, so the raw floats and the typed bytes are checked separately below.
    EXPECT_EQ(EventText(back->events[i].event), EventText(file.events[i].event));
  }
  // Index 1 is the touch move with the extreme floats, and index 9 further down is the typed text.
  const auto& first = std::get<TouchEvent>(back->events[1].event);
  EXPECT_EQ(first.position.x, -1e-38f);
  EXPECT_EQ(first.position.y, 3.4e38f);
  EXPECT_EQ(std::get<sw::TextEvent>(back->events[9].event).text,
            std::get<sw::TextEvent>(file.events[9].event).text);
  // The end line decides the last frame here, not the last event, which is at frame 14.
  EXPECT_EQ(back->LastFrame(), 3600);
}

// A missing end line is no parse error: endFrame stays unset and LastFrame falls back to the frame
// of the last event, here 9.
TEST(ReplayFileTest, ARunThatDiedEndsAtItsLastEvent) {
  auto file = Parsed(
      "stackway-replay 1\nseed 3\nscene 0\nevent 4 key escape down\nevent 9 key escape up\n");
  ASSERT_TRUE(Succeeded(file));
  EXPECT_FALSE(file->endFrame);
  EXPECT_EQ(file->LastFrame(), 9);
}

// The limit is inclusive and counts from the last event, or from frame 0 when there is none. An
// hour at 60 frames a second is 60 * 3600 = 216000 frames, so after an event at frame 5 the
// highest end allowed is 216005. The table of bad files below holds 216006.
TEST(ReplayFileTest, AnEndUpToAnHourOfFramesAfterTheLastEventIsKept) {
  for (const char* tail : {"end 216000\n", "event 5 key a down\nend 216005\n"}) {
    auto file = Parsed(std::string("stackway-replay 1\nseed 3\nscene 0\n") + tail);
    ASSERT_TRUE(Succeeded(file));
    EXPECT_EQ(file->LastFrame(), file->events.empty() ? 216000 : 216005);
  }
}

TEST(ReplayFileTest, BadFilesAreRefusedNamingLineAndFault) {
  const std::string head = "stackway-replay 1\nseed 3\nscene 0\n";
  struct Case {
    std::string text;
    std::string expected;
  };
  // Each expected text is only a part of the message, so a case can pin the line number, the fault
  // or both. The case with a zero byte passes its length, 21, because a string built from the bare
  // literal would stop at that byte.
  const Case cases[] = {
      {"", "run.replay: the file is empty"},
      {"PK\x03\x04 zip bytes\n", "run.replay:1: not a replay"},
      {"stackway-replay 2\nseed 1\nscene 0\n",
       "run.replay:1: version '2' is not read by this build"},
      {"stackway-replay one\n", "version 'one'"},
      {"stackway-replay 1\nscene 0\n", "no 'seed' line"},
      {"stackway-replay 1\nseed 1\n", "no 'scene' line"},
      {"stackway-replay 1\nseed -4\nscene 0\n", ":2: 'seed' takes one non-negative whole number"},
      {"stackway-replay 1\nseed 1\nseed 2\nscene 0\n", ":3: a second 'seed' line"},
      {head + "scene 1\n", ":4: a second 'scene' line"},
      {head + "pref coin 99999999999\n", ":4: pref coin: '99999999999' is neither"},
      {head + "pref name \"open\n", ":4: pref name: a text value is written in double quotes"},
      {head + "pref name \"bad \\q\"\n", "unknown escape '\\q'"},
      {head + "pref coin\n", "'pref' takes a key and a value"},
      {head + "event 5 touch down 0 1\n", ":4: 'touch' takes a kind, a finger and a position"},
      {head + "event 5 touch press 0 1 2\n", ":4: unknown touch 'press'"},
      {head + "event 5 touch down 0 nan 2\n", "'nan' is not a finite number"},
      {head + "event 5 touch down 0 inf 2\n", "'inf' is not a finite number"},
      {head + "event 5 touch down x 1 2\n", "'x' is not a whole number"},
      {head + "event 5 key space down\n", "unknown key 'space'"},
      {head + "event 5 key escape sideways\n", "'sideways' is neither down nor up"},
      {head + "event 5 mouse wheel 1 2\n", "unknown mouse event 'wheel'"},
      {head + "event 5 screen 0 960\n", "a screen of 0 x 960"},
      {head + "event 5 joystick 1\n", "unknown event kind 'joystick'"},
      {head + "event 5 text type Ada\n", ":4: a text value is written in double quotes"},
      {head + "event 5 text paste\n", "'text' takes type \"<text>\", backspace or submit"},
      {head + "event -1 key escape down\n", "'-1' is not a frame number"},
      {head + "event 99999999999999 key escape down\n", "is not a frame number"},
      {head + "event 9 key a down\nevent 8 key a up\n", ":5: frame 8 comes after frame 9"},
      {head + "event 9 key a down\nseed 4\n", ":5: 'seed' after the first event"},
      {head + "end 10\nevent 11 key a down\n", ":5: nothing may follow the 'end' line"},
      {head + "event 9 key a down\nend 8\n", "frame 8 comes after frame 9"},
      {head + "event 5 key a down\nend 216006\n",
       ":5: 'end 216006' lies more than an hour of frames (216000) past the last event (frame 5)"},
      {head + "end 99999999999\n", ":4: 'end 99999999999' lies more than an hour of frames"},
      // An event that far on would be waited for as long as an 'end' there.
      {head + "event 1099511627776 key a down\n",
       ":4: event at frame 1099511627776 lies more than an hour of frames (216000) past the start"},
      {head + "event 5 key a down\nevent 216006 key a up\n",
       ":5: event at frame 216006 lies more than an hour of frames (216000) past frame 5"},
      // Bytes of a damaged file are shown escaped, never echoed.
      {"stackway-replay 1\nseed 3\nscene \x1b[31mred\n",
       ":3: scene name '\\x1b[31mred' holds a control"},
      {head + std::string("event 5 key a\0b down\n", 21), ":4: unknown key 'a\\x00b'"},
      {head + "event 5 key \x07 down\n", ":4: unknown key '\\x07'"},
      {head + "speed 3\n", ":4: unknown line kind 'speed'"},
      {head + "event 5 ad open\n", ":4: 'ad' takes close"},
      {head + "ads timed\n", ":4: 'ads' takes closed-by-player"},
      // The name would become a path in the replay's data folder.
      {head + "setting ../prefs.sqlite3 \"x\"\n",
       ":4: setting '../prefs.sqlite3' is not a settings file a data folder may hold"},
      {head + "setting ads.json {}\n", ":4: setting ads.json: a text value is written in double"},
      {head + "setting ads.json \"{}\"\nsetting ads.json \"{}\"\n",
       ":5: a second setting ads.json"},
      {head + "setting ads.json\n", "'setting' takes a file name and its quoted text"},
  };
  for (const Case& c : cases) {
    auto file = Parsed(c.text);
    // Stops the test at the first text that is accepted, since there is no error to read in that
    // case.
    ASSERT_FALSE(file) << c.text;
    const std::string& message = file.error().message;
    EXPECT_NE(message.find(c.expected), std::string::npos) << "got: " << message;
    // Messages quote pieces of the file, so an escape or bell byte could reach a terminal through
    // them. The cast matters where char is signed: bytes from 0x80 up would be negative there and
    // count as control bytes. A line break counts too, which keeps each message on one line.
    EXPECT_TRUE(std::none_of(message.begin(), message.end(),
                             [](char ch) { return static_cast<unsigned char>(ch) < 0x20; }))
        << "a control byte in: " << message;
  }
}

}  // namespace
}  // namespace stackway
