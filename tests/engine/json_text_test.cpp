// JSON text as every loader reads it: what the JSON library would throw on, and nesting deep
// enough to overflow the stack of whatever walks the value, come back as one error message.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/json_text.h"
#include "support/expected_assertions.h"

namespace sw::test {
namespace {

std::string Nested(int depth, const std::string& inside = "") {
  return std::string(static_cast<size_t>(depth), '[') + inside +
         std::string(static_cast<size_t>(depth), ']');
}

TEST(JsonTextTest, NestingUpToTheLimitIsRead) {
  const std::string cases[] = {
      Nested(kMaxJsonNesting),
      Nested(kMaxJsonNesting - 1, R"({"a": 1})"),
      // Brackets in strings are text, however many there are.
      R"({"a": ")" + std::string(1000, '[') + R"("})",
      R"(["\"[[[[[[", "\\"])",
  };
  for (const std::string& text : cases) {
    Expected<nlohmann::json> parsed = ParseJson(text);
    EXPECT_TRUE(Succeeded(parsed)) << text.substr(0, 80);
  }
}

TEST(JsonTextTest, WhatTheLibraryWouldThrowOnOrNestingPastTheLimitIsAnError) {
  struct Case {
    std::string text;
    std::string message;
  };
  const Case cases[] = {
      {Nested(kMaxJsonNesting + 1), "arrays and objects nested more than 256 deep"},
      {Nested(100000), "arrays and objects nested more than 256 deep"},
      {"[1e400]", "[json.exception.out_of_range.406] number overflow parsing '1e400'"},
      {"[-1e400]", "[json.exception.out_of_range.406] number overflow parsing '-1e400'"},
      {"{\"a\": ", "[json.exception.parse_error.101] parse error at line 1, column 7"},
      {"", "[json.exception.parse_error.101] parse error at line 1, column 1"},
  };
  for (const Case& c : cases) {
    Expected<nlohmann::json> parsed = ParseJson(c.text);
    ASSERT_FALSE(parsed) << c.text.substr(0, 80);
    EXPECT_EQ(parsed.error().message.rfind(c.message, 0), 0u) << parsed.error().message;
  }
}

}  // namespace
}  // namespace sw::test
