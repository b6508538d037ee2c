// The name label over a car in a level, on a world-space canvas that belongs to the car. The
// player's car shows the player's name; each rival takes a name out of the level's name pool, so
// no two rivals share one. Every frame the label turns to one fixed orientation, whatever the
// car's heading. The plate behind the name shows only while there is a name to read on it.
//
// The scene's tags are laid out together once a frame (name_tag_layout.h): a tag that would lie
// over another or run off the screen moves, in the camera's plane, to where it can be read; a
// tag wholly off the screen stays with its car.
#pragma once

#include <string_view>
#include <vector>

#include "game/ui/name_tag_layout.h"

#include "platform/engine/behaviour.h"
#include "platform/engine/transform.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace stackway {

struct UiContext;

class NameText final : public sw::Behaviour {
 public:
  void OnStart() override;
  void OnFrame() override;

  // The name the label shows ("" before its start).
  [[nodiscard]] std::string_view Name() const {
    return text ? std::string_view(text->text()) : std::string_view();
  }

 private:
  sw::Ref<sw::Text> text;         // the label on this object
  sw::Ref<sw::Image> plate;       // the backing on the label's canvas
  sw::Ref<sw::Transform> label_;  // the label's canvas, which the layout moves
  sw::Vector3 home_;              // the canvas's own place over the car
  UiContext* ui_ = nullptr;       // the scene's, taken at the start

  // Lays out every tag of the scene (see above).
  static void LayOutTags(UiContext& ui);
};

// The scene's tags, and what laying them out keeps from frame to frame (so a frame allocates
// nothing); in the scene's UiContext.
struct SceneNameTags {
  std::vector<sw::Ref<NameText>> tags;  // in the order they started
  int laidOutFrame = -1;                // the frame they were last laid out in
  std::vector<TagBox> boxes;            // of the tags shown, on the screen
  std::vector<sw::Transform*> labels;   // their canvases, as boxes
  std::vector<sw::Vector2> worldPerPixel;
  NameTagLayout layout;
};

}  // namespace stackway
