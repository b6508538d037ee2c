/*
 * Sets the showroom up from the hand-over and keeps the screen in step with `id`, the car shown.
 * The start slides the platform to that car, fills in its name and bars and sets the colour. An
 * arrow press changes `id`, slides the platform by one spacing and lets ChangeUi redo the buttons,
 * name, bars and colours, while `isMoving` turns further presses away until the slide completes.
 * The offer's set-up comes last, because ChangeUi hides the very buttons it chooses between.
 */
#include "game/ui/garage_scene.h"

#include <string>

#include "game/analytics/firebase_log_sender.h"
#include "game/core/car_complete.h"
#include "game/level/color_manager.h"
#include "game/level/level_context.h"
#include "game/progress/play_values.h"
#include "game/progress/progress.h"
#include "game/ui/menu_state.h"
#include "platform/engine/engine.h"
#include "platform/engine/time.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"

namespace stackway {
namespace {

constexpr float kCarSpacing = 15;    // between neighbouring cars on the platform
constexpr float kTurnSpeed = 60;     // degrees per second of the car shown
constexpr float kFullBar = 125;      // width of a full bar
constexpr float kStartSlide = 0.1f;  // seconds
constexpr float kStepSlide = 0.6f;
constexpr float kTurnBack = 0.2f;

void Show(const sw::Ref<sw::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void SetText(const sw::Ref<sw::Text>& label, std::string value) {
  if (label) label->text(std::move(value));
}

const CarComplete::CarEditComplete& Entry(int id) {
  return ConfigAsset<CarComplete>().GetCarEdits(id);
}

// Sets the bar's width (its height stays) and tints its image by how full it is.
void SetBar(const sw::Ref<sw::RectTransform>& bar, float width) {
  if (!bar) return;
  bar->sizeDelta({width, bar->sizeDelta().y});
  auto* image = bar->GetComponent<sw::Image>();
  if (ColorManager* colors = sw::SceneService<LevelContext>().colors.get(); image && colors)
    image->color(colors->GetColor(width / kFullBar));
}

}  // namespace

void GarageScene::OnCreate() {
  menu = &MenuState::Current();
}

void GarageScene::OnStart() {
  // The turn in OnFrame runs on scaled time, so a scale still at 0 from a panel would freeze it.
  sw::Time::timeScale(1);
  const GarageHandOver& handOver = menu->garage;
  id = handOver.buyCar ? handOver.idBuy : PlayValues::Car(CarCount());
  isMoving = false;
  if (sw::Transform* car = ShownCar()) firstRotation = car->eulerAngles();
  UpdateCoinText();
  GoCarOnStart();
  SetText(carNameText, Entry(id).carName);
  SetProperties();
  const auto& selected = Entry(PlayValues::Car(CarCount()));
  // A fixed-colour car is painted without saving, so the player's own stored colour survives it.
  if (selected.onlyOneColor)
    ChangeColor(static_cast<int>(selected.gameColor), false);
  else
    ChangeColor(PlayValues::Color(), true);
  SolveOnlyColors();
  selectedOldColor = PlayValues::Color();
  FirebaseLogSender::LogSend("Garage");
  if (handOver.buyCar) {
    ChangeUi();
    UnlockBuyCAr();
  }
  moneyNotEnough = GetComponent<sw::AudioSource>();
}

void GarageScene::OnFrame() {
  if (sw::Transform* car = ShownCar())
    car->Rotate(sw::Vector3::up() * kTurnSpeed * sw::Time::deltaTime());
}

void GarageScene::UpdateCoinText() {
  SetText(yourCoinText, std::to_string(Progress::CoinCount()));
}

void GarageScene::GoCarOnStart() {
  if (carPlatform) {
    // Relative to where the platform stands, so this fits only a platform still at car 0: from x =
    // 0, car 3 takes it to -45.
    float x = carPlatform->position().x - kCarSpacing * static_cast<float>(id);
    sw::Tween::MoveX(*carPlatform, x, kStartSlide);
  }
  LeftRightButton();
}

void GarageScene::LeftRightButton() {
  Show(leftObject, true);
  Show(rightObject, true);
  if (id == 0)
    Show(leftObject, false);
  else if (id == CarCount() - 1)
    Show(rightObject, false);
}

void GarageScene::NextCar(bool left) {
  if (isMoving) return;
  // The step is the platform's direction, opposite to that of `id`: left from car 2 gives car 1
  // and moves the platform by +15.
  int step = left ? 1 : -1;
  int next = id - step;
  if (next < 0 || next >= CarCount()) return;
  // Needs the old `id` and the old `firstRotation`, both replaced just below.
  BackFirstRotation();
  id = next;
  if (sw::Transform* car = ShownCar()) firstRotation = car->eulerAngles();
  LeftRightButton();
  if (carPlatform) {
    float x = carPlatform->position().x + kCarSpacing * static_cast<float>(step);
    sw::Tween::MoveX(*carPlatform, x, kStepSlide).OnComplete([this] { isMoving = false; });
  }
  isMoving = true;
  ChangeUi();
}

void GarageScene::BackFirstRotation() {
  sw::Transform* car = ShownCar();
  // A zero rotation counts as none recorded, and the car then stays as it is.
  if (car && firstRotation != sw::Vector3::zero())
    sw::Tween::Rotate(*car, firstRotation, kTurnBack);
}

void GarageScene::ChangeUi() {
  for (auto* ui : {&selectUi, &buyUi, &rewardedUi, &isSelectedUi, &playUi})
    Show(*ui, false);
  const auto& car = Entry(id);
  // The order decides: selected comes before owned, and owned before the ways to get a car, so a
  // rewarded car once opened offers select and not the ad.
  if (id == Progress::SelectedCar()) {
    Show(playUi, true);
  } else if (car.isOpened || Progress::isOpenedCar(id)) {
    Show(selectUi, true);
  } else if (car.isRewarded) {
    Show(rewardedUi, true);
  } else {
    Show(buyUi, true);
    SetText(coinText, std::to_string(car.price));
  }
  SetText(carNameText, car.carName);
  SetProperties();
  SolveOnlyColors();
}

// Maps each value linearly from its limits to a width of 0 to 125. Speed 525 between 300 and 750
// gives 125 / 450 * 225 = 62.5; an acceleration time of 0.2 s gives the full 125 and 3 s gives 0.
// Nothing clamps the result, so the limits must enclose the catalogue's values.
void GarageScene::SetProperties() {
  const auto& car = Entry(id);
  // A shorter acceleration time and a smaller loss per brick make longer bars.
  SetBar(speedBar, kFullBar / (maxSpeed - minSpeed) * (car.speed - minSpeed));
  SetBar(accelerationBar, kFullBar - kFullBar / (maxAcceleration - minAcceleration) *
                                         (car.accelerationTime - minAcceleration));
  SetBar(loadBar, kFullBar - kFullBar / (maxLoad - minLoad) * (car.load - minLoad));
}

sw::Transform* GarageScene::ShownCar() const {
  // Without a platform, or a child for `id`, callers get null and skip the turning.
  if (!carPlatform || id < 0 || id >= carPlatform->childCount()) return nullptr;
  return carPlatform->GetChild(id);
}

int GarageScene::CarCount() const {
  return static_cast<int>(ConfigAsset<CarComplete>().carEdits.size());
}

}  // namespace stackway
