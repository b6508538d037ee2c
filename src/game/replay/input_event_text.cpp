/*
 * Turns one input event into the words of a replay line and back. Writing visits the event variant
 * and formats the alternative it holds; reading dispatches on the first word to a branch per kind,
 * which pulls its fields through a shared Reader that keeps the message of the check that failed.
 * Both directions look names up in the same tables, so a listed value reads back as itself. The
 * quoted-text pair also serves the replay file's settings and text preferences.
 */
#include "game/replay/input_event_text.h"

#include "platform/engine/number_parse.h"

#include <fmt/format.h>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

namespace stackway {
namespace {

using sw::Key;
using sw::MouseButton;
using sw::TouchEvent;

constexpr std::array<std::pair<TouchEvent::Kind, std::string_view>, 4> kTouchKinds{{
    {TouchEvent::Kind::Down, "down"},
    {TouchEvent::Kind::Move, "move"},
    {TouchEvent::Kind::Up, "up"},
    {TouchEvent::Kind::Cancel, "cancel"},
}};
constexpr std::array<std::pair<MouseButton, std::string_view>, 3> kButtons{{
    {MouseButton::Left, "left"},
    {MouseButton::Right, "right"},
    {MouseButton::Middle, "middle"},
}};
// The array is sized by sw::kKeyCount, so if that grows without a new row here the code still
// builds: the spare pair is value-initialized and has an empty name.
constexpr std::array<std::pair<Key, std::string_view>, sw::kKeyCount> kKeys{{
    {Key::Escape, "escape"},
    {Key::LeftArrow, "left"},
    {Key::RightArrow, "right"},
    {Key::UpArrow, "up"},
    {Key::DownArrow, "down"},
    {Key::A, "a"},
    {Key::D, "d"},
    {Key::W, "w"},
    {Key::S, "s"},
}};

template <class E, size_t N>
std::string_view NameOf(const std::array<std::pair<E, std::string_view>, N>& table, E value) {
  for (const auto& [v, name] : table)
    if (v == value) return name;
  // No table holds "?", so a line written with it is refused when it is read back.
  return "?";
}

template <class E, size_t N>
bool ValueOf(const std::array<std::pair<E, std::string_view>, N>& table, std::string_view name,
             E& value) {
  // The match is exact, case included; `value` stays untouched when no row fits.
  for (const auto& [v, n] : table)
    if (n == name) {
      value = v;
      return true;
    }
  return false;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  // The -1 lets ParseQuotedText test a character with >= 0 before it combines two digits.
  return -1;
}

std::string DownUp(bool down) {
  return down ? "down" : "up";
}

// Reads the words of one event; a check that fails keeps what was wrong.
struct Reader {
  // Held by reference, so the word list must outlive the Reader, as it does within ParseEventText.
  const std::vector<std::string_view>& words;
  std::string error;

