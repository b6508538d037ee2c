/*
 * Reads a recorded run from its text form and writes it out again. Parser goes line by line: the
 * first line must be the magic, and later ones are dispatched on their first word to a handler
 * that fills its part of the ReplayFile, or stores a message and returns false, which ends the
 * parse. Setup lines must precede the first event, and only blank lines may follow "end". The
 * writers have to be called in the same order: header, events, end.
 */
#include "game/replay/replay_file.h"

#include <fmt/format.h>
#include <algorithm>
#include <charconv>
#include <string_view>

#include "game/replay/input_event_text.h"
#include "platform/sdk/settings_file.h"

namespace stackway {
namespace {

// A day of play at 60 frames a second is far below this; larger numbers are damage.
constexpr int64_t kMaxFrame = int64_t(1) << 40;
// An hour of frames at the fixed 60 a second: a recorded run that long without any input is
// taken for damage, not played for days.
constexpr int64_t kMaxFramesAfterLastEvent = 60 * 60 * 60;

// The words are views into `line`, valid only as long as it is; the setting, pref and event
// handlers depend on that to find quoted text again. Counting '\r' as a blank makes files with
// CRLF line ends read the same.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r'))
      ++i;
    size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
      ++i;
    // After trailing blanks the scan ends with start at the line's end, and no empty word is
    // added. Handlers may therefore call front() on a word.
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

bool IsControl(char c) {
  // Without the cast, bytes of 0x80 and up would be negative where char is signed, and UTF-8 text
  // would count as control bytes.
  return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
}

// `text` with its control bytes written as \xNN: a damaged file's bytes would otherwise garble
// the terminal, and a NUL cut the message short.
std::string Printable(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text)
    out +=
        IsControl(c) ? fmt::format("\\x{:02x}", static_cast<unsigned char>(c)) : std::string(1, c);
  return out;
}

template <class N>
bool Whole(std::string_view text, N& out) {
  // The text must be used up entirely, so "12a" fails, and so does a number too large for N. For
  // an unsigned N such as the seed, a minus sign fails too.
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

class Parser {
 public:
  explicit Parser(const std::string& name) : name_(name) {}

  sw::Expected<ReplayFile> Run(std::istream& in) {
    std::string line;
    while (std::getline(in, line)) {
      // Counted before the line is handled, so messages number lines from 1 and Line can recognize
      // the first.
      ++lineNumber_;
      if (!Line(line)) return sw::Fail(std::move(error_));
    }
    if (!Complete()) return sw::Fail(std::move(error_));
    // Moves the result out of the member, so a Parser serves for one Run.
    return std::move(file_);
  }

 private:
  bool Complete() {
    // Zero means that getline never delivered a line. A missing "end" is no error here: endFrame
    // just stays empty.
    if (lineNumber_ == 0) return Reject("the file is empty (not a replay)");
    if (!seenSeed_) return Reject("no 'seed' line");
    if (!seenScene_) return Reject("no 'scene' line");
    return true;
  }

  // Keeps what was wrong, naming the file and the line; always false, so a check can end in
  // `return Reject(...)`.
  bool Reject(std::string_view what) {
    error_ = Printable(lineNumber_ ? fmt::format("{}:{}: {}", name_, lineNumber_, what)
                                   : fmt::format("{}: {}", name_, what));
    return false;
  }

  bool Line(std::string_view line) {
    auto words = Words(line);
    // Comes before the blank-line test, so a file that starts with a blank line is refused.
    if (lineNumber_ == 1) return Magic(words);
    if (words.empty()) return true;
    if (file_.endFrame) return Reject("nothing may follow the 'end' line");
    std::string_view kind = words[0];
    if (kind == "event") return Event(words);
    // Seed, scene and the other setup lines describe the state before the run, so they are not
    // accepted once events have begun.
    if (!file_.events.empty() && kind != "end")
      return Reject(fmt::format("'{}' after the first event", kind));
    if (kind == "seed") return Seed(words);
    if (kind == "scene") return Scene(words);
    if (kind == "pref") return Pref(line, words);
    if (kind == "ads") return Ads(words);
    if (kind == "setting") return Setting(line, words);
    if (kind == "end") return End(words);
    return Reject(fmt::format("unknown line kind '{}'", kind));
  }

  bool Magic(const std::vector<std::string_view>& words) {
    if (words.size() != 2 || words[0] != ReplayFile::kMagic)
      return Reject(
          fmt::format("not a replay (the first line must be '{} <version>')", ReplayFile::kMagic));
    int version = 0;
    if (!Whole(words[1], version) || version != ReplayFile::kVersion)
      return Reject(fmt::format("version '{}' is not read by this build (it reads {})", words[1],
                                ReplayFile::kVersion));
    return true;
  }

  bool Seed(const std::vector<std::string_view>& words) {
    if (seenSeed_) return Reject("a second 'seed' line");
    if (words.size() != 2 || !Whole(words[1], file_.seed))
      return Reject("'seed' takes one non-negative whole number");
    seenSeed_ = true;
    return true;
  }

  bool Scene(const std::vector<std::string_view>& words) {
    if (seenScene_) return Reject("a second 'scene' line");
    if (words.size() != 2) return Reject("'scene' takes one scene name");
    // Tabs and '\r' already split words; this catches the others, such as NUL or escape.
    if (std::any_of(words[1].begin(), words[1].end(), IsControl))
      return Reject(fmt::format("scene name '{}' holds a control byte", words[1]));
    file_.scene = std::string(words[1]);
    seenScene_ = true;
    return true;
  }

  bool Ads(const std::vector<std::string_view>& words) {
    if (words.size() != 2 || words[1] != "closed-by-player")
      return Reject("'ads' takes closed-by-player");
    file_.adsClosedByPlayer = true;
    return true;
  }

  bool Setting(std::string_view line, const std::vector<std::string_view>& words) {
    if (words.size() < 3) return Reject("'setting' takes a file name and its quoted text");
    std::string name(words[1]);
    // The name becomes a path in the replay's data folder: only the known files may be named.
    if (!sw::sdk::IsSettingsOverride(name))
      return Reject(
          fmt::format("setting '{}' is not a settings file a data folder may hold", name));
    for (const SettingsOverride& s : file_.settings)
      if (s.file == name) return Reject("a second setting " + name);
    // words[2] is a view of `line`, so the pointer difference is its offset. The quoted text is
    // read from there to the line's end because it may contain blanks.
    size_t at = static_cast<size_t>(words[2].data() - line.data());
    auto text = ParseQuotedText(line.substr(at));
    if (!text) return Reject(fmt::format("setting {}: {}", name, text.error().message));
    file_.settings.push_back({std::move(name), std::move(*text)});
    return true;
  }

  bool Pref(std::string_view line, const std::vector<std::string_view>& words) {
    if (words.size() < 3) return Reject("'pref' takes a key and a value");
    StoredPref pref{std::string(words[1]), 0};
    // The opening quote decides the type: "7" in quotes is stored as text, a bare 7 as an integer.
    // A bare value must be the last word and fit an int, so 2147483648 is refused.
    if (words[2].front() == '"') {
      size_t at = static_cast<size_t>(words[2].data() - line.data());
      auto text = ParseQuotedText(line.substr(at));
      if (!text) return Reject(fmt::format("pref {}: {}", pref.key, text.error().message));
      pref.value = std::move(*text);
    } else {
      int value = 0;
      if (words.size() != 3 || !Whole(words[2], value))
        return Reject(
            fmt::format("pref {}: '{}' is neither a 32-bit whole number nor a quoted text",
                        pref.key, words[2]));
      pref.value = value;
    }
    // Repeated keys are not refused as repeated settings are: both entries stay, in file order.
    file_.prefs.push_back(std::move(pref));
    return true;
  }

  bool Frame(std::string_view text, int64_t& frame) {
    // With both frames between 0 and kMaxFrame, the subtractions in Event and End cannot overflow.
    if (!Whole(text, frame) || frame < 0 || frame > kMaxFrame)
      return Reject(fmt::format("'{}' is not a frame number", text));
    int64_t last = file_.events.empty() ? 0 : file_.events.back().frame;
    // Equal frames pass, since one frame can take in several events.
    if (frame < last) return Reject(fmt::format("frame {} comes after frame {}", frame, last));
    return true;
  }

  bool Event(const std::vector<std::string_view>& words) {
    if (words.size() < 2) return Reject("'event' takes a frame and an event");
    RecordedEvent e;
    if (!Frame(words[1], e.frame)) return false;
    // As for 'end': a run idle that long is damage, not a replay to play for days.
    int64_t last = file_.events.empty() ? 0 : file_.events.back().frame;
    // The limit is 60 * 60 * 60 = 216000 frames: with no earlier event, frame 216000 is accepted
    // and 216001 is not.
    if (e.frame - last > kMaxFramesAfterLastEvent)
      return Reject(
          fmt::format("event at frame {} lies more than an hour of frames ({}) past {}", e.frame,
                      kMaxFramesAfterLastEvent,
                      file_.events.empty() ? "the start" : fmt::format("frame {}", last)));
    // Drops "event" and the frame number. The copied views still point into the same line, which
    // quoted text needs.
    auto event = ParseEventText({words.begin() + 2, words.end()});
    if (!event) return Reject(event.error().message);
    e.event = *event;
    file_.events.push_back(e);
    return true;
  }

  bool End(const std::vector<std::string_view>& words) {
    int64_t frame = 0;
    if (words.size() != 2) return Reject("'end' takes the last frame");
    if (!Frame(words[1], frame)) return false;
    int64_t last = file_.events.empty() ? 0 : file_.events.back().frame;
    if (frame - last > kMaxFramesAfterLastEvent)
      return Reject(fmt::format(
          "'end {}' lies more than an hour of frames ({}) past the last event (frame {})", words[1],
          kMaxFramesAfterLastEvent, last));
    // Once this is set, Line refuses any further line that is not blank.
    file_.endFrame = frame;
    return true;
  }

  // A reference, so the caller's string must live until Run returns.
  const std::string& name_;
  std::string error_;
  ReplayFile file_;
  int lineNumber_ = 0;
  bool seenSeed_ = false;
  bool seenScene_ = false;
};

}  // namespace

int64_t ReplayFile::LastFrame() const {
  if (endFrame) return *endFrame;
  // Without an end or any event the result is 0.
  return events.empty() ? 0 : events.back().frame;
}

sw::Expected<ReplayFile> ParseReplay(std::istream& in, const std::string& name) {
  return Parser(name).Run(in);
}

// The scene, setting file names and pref keys go out unquoted, so they must not contain blanks: a
// scene of two words would make a line that Scene refuses.
void WriteReplayHeader(std::ostream& out, const ReplayFile& file) {
  out << ReplayFile::kMagic << ' ' << ReplayFile::kVersion << '\n';
  out << "seed " << file.seed << '\n';
  out << "scene " << file.scene << '\n';
  if (file.adsClosedByPlayer) out << "ads closed-by-player\n";
  for (const SettingsOverride& s : file.settings)
    out << "setting " << s.file << ' ' << QuotedText(s.text) << '\n';
  for (const StoredPref& p : file.prefs) {
    out << "pref " << p.key << ' ';
    if (const int* n = std::get_if<int>(&p.value))
      out << *n << '\n';
    else
      out << QuotedText(std::get<std::string>(p.value)) << '\n';
  }
}

// Frames must not decrease from one call to the next, or Frame refuses the file when it is read.
void WriteReplayEvent(std::ostream& out, const RecordedEvent& event) {
  out << "event " << event.frame << ' ' << EventText(event.event) << '\n';
}

// To be readable, `frame` must be no smaller than the last event's and at most 216000 above it.
void WriteReplayEnd(std::ostream& out, int64_t frame) {
  out << "end " << frame << '\n';
}

}  // namespace stackway
