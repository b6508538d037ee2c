// The heads-up display of a level: the level number, how many bricks the player's car carries
// (beside a brick in the car's colour), and one progress bar per car (the player's first, then
// the rivals) filled by the platforms it has crossed, in the car's colour, and marked with whose
// it is: "YOU" or the rival's name. Rows beyond the cars of the level stay hidden.
#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace stackway {

class BaseCar;
struct CarsContext;
class LevelContext;

class LevelHud final : public sw::Behaviour {
 public:
  sw::Ref<sw::Text> levelText;
  sw::Ref<sw::Text> stackText;
  // One row per car: the row (shown or hidden) and the fill, an image hung from the row's left
  // edge whose width is the share of the way done.
  std::vector<sw::Ref<sw::GameObject>> rows;
  std::vector<sw::Ref<sw::Image>> fills;
  std::vector<sw::Ref<sw::Text>> labels;  // beside each row: whose bar it is
  sw::Ref<sw::Image> stackIcon;           // the brick beside the stack count
  float barWidth = 420;                   // canvas units of a full bar

  void OnStart() override;
  void OnFrame() override;

  // The share of the level's platforms `car` has reached, 0 to 1.
  [[nodiscard]] float Progress(const BaseCar& car) const;
  // The mark of `car`'s bar: "YOU" for the player's car, else the name over the car.
  [[nodiscard]] std::string_view Whose(const BaseCar& car) const;

  template <class Info>
  static void Describe(Info& t) {
    t.Field("levelText", &LevelHud::levelText);
    t.Field("stackText", &LevelHud::stackText);
    t.Field("rows", &LevelHud::rows);
    t.Field("fills", &LevelHud::fills);
    t.Field("labels", &LevelHud::labels);
    t.Field("stackIcon", &LevelHud::stackIcon);
    t.Field("barWidth", &LevelHud::barWidth);
  }

 private:
  // The player's car, then the rivals, into cars_ (kept from frame to frame).
  void CollectCars();

  std::vector<const BaseCar*> cars_;
  // The scene's, taken at the start.
  const LevelContext* level_ = nullptr;
  const CarsContext* carsContext_ = nullptr;
};

}  // namespace stackway
