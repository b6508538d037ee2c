/*
 * Checks the pair that turns text into floats and back: ParseFloat accepts a text only as a whole
 * and reports success, FloatText writes a text that ParseFloat reads back to the same value.
 */
#include "platform/engine/number_parse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace sw {
namespace {

TEST(NumberParseTest, ReadsWholeTextsOnlyAsFromCharsDoes) {
  struct Case {
    const char* text;
    bool ok;
    float value;
  };
  const Case cases[] = {
      {"0", true, 0.0f},
      {"-2.5", true, -2.5f},
      {"1e3", true, 1000.0f},
      {"0.1", true, 0.1f},
      {"3.4028235e38", true, 3.4028235e38f},
      {"", false, 0},
      {" 1", false, 0},
      {"1 ", false, 0},
      {"+1", false, 0},
      {"0x10", false, 0},
      {"1.5f", false, 0},
      {"abc", false, 0},
      {"1e999", false, 0},
  };
  for (const Case& c : cases) {
    // 42 appears in none of the cases, so a write on failure would show.
    float out = 42.0f;
    EXPECT_EQ(ParseFloat(c.text, out), c.ok) << "'" << c.text << "'";
    EXPECT_EQ(out, c.ok ? c.value : 42.0f) << "'" << c.text << "'";  // untouched on failure
  }
}

TEST(NumberParseTest, TextIsShortestAndReadsBackExactly) {
  EXPECT_EQ(FloatText(0.1f), "0.1");
  EXPECT_EQ(FloatText(-2.5f), "-2.5");
  EXPECT_EQ(FloatText(1000.0f), "1000");
  // Values that easily suffer on the way: a third, a subnormal, the largest float and negative
  // zero.
  const float values[] = {1.0f / 3.0f,   123456.79f,
                          1e-7f,         -0.0f,
                          3.4028235e38f, std::numeric_limits<float>::denorm_min() * 1000.0f};
  for (float v : values) {
    float back = 0;
    ASSERT_TRUE(ParseFloat(FloatText(v), back)) << FloatText(v);
    EXPECT_EQ(back, v) << FloatText(v);
    // -0.0 equals 0.0 in a comparison, so the sign needs its own check.
    EXPECT_EQ(std::signbit(back), std::signbit(v)) << FloatText(v);
  }
}

}  // namespace
}  // namespace sw
