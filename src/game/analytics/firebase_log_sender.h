// The one way the screens report an event to the analytics service: a name, no parameters.
// Level numbers in names count from 1 ("Level1Start" for scene "0").
#pragma once

#include <string>
#include <string_view>

namespace stackway {

class FirebaseLogSender {
 public:
  // Hands the event to the service; never fails towards the caller, whatever the service does.
  static void LogSend(std::string_view log);

  // "Level" + (level index + 1) + what: LevelEvent(7, "Completed") is "Level8Completed".
  static std::string LevelEvent(int levelIndex, std::string_view what);
};

}  // namespace stackway
