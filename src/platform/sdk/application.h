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

  // Records (and logs) the address; with an opener program set and an app on the desktop for
  // the address's scheme, also hands it to that program as its one argument, never through a
  // shell. True when it was handed on; false with no opener (headless), no app for the scheme
  // (a store address on a desktop), or anything but an address ("scheme:..."), which is
  // rejected with a log line.
  static bool OpenURL(std::string_view url);
  static const std::vector<std::string>& OpenedUrls();
  // The desktop sets "xdg-open", asking "xdg-mime" which schemes have an app; empty (the
  // default, headless) only records.
  static void UseUrlOpener(std::string program, std::string handlerQuery = "xdg-mime");

  // The frame loop ends the run when it sees the request.
  static void Quit();
  static bool quitRequested();

  // A fresh start: settings read from `contentDir`/sdk/app.json, overridden by
  // `dataDir`/app.json; nothing opened, no opener, no quit requested.
  static void Start(const std::filesystem::path& contentDir, const std::filesystem::path& dataDir);
};

}  // namespace sw
