// Application services the game asks for: its package identifier and the platform it runs on
// (both settings, content/sdk/app.json), opening an address, and a quit request.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace sw {

enum class RuntimePlatform { Android, IPhone, Linux };

class Application {
 public:
  static const std::string& identifier();
  static RuntimePlatform platform();

  // Records (and logs) the address; with the platform's own opener set, hands it to that;
  // else with an opener program set and an app on the desktop for the address's scheme, hands
  // it to that program as its one argument, never through a shell. True when it was handed on;
  // false with no opener (headless), no app for the scheme (a store address on a desktop), an
  // opener that refused it, or anything but an address ("scheme:..."), which is rejected with
  // a log line.
  static bool OpenURL(std::string_view url);
  static const std::vector<std::string>& OpenedUrls();
  // The desktop sets "xdg-open", asking "xdg-mime" which schemes have an app; empty (the
  // default, headless) only records.
  static void UseUrlOpener(std::string program, std::string handlerQuery = "xdg-mime");
  // The platform's own opener (the browser's), which says whether it opened the address; it
  // takes the place of any opener program.
  static void OpenUrlsWith(std::function<bool(const std::string& url)> open);

  // The frame loop ends the run when it sees the request.
  static void Quit();
  static bool quitRequested();

  // A fresh start: settings read from `contentDir`/sdk/app.json, overridden by
  // `dataDir`/app.json; nothing opened, no opener of either kind, no quit requested.
  static void Start(const std::filesystem::path& contentDir, const std::filesystem::path& dataDir);
};

}  // namespace sw
