// The desktop's interface layer, drawn over the scene in the same frame: the canvases (menus,
// panels, name labels above the cars), the floating joystick, then the stand-in ads on top.
// It also types into the focused name field and lets a full-screen ad hold the pointer.
// Attaching it makes the ads wait for the player's close and addresses open in the desktop's
// browser (xdg-open).
#pragma once

#include <memory>
#include <string>

#include "platform/backend/sdl/desktop_backend.h"
#include "platform/engine/expected.h"

namespace sw {

class DesktopUi final : public OverlayPass {
 public:
  DesktopUi();
  DesktopUi(const DesktopUi&) = delete;
  DesktopUi& operator=(const DesktopUi&) = delete;
  ~DesktopUi() override;

  // Builds the GL side in the backend's context and plugs into its frame and its events. A
  // font file that is missing is logged and the rest draws (without a style's fonts, no text).
  // Fails only when the GL program cannot be built.
  Expected<> Attach(DesktopBackend& backend);

  void Draw(int width, int height, float scale) override;
  // Calls the last Draw issued.
  [[nodiscard]] int lastDrawCalls() const;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace sw
