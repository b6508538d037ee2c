/*
 * Limits Preferences::Watch to one call per kInterval, counted from the previous call.
 */
#include "platform/storage/store_watch.h"

#include "platform/storage/preferences.h"

namespace sw {

void StoreWatch::Frame() {
  auto now = std::chrono::steady_clock::now();
  if (now < next_) return;
  next_ = now + kInterval;
  Preferences::Watch();
}

}  // namespace sw
