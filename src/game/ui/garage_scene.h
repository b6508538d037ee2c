// The controller of the "Garage" scene, the car showroom. Every catalogue car stands on one
// platform (child i is car i, 15 units apart along x); the arrows slide the platform to bring the
// previous or next car to the front, which turns slowly while it is shown. For the car shown the
// screen gives its name, three bars (speed, acceleration, carrying strength), the colour buttons
// and exactly one of play (it is the selected car), select (owned), watch an ad (a rewarded car)
// or buy (with its price).
//
// Two modes, chosen by the GarageHandOver (in MenuState) the level-end flow and the main menu write
// before loading the scene: browse (`buyCar` false) opens on the selected car; offer (`buyCar`
// true) opens on car `idBuy` with the arrows hidden, for coins or, when `rewardedOffer`, for a
// rewarded ad, and taking the car selects it and returns to the main menu at once.
#pragma once

#include <cstddef>
#include <map>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/math/vector3.h"
#include "platform/render/animation.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace stackway {

class MenuState;

class GarageScene final : public sw::Behaviour {
 public:
  sw::Ref<sw::Transform> carPlatform;
  sw::Vector3 startPos;  // local position of the first model (AddCars)
  sw::Ref<sw::GameObject> leftObject;
  sw::Ref<sw::GameObject> rightObject;
  sw::Ref<sw::GameObject> selectUi;
  sw::Ref<sw::GameObject> buyUi;
  sw::Ref<sw::GameObject> rewardedUi;
  sw::Ref<sw::GameObject> playUi;
  sw::Ref<sw::GameObject> isSelectedUi;  // the badge faded in when a car is unlocked
  sw::Ref<sw::GameObject> skipUi;
  sw::Ref<sw::GameObject> homeUi;
  sw::Ref<sw::Text> unlockText;  // caption of offer mode
  sw::Ref<sw::Text> coinText;    // price on the buy button
  sw::Ref<sw::Text> yourCoinText;
  sw::Ref<sw::Text> carNameText;
  sw::Ref<sw::Animation> notEnough;  // played when the player cannot pay
  sw::Ref<sw::RectTransform> speedBar;
  sw::Ref<sw::RectTransform> accelerationBar;
  sw::Ref<sw::RectTransform> loadBar;
  sw::Ref<sw::RectTransform> pointerColor;            // marker on the chosen colour button
  std::vector<sw::Ref<sw::GameObject>> colorButtons;  // indexed by GameColors

  // Takes the menus' state, which holds the hand-over, before anything runs.
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  // Arrow buttons: left steps to the previous car, right to the next.
  void NextCar(bool left);
  // Colour button `id` (a GameColors value): paints the car and stores the choice.
  void ChangeColor(int id);
  // Paints the car in colour `id`; stores it only when `saveProgress`.
  void ChangeColor(int id, bool saveProgress);
  void SelectThisCar();
  void BuyThisCar();
  // The reward of a rewarded ad: the shown car is unlocked without payment.
  void EarnCar();
  // The unlock presentation.
  void OpenCar();
  void BackToGarageMain();
  // Lays the showroom out anew: one clone of each catalogue car on the platform.
  void AddCars();

  // The car shown: its catalogue position, which is its carId.
  int id = 0;

  template <class Info>
  static void Describe(Info& t) {
    t.Field("carPlatform", &GarageScene::carPlatform);
    t.Field("startPos", &GarageScene::startPos);
    t.Field("leftObject", &GarageScene::leftObject);
    t.Field("rightObject", &GarageScene::rightObject);
    t.Field("selectUi", &GarageScene::selectUi);
    t.Field("buyUi", &GarageScene::buyUi);
    t.Field("rewardedUi", &GarageScene::rewardedUi);
    t.Field("playUi", &GarageScene::playUi);
    t.Field("isSelectedUi", &GarageScene::isSelectedUi);
    t.Field("skipui", &GarageScene::skipUi);
    t.Field("homeUi", &GarageScene::homeUi);
    t.Field("unlockText", &GarageScene::unlockText);
    t.Field("coinText", &GarageScene::coinText);
    t.Field("yourCoinText", &GarageScene::yourCoinText);
    t.Field("carNameText", &GarageScene::carNameText);
    t.Field("notEnough", &GarageScene::notEnough);
    t.Field("speedBar", &GarageScene::speedBar);
    t.Field("accelarationBar", &GarageScene::accelerationBar);
    t.Field("loadBar", &GarageScene::loadBar);
    t.Field("pointerColor", &GarageScene::pointerColor);
    t.Field("colorButtons", &GarageScene::colorButtons);
    t.Method("NextCar", &GarageScene::NextCar);
    t.Method("ChangeColor", static_cast<void (GarageScene::*)(int)>(&GarageScene::ChangeColor));
    t.Method("SelectThisCar", &GarageScene::SelectThisCar);
    t.Method("BuyThisCar", &GarageScene::BuyThisCar);
    t.Method("EarnCar", &GarageScene::EarnCar);
    t.Method("GoMainofGarage", &GarageScene::BackToGarageMain);
    t.Method("AddCars", &GarageScene::AddCars);
  }

 private:
  void UpdateCoinText();
  // The three bars of the car shown.
  void SetProperties();
  // Slides car `id` to the front.
  void GoCarOnStart();
  // Turns the car that is leaving the front back to how it stood when it arrived.
  void BackFirstRotation();
  // Shows the one button that fits the car shown, with its name, bars and colours.
  void ChangeUi();
  // Colour buttons for the car shown: only its own for a fixed-colour car, all others.
  void SolveOnlyColors();
  // Puts the shown colour buttons in the middle of the row (a lone one in its centre).
  void CentreColorButtons();
  [[nodiscard]] sw::RectTransform* ColorButtonRect(size_t color) const;
  void LeftRightButton();
  // The unlock presentation's last fade; it selects the car when done.
  void FadeInBuyButton();
  // Offer mode: arrows hidden, skip shown, the offer for coins or for a rewarded ad.
  void UnlockBuyCAr();

  // Puts the colour marker on button `color`, sliding when a button press asked for it.
  void MovePointer(int color, bool slide);
  sw::Transform* ShownCar() const;
  int CarCount() const;

  MenuState* menu = nullptr;  // the engine's
  bool isMoving = false;      // a step between cars is running
  sw::Vector3 firstRotation;
  int selectedOldColor = 0;                  // the colour last chosen in the garage
  std::map<size_t, sw::Vector3> colorHomes;  // by colour: each button's place with all shown
  sw::Ref<sw::AudioSource> moneyNotEnough;
  float minSpeed = 300, maxSpeed = 750;
  float minAcceleration = 0.2f, maxAcceleration = 3;  // acceleration time, seconds
  float minLoad = 0, maxLoad = 15;
};

}  // namespace stackway
