// A recorded run: what a run is a pure function of (seed, start scene, the stored progress it
// began with) and every input event the input state received, with the frame that took it in.
//
// The file is text, one item a line, so a player's bug report can be read and trimmed by hand:
//   stackway-replay 1
//   seed 7
//   scene MainMenu
//   ads closed-by-player
//   setting ads.json "{\x0a  \"admob\": ...}"
//   pref coin 1250
//   pref name "Ada"
//   event 12 touch down 0 360 640.5
//   event 14 touch up 0 360 640.5
//   end 3600
// "ads closed-by-player": full-screen ads stayed up until the player closed them (the desktop)
// instead of closing when their countdown ran out. "setting": a settings file the data folder
// held (one of sw::sdk::kSettingsOverrides), as text.
// Events: touch down|move|up|cancel <finger> <x> <y>, mouse move <x> <y>,
// mouse button left|right|middle down|up, key <name> down|up, screen <width> <height>,
// text type "<text>"|backspace|submit, ad close.
// Numbers are written so that they read back bit for bit. Events come in frame order; "end" is
// the frame the run stopped at, at most an hour of frames after the last event (a run that died
// leaves none: the replay stops after the last event, with a warning that the file may be cut).
#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "platform/engine/expected.h"
#include "platform/input/input_event.h"

namespace stackway {

struct StoredPref {
  std::string key;
  std::variant<int, std::string> value;
};

struct SettingsOverride {
  std::string file;  // a name in sw::sdk::kSettingsOverrides
  std::string text;
};

struct RecordedEvent {
  int64_t frame = 0;
  sw::InputEvent event;
};

struct ReplayFile {
  static constexpr int kVersion = 1;
  static constexpr const char* kMagic = "stackway-replay";

  uint64_t seed = 1;
  std::string scene;
  bool adsClosedByPlayer = false;
  std::vector<SettingsOverride> settings;
  std::vector<StoredPref> prefs;
  std::vector<RecordedEvent> events;
  std::optional<int64_t> endFrame;

  // The frame a replay stops at: the recorded end, else the last event's frame.
  [[nodiscard]] int64_t LastFrame() const;
};

// Parses a whole file. Bad input fails naming the file (`name`), the line and what was wrong
// with it.
sw::Expected<ReplayFile> ParseReplay(std::istream& in, const std::string& name);

// The header lines (magic, seed, scene, ads, settings, prefs), then one line per WriteEvent, then
// WriteEnd.
void WriteReplayHeader(std::ostream& out, const ReplayFile& file);
void WriteReplayEvent(std::ostream& out, const RecordedEvent& event);
void WriteReplayEnd(std::ostream& out, int64_t frame);

}  // namespace stackway
