// `ASSERT_TRUE(Succeeded(result))`: a failed Expected fails the assertion with its message.
// In namespace sw, beside Error, so a test in any namespace finds it by argument lookup.
#pragma once

#include <gtest/gtest.h>

#include "platform/engine/expected.h"

namespace sw {

template <class T>
[[nodiscard]] ::testing::AssertionResult Succeeded(const Expected<T>& result) {
  if (result) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << result.error().message;
}

}  // namespace sw
