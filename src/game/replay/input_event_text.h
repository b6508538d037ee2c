// One input event as the words of a replay line, and back: "touch down 0 360 640.5",
// "mouse move 12 40", "mouse button left down", "key escape up", "screen 540 960",
// "text type \"Ada\"", "text backspace", "text submit".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/expected.h"
#include "platform/input/input_event.h"

namespace stackway {

std::string EventText(const sw::InputEvent& event);

// Reads the words of one event; bad input fails naming the word.
sw::Expected<sw::InputEvent> ParseEventText(const std::vector<std::string_view>& words);

// Text in double quotes, with \" \\ and control bytes (\xHH) escaped; other bytes, of any
// encoding, pass as they are. ParseQuotedText reads it back from the rest of a line.
std::string QuotedText(std::string_view text);
sw::Expected<std::string> ParseQuotedText(std::string_view quoted);

// Text numbers that read back bit for bit.
std::string NumberText(float value);
bool ParseNumberText(std::string_view text, float& value);
bool ParseNumberText(std::string_view text, int& value);

}  // namespace stackway
