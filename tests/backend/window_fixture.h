// A real window under the virtual X display with the interface layer attached, opened once per
// suite, and helpers to read what it drew.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "platform/backend/sdl/desktop_backend.h"
#include "platform/backend/sdl/desktop_ui.h"
#include "platform/backend/sdl/gl_capture.h"
#include "platform/engine/log.h"
#include "platform/ui/rect_transform.h"

namespace sw::test {

class WindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    Debug::SetEcho(false);
    backend = std::make_unique<DesktopBackend>();
    if (Expected<> opened = backend->Open({}); !opened) {
      openError = opened.error().message;
      backend.reset();
      return;
    }
    ui = std::make_unique<DesktopUi>();
    Debug::ClearCapture();
    if (Expected<> attached = ui->Attach(*backend); !attached)
      openError = "interface: " + attached.error().message;
    else if (Debug::CapturedContains("font file missing"))
      openError = "interface: " + Debug::Captured().front();
  }
  static void TearDownTestSuite() {
    ui.reset();
    backend.reset();
  }
  void SetUp() override {
    if (!backend || !openError.empty()) GTEST_SKIP() << "no window: " << openError;
  }

  static RgbaImage ReadBack() {
    int w = 0, h = 0;
    backend->DrawableSize(w, h);
    return ReadBackBuffer(w, h);
  }
  // The pixel at screen position (x, y), origin lower-left, as 0..255 channels.
  static std::array<int, 3> At(const RgbaImage& image, float x, float y) {
    int px = std::clamp(static_cast<int>(x), 0, image.width - 1);
    int py = std::clamp(image.height - 1 - static_cast<int>(y), 0, image.height - 1);
    uint32_t p = image.PixelAt(px, py);
    return {static_cast<int>(p >> 24), static_cast<int>((p >> 16) & 255),
            static_cast<int>((p >> 8) & 255)};
  }
  // Pixels inside `r` (screen pixels) brighter than `level` in every channel.
  static int BrightPixels(const RgbaImage& image, const UiRect& r, int level = 200) {
    int count = 0;
    for (float y = r.y; y < r.y + r.height; ++y)
      for (float x = r.x; x < r.x + r.width; ++x) {
        auto c = At(image, x, y);
        count += c[0] > level && c[1] > level && c[2] > level;
      }
    return count;
  }

  static inline std::unique_ptr<DesktopBackend> backend;
  static inline std::unique_ptr<DesktopUi> ui;
  static inline std::string openError;
};

}  // namespace sw::test
