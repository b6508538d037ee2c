/*
 * Keeps the app's identity, its quit flag and its record of opened addresses in one process-wide
 * state. Start rebuilds that state from the layered settings files, with Check as the judge of
 * their fields. OpenURL filters an address, records it, then hands it to the platform's own opener
 * if one is set, else to a spawned opener program.
 */
#include "platform/sdk/application.h"

#include <fmt/format.h>
#include <sys/wait.h>

#include <nlohmann/json.hpp>
#include <thread>

#include "platform/engine/log.h"
#include "platform/sdk/settings_file.h"
#include "platform/sdk/url_opener.h"

namespace sw {
namespace {

using nlohmann::json;

struct App {
  std::string identifier = "com.quorvel.stackway";
  RuntimePlatform platform = RuntimePlatform::Android;
  std::vector<std::string> openedUrls;
  std::string urlOpener;
  std::string handlerQuery;
  std::function<bool(const std::string&)> open;  // the platform's own opener
  bool quitRequested = false;
};

App& TheApp() {
  static App app;
  return app;
}

constexpr std::pair<RuntimePlatform, std::string_view> kPlatforms[] = {
    {RuntimePlatform::Android, "Android"},
    {RuntimePlatform::IPhone, "IPhone"},
    {RuntimePlatform::Linux, "Linux"},
};

// Empty when `document` holds good settings, else what is wrong.
Expected<> Check(const json& document) {
  for (const auto& [key, value] : document.items()) {
    if (key == "identifier") {
      if (!value.is_string() || value.get<std::string>().empty())
        return Fail("identifier: expected a non-empty string, got " + value.dump());
    } else if (key == "platform") {
      // A value that isn't a string equals none of the names, so it is refused here too.
      bool known = false;
      for (const auto& [platform, name] : kPlatforms)
        known = known || value == name;
      if (!known)
        return Fail("platform: expected \"Android\", \"IPhone\" or \"Linux\", got " + value.dump());
    } else {
      return Fail(key + ": unknown field");
    }
  }
  return {};
}

}  // namespace

const std::string& Application::identifier() {
  return TheApp().identifier;
}

RuntimePlatform Application::platform() {
  return TheApp().platform;
}

bool Application::OpenURL(std::string_view url) {
  if (!IsOpenableUrl(url)) {
    Debug::LogWarning(fmt::format("application: open url rejected: not an address: '{}'", url));
    return false;
  }
  App& app = TheApp();
  Debug::Log(fmt::format("application: open url '{}'", url));
  // Recorded before an opener is tried, so the list also holds addresses that nothing opened.
  app.openedUrls.emplace_back(url);
  // The platform's opener takes precedence over the program, and its answer is the result.
  if (app.open) return app.open(std::string(url));
  if (app.urlOpener.empty()) return false;
  if (!SchemeHasHandler(app.handlerQuery, url)) {
    Debug::Log(fmt::format("application: no app here opens '{}'", url));
    return false;
  }
  // waitpid blocks until the opener exits, so it runs on a detached thread, which takes its own
  // copy of `child` because it can outlive this call.
  pid_t child = SpawnUrlOpener(app.urlOpener, std::string(url));
  // The opener hands the address on and exits; reap it so no zombie stays behind.
  if (child > 0) std::thread([child] { waitpid(child, nullptr, 0); }).detach();
  // True means the opener process started, not that it managed to open the address.
  return child > 0;
}

void Application::UseUrlOpener(std::string program, std::string handlerQuery) {
  TheApp().urlOpener = std::move(program);
  TheApp().handlerQuery = std::move(handlerQuery);
}

void Application::OpenUrlsWith(std::function<bool(const std::string&)> open) {
  TheApp().open = std::move(open);
}

const std::vector<std::string>& Application::OpenedUrls() {
  return TheApp().openedUrls;
}

void Application::Quit() {
  Debug::Log("application: quit requested");
  // Only sets the flag that quitRequested() reports; the next Start clears it.
  TheApp().quitRequested = true;
}

bool Application::quitRequested() {
  return TheApp().quitRequested;
}

void Application::Start(const std::filesystem::path& contentDir,
                        const std::filesystem::path& dataDir) {
  App app;
  json defaults = {{"identifier", app.identifier}, {"platform", "Android"}};
  json settings =
      sdk::LoadLayeredSettings(sdk::kAppSettingsFile, contentDir, dataDir, defaults, Check);
  app.identifier = settings["identifier"];
  // Turns the platform's name back into its enum value, through the same table Check accepts names
  // from.
  for (const auto& [platform, name] : kPlatforms)
    if (settings["platform"] == name) app.platform = platform;
  // Replaces everything, not just the settings: the recorded addresses, the quit flag and both
  // kinds of opener are cleared, so openers have to be installed after Start.
  TheApp() = std::move(app);
}

}  // namespace sw
