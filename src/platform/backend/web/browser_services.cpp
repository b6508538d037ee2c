#include "platform/backend/web/browser_services.h"

#include <emscripten.h>

#include <array>
#include <string>
#include <string_view>

#include "platform/sdk/analytics.h"
#include "platform/sdk/application.h"
#include "platform/sdk/vibration.h"

namespace sw {
namespace {

constexpr const char* kAnalyticsKey = "stackway:analytics";
constexpr int kKeptAnalyticsLines = 1000;

// clang-format off
// Browsers take a vibration only from a page the player has touched (else they refuse it with
// a console warning each time): before that, and on a phone without a vibrator, none is asked.
EM_JS(void, sw_vibrate, (int milliseconds), {
  const touched = !navigator.userActivation || navigator.userActivation.hasBeenActive;
  if (navigator.vibrate && touched) navigator.vibrate(milliseconds);
});

// 1 when the browser opened a window; 0 when it refused (a blocked pop-up).
EM_JS(int, sw_open_window, (const char* url), {
  const opened = window.open(UTF8ToString(url), '_blank');
  if (!opened) return 0;
  opened.opener = null;  // the store's page gets no hold on the game's
  return 1;
});

EM_JS(int, sw_keep_analytics_line, (const char* line, const char* key, int kept, char* reason,
                                    int reasonSize), {
  const text = UTF8ToString(line);
  console.log('analytics: ' + text);
  try {
    const name = UTF8ToString(key);
    const lines = (localStorage.getItem(name) || "").split('\n').filter((l) => l.length > 0);
    lines.push(text);
    localStorage.setItem(name, lines.slice(-kept).join('\n'));
    return 1;
  } catch (e) {
    stringToUTF8("the browser's storage refused it (" + e.name + ": " + e.message + ")", reason,
                 reasonSize);
    return 0;
  }
});
// clang-format on

// A phone's browser knows no store scheme: the store address becomes the store's own page for
// the app, which a phone with the store app hands on to it and any other browser shows.
std::string BrowserAddress(const std::string& url) {
  constexpr std::string_view kStore = "market://details?";
  if (url.rfind(kStore, 0) != 0) return url;
  return "https://play.google.com/store/apps/details?" + url.substr(kStore.size());
}

}  // namespace

void UseBrowserServices() {
  Vibration::UseDevice([](int milliseconds) { sw_vibrate(milliseconds); });
  Application::OpenUrlsWith(
      [](const std::string& url) { return sw_open_window(BrowserAddress(url).c_str()) != 0; });
  analytics::KeepLinesIn([](const std::string& line, std::string& reason) {
    std::array<char, 256> text{};
    if (sw_keep_analytics_line(line.c_str(), kAnalyticsKey, kKeptAnalyticsLines, text.data(),
                               text.size()))
      return true;
    reason = text.data();
    return false;
  });
}

}  // namespace sw