  // Callers run this first in their || chains, because the accessors below index `words` without a
  // bounds check. Reading words[0] here relies on ParseEventText having refused an empty list.
  bool Count(size_t n, std::string_view shape) {
    if (words.size() == n) return true;
    error = fmt::format("'{}' takes {}", words[0], shape);
    return false;
  }
  // The type of the destination picks the overload: a float takes "640.5", while an int refuses it
  // because ".5" is left over.
  bool Number(size_t i, float& v) {
    if (ParseNumberText(words[i], v)) return true;
    error = fmt::format("'{}' is not a finite number", words[i]);
    return false;
  }
  bool Number(size_t i, int& v) {
    if (ParseNumberText(words[i], v)) return true;
    error = fmt::format("'{}' is not a whole number", words[i]);
    return false;
  }
  // Uses two words, i and i + 1; a bad x stops the check, so the error names x even when y is bad
  // too.
  bool Position(size_t i, sw::Vector2& p) { return Number(i, p.x) && Number(i + 1, p.y); }
  bool Down(size_t i, bool& down) {
    if (words[i] == "down" || words[i] == "up") {
      down = words[i] == "down";
      return true;
    }
    error = fmt::format("'{}' is neither down nor up", words[i]);
    return false;
  }
  template <class E, size_t N>
  bool Name(size_t i, const std::array<std::pair<E, std::string_view>, N>& table, E& value,
            std::string_view what) {
    if (ValueOf(table, words[i], value)) return true;
    error = fmt::format("unknown {} '{}'", what, words[i]);
    return false;
  }
};

std::optional<sw::InputEvent> Touch(Reader& r) {
  TouchEvent e;
  // For "touch down 0 360 640.5" the kind is word 1, the finger word 2 and the position words 3
  // and 4. The first failing check ends the chain, so its message is the one that is kept.
  if (!r.Count(5, "a kind, a finger and a position") || !r.Name(1, kTouchKinds, e.kind, "touch") ||
      !r.Number(2, e.fingerId) || !r.Position(3, e.position))
    return std::nullopt;
  return e;
}

std::optional<sw::InputEvent> Mouse(Reader& r) {
  // Both forms have four words, so the second word has to tell them apart. The size test lets a
  // bare "mouse" fall through to the Count below, whose message names both forms.
  if (r.words.size() > 1 && r.words[1] == "move") {
    sw::MouseMoveEvent e;
    if (!r.Count(4, "move and a position") || !r.Position(2, e.position)) return std::nullopt;
    return e;
  }
  sw::MouseButtonEvent e;
  if (!r.Count(4, "move <x> <y> or button <name> down|up")) return std::nullopt;
  if (r.words[1] != "button") {
    r.error = fmt::format("unknown mouse event '{}'", r.words[1]);
    return std::nullopt;
  }
  if (!r.Name(2, kButtons, e.button, "mouse button") || !r.Down(3, e.down)) return std::nullopt;
  return e;
}

std::optional<sw::InputEvent> KeyChange(Reader& r) {
  sw::KeyEvent e;
  if (!r.Count(3, "a key and down|up") || !r.Name(1, kKeys, e.key, "key") || !r.Down(2, e.down))
    return std::nullopt;
  return e;
}

std::optional<sw::InputEvent> Screen(Reader& r) {
  sw::ScreenSizeEvent e;
  if (!r.Count(3, "a width and a height") || !r.Number(1, e.width) || !r.Number(2, e.height))
    return std::nullopt;
  // "0" and "-5" are well-formed numbers, so Number lets them through and the range has to be
  // checked here.
  if (e.width <= 0 || e.height <= 0) {
    r.error = fmt::format("a screen of {} x {}", e.width, e.height);
    return std::nullopt;
  }
  return e;
}

std::optional<sw::InputEvent> Text(Reader& r) {
  sw::TextEvent e;
  // The two bare words need exactly two words in the line, whereas "type" needs three or more: a
  // quoted text with spaces in it was split into several words.
  if (r.words.size() >= 2 && r.words[1] == "backspace" && r.words.size() == 2) {
    e.kind = sw::TextEvent::Kind::Backspace;
  } else if (r.words.size() >= 2 && r.words[1] == "submit" && r.words.size() == 2) {
    e.kind = sw::TextEvent::Kind::Submit;
  } else if (r.words.size() >= 3 && r.words[1] == "type") {
    // The words are views of one line: the quoted text runs from the third to the end.
    const char* end = r.words.back().data() + r.words.back().size();
    // Spanning the original bytes keeps the spacing that splitting dropped: "a  b" arrives as the
    // words "a and b", and the range from the first to the end of the last still holds both
    // spaces. Words copied into separate strings would break this pointer arithmetic.
    auto text = ParseQuotedText({r.words[2].data(), static_cast<size_t>(end - r.words[2].data())});
    if (!text) {
      r.error = std::move(text.error().message);
      return std::nullopt;
    }
    e.text = std::move(*text);
  } else {
    r.error = "'text' takes type \"<text>\", backspace or submit";
    return std::nullopt;
  }
  return e;
}

// Every path that returns nullopt sets r.error first; ParseEventText passes that message on
// without checking it.
std::optional<sw::InputEvent> ReadEvent(Reader& r) {
  std::string_view kind = r.words[0];
  if (kind == "touch") return Touch(r);
  if (kind == "mouse") return Mouse(r);
  if (kind == "key") return KeyChange(r);
  if (kind == "screen") return Screen(r);
  if (kind == "text") return Text(r);
  if (kind == "app") {
    if (r.words.size() == 2 && (r.words[1] == "background" || r.words[1] == "front"))
      return sw::FocusEvent{r.words[1] == "front"};
    r.error = "'app' takes background or front";
    return std::nullopt;
  }
  if (kind == "ad") {
    if (r.words.size() == 2 && r.words[1] == "close") return sw::AdCloseEvent{};
    r.error = "'ad' takes close";
    return std::nullopt;
  }
  r.error = fmt::format("unknown event kind '{}'", kind);
  return std::nullopt;
}

}  // namespace

// A raw newline would cut the replay's line in two, so control bytes are written as hex: 0x0a
// gives digits 0 and 10, hence \x0a.
std::string QuotedText(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out = "\"";
  for (char c : text) {
    // Where plain char is signed, a byte of 0x80 or more is negative and would pass for a control
    // byte; the unsigned copy lets UTF-8 text through unescaped.
    auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (u < 0x20 || u == 0x7f) {
      out += "\\x";
      out += kHex[u >> 4];
      out += kHex[u & 15];
    } else {
      out += c;  // bytes of any encoding pass as they are: the name was stored as typed
    }
  }
  return out + "\"";
}

sw::Expected<std::string> ParseQuotedText(std::string_view quoted) {
  // A line from a file with CRLF ends still carries its '\r'. Spaces inside the quotes are kept,
  // since the closing quote stops the trimming.
  while (!quoted.empty() && (quoted.back() == '\r' || quoted.back() == ' '))
    quoted.remove_suffix(1);
  // The size test catches a lone quote, which would otherwise count as both the opening and the
  // closing one.
  if (quoted.size() < 2 || quoted.front() != '"' || quoted.back() != '"')
    return sw::Fail("a text value is written in double quotes");
  std::string out;
  // Visits only what lies between the outer quotes, so an unescaped quote met here is an inner
  // one.
  for (size_t i = 1; i + 1 < quoted.size(); ++i) {
    char c = quoted[i];
    if (c == '"') return sw::Fail("a quote inside a text value must be written \\\"");
    if (c != '\\') {
      out += c;
      continue;
    }
    // The escaped character must come before the closing quote. In the three bytes "\" the
    // backslash is at 1 and 1 + 2 reaches the size, so the escape has nothing to escape.
    if (i + 2 >= quoted.size()) return sw::Fail("a text value ends inside an escape");
    char e = quoted[++i];
    if (e == '"' || e == '\\') {
      out += e;
    } else if (e == 'x' && i + 3 < quoted.size() && HexDigit(quoted[i + 1]) >= 0 &&
               HexDigit(quoted[i + 2]) >= 0) {
      // i stands on the x here, and the i + 3 test has kept both digits ahead of the closing
      // quote. For \x0a this gives 0 * 16 + 10 = 10, a newline.
      out += static_cast<char>(HexDigit(quoted[i + 1]) * 16 + HexDigit(quoted[i + 2]));
      i += 2;
    } else {
      return sw::Fail(fmt::format("unknown escape '\\{}' in a text value", e));
    }
  }
  return out;
}

std::string NumberText(float value) {
  return sw::FloatText(value);
}

bool ParseNumberText(std::string_view text, float& value) {
  float parsed = 0;
  // Infinities and NaN are refused even where the parser takes them, and `value` is written only
  // on success.
  if (!sw::ParseFloat(text, parsed) || !std::isfinite(parsed)) return false;
  value = parsed;
  return true;
}

bool ParseNumberText(std::string_view text, int& value) {
  // `value` may already be changed when this returns false: "640.5" stores 640 and then fails on
  // the rest. Use it only after a true result.
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size();
}

std::string EventText(const sw::InputEvent& event) {
  // std::visit needs an overload for each alternative of InputEvent, so an event type added there
  // without one here stops the build. Each string starts with the kind word that ReadEvent
  // dispatches on.
  struct Writer {
    std::string operator()(const TouchEvent& e) const {
      return fmt::format("touch {} {} {} {}", NameOf(kTouchKinds, e.kind), e.fingerId,
                         NumberText(e.position.x), NumberText(e.position.y));
    }
    std::string operator()(const sw::MouseMoveEvent& e) const {
      return fmt::format("mouse move {} {}", NumberText(e.position.x), NumberText(e.position.y));
    }
    std::string operator()(const sw::MouseButtonEvent& e) const {
      return fmt::format("mouse button {} {}", NameOf(kButtons, e.button), DownUp(e.down));
    }
    std::string operator()(const sw::KeyEvent& e) const {
      return fmt::format("key {} {}", NameOf(kKeys, e.key), DownUp(e.down));
    }
    std::string operator()(const sw::ScreenSizeEvent& e) const {
      return fmt::format("screen {} {}", e.width, e.height);
    }
    std::string operator()(const sw::TextEvent& e) const {
      switch (e.kind) {
        case sw::TextEvent::Kind::Backspace:
          return "text backspace";
        case sw::TextEvent::Kind::Submit:
          return "text submit";
        case sw::TextEvent::Kind::Type:
          break;
      }
      return "text type " + QuotedText(e.text);
    }
    std::string operator()(const sw::AdCloseEvent&) const { return "ad close"; }
    std::string operator()(const sw::FocusEvent& e) const {
      return e.inFront ? "app front" : "app background";
    }
  };
  return std::visit(Writer{}, event);
}

sw::Expected<sw::InputEvent> ParseEventText(const std::vector<std::string_view>& words) {
  // Has to come before ReadEvent, which reads words[0] unchecked.
  if (words.empty())
    return sw::Fail("an event needs a kind (touch, mouse, key, screen, text, ad, app)");
  Reader r{words, {}};
  std::optional<sw::InputEvent> event = ReadEvent(r);
  if (!event) return sw::Fail(std::move(r.error));
  return *event;
}

}  // namespace stackway
