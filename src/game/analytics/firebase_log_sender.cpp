/*
 * Sends named events and builds level event names; a standard exception from the service becomes a
 * logged warning.
 */
#include "game/analytics/firebase_log_sender.h"

#include <exception>

#include "platform/engine/log.h"
#include "platform/sdk/analytics.h"

namespace stackway {

void FirebaseLogSender::LogSend(std::string_view log) {
  try {
    sw::analytics::LogEvent(log);
  } catch (const std::exception& e) {
    sw::Debug::LogWarning(std::string("analytics event '") + std::string(log) +
                          "' not sent: " + e.what());
  }
}

std::string FirebaseLogSender::LevelEvent(int levelIndex, std::string_view what) {
  // The number is not padded: index 9 with "Start" gives "Level10Start".
  return "Level" + std::to_string(levelIndex + 1) + std::string(what);
}

}  // namespace stackway
