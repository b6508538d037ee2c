// Application services the game asks for: its package identifier and the platform it runs on
// (both settings, content/sdk/app.json), opening an address, and a quit request.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace sw {

enum class RuntimePlatform { Android, IPhone, Linux };

class Application {
 public:
  static const std::string& identifier();
  static RuntimePlatform platform();

  // Headless the address is recorded (and logged); it never reaches a shell.
  static void OpenURL(std::string_view url);
  static const std::vector<std::string>& OpenedUrls();

  // The frame loop ends the run when it sees the request.
  static void Quit();
  static bool quitRequested();

  // A fresh start: settings read from `contentDir`/sdk/app.json, overridden by
  // `dataDir`/app.json; nothing opened, no quit requested.
  static void Start(const std::filesystem::path& contentDir, const std::filesystem::path& dataDir);
};

}  // namespace sw
