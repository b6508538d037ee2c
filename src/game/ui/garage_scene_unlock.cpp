// Taking a car in the garage: selecting an owned one, buying one with coins, earning one with a
// rewarded ad, the unlock presentation, the offer mode's set-up and the way back to the menu,
// and the showroom layout command.
#include "game/core/car_complete.h"
#include "game/feedback/feedback_state.h"
#include "game/feedback/main_menu_musics.h"
#include "game/progress/progress.h"
#include "game/ui/garage_scene.h"
#include "game/ui/inert_model.h"
#include "game/ui/menu_state.h"
#include "platform/engine/scene_manager.h"
#include "platform/math/quaternion.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"

namespace stackway {
namespace {

constexpr float kBadgeFade = 0.5f;   // seconds in, and as long back out
constexpr float kButtonFade = 0.2f;  // seconds
constexpr float kModelSpacing = 15;  // between neighbouring models on the platform
const sw::Vector3 kModelTurn{15.34f, 175, 0};
constexpr float kModelScale = 2;

void Show(const sw::Ref<sw::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// The first image on the object or under it, hidden ones included.
sw::Image* FirstImage(const sw::Ref<sw::GameObject>& object) {
  return object ? object->GetComponentInChildren<sw::Image>(true) : nullptr;
}

}  // namespace

void GarageScene::SelectThisCar() {
  Progress::SelectedCar(id);
  Show(rewardedUi, false);
  Show(buyUi, false);
  ChangeUi();
}

void GarageScene::BuyThisCar() {
  int price = ConfigAsset<CarComplete>().GetCarEdits(id).price;
  if (Progress::CoinCount() < price) {
    if (notEnough) notEnough->Play();
    if (moneyNotEnough) moneyNotEnough->Play();
    return;
  }
  Progress::CoinCount(Progress::CoinCount() - price);
  Progress::OpenCar(id);
  OpenCar();
  UpdateCoinText();
}

void GarageScene::EarnCar() {
  Progress::OpenCar(id);
  OpenCar();
}

void GarageScene::OpenCar() {
  if (menu->garage.buyCar) Progress::SelectedCar(id);
  Show(buyUi, false);
  Show(rewardedUi, false);
  Show(isSelectedUi, true);
  const sw::Color clearGreen{0, 1, 0, 0};
  sw::Image* badge = FirstImage(isSelectedUi);
  if (badge) badge->color(clearGreen);
  if (sw::Image* button = FirstImage(buyUi)) button->color(clearGreen);
  // Badge in and back out, then the buy button's image in, then the car is selected.
  if (badge)
    sw::Tween::Fade(*badge, 1, kBadgeFade).SetLoops(2, sw::LoopType::Yoyo).OnComplete([this] {
      FadeInBuyButton();
    });
  else
    FadeInBuyButton();
  if (menu->garage.buyCar) BackToGarageMain();
}

void GarageScene::FadeInBuyButton() {
  // A missing image skips its fade rather than leaving the car unselected.
  if (sw::Image* button = FirstImage(buyUi))
    sw::Tween::Fade(*button, 1, kButtonFade).OnComplete([this] { SelectThisCar(); });
  else
    SelectThisCar();
}

void GarageScene::UnlockBuyCAr() {
  Show(leftObject, false);
  Show(rightObject, false);
  Show(skipUi, true);
  Show(homeUi, false);
  if (unlockText) unlockText->gameObject().SetActive(true);
  if (MainMenuMusics* musics = FeedbackState::Current().menuMusics.get();
      musics && musics->buyNewCar)
    musics->buyNewCar->Play();
  if (menu->garage.rewardedOffer) {
    Show(rewardedUi, true);
    Show(buyUi, false);
  } else {
    Show(rewardedUi, false);
    Show(buyUi, true);
    if (unlockText) unlockText->text("NEW CAR");
    if (coinText) coinText->text(std::to_string(ConfigAsset<CarComplete>().GetCarEdits(id).price));
  }
}

void GarageScene::BackToGarageMain() {
  menu->playLabel = {menu->garage.win ? "NEXT" : "RETRY", true};
  sw::SceneManager::LoadScene("MainMenu");
}

void GarageScene::AddCars() {
  if (!carPlatform) return;
  // Detached first, so that the platform's children are the new models at once.
  while (carPlatform->childCount() > 0) {
    sw::Transform* old = carPlatform->GetChild(carPlatform->childCount() - 1);
    old->SetParent(nullptr);
    sw::Destroy(&old->gameObject());
  }
  const auto& cars = ConfigAsset<CarComplete>().carEdits;
  for (size_t i = 0; i < cars.size(); ++i) {
    // Entry 0's model stands in for a car without one, so that child i stays car i.
    const sw::GameObject* original = ConfigAsset<CarComplete>().GetCar(static_cast<int>(i));
    sw::GameObject* model = original ? sw::Instantiate(*original, carPlatform.get())
                                     : sw::GameObject::Create(cars[i].carName);
    if (!original) model->transform().SetParent(carPlatform.get(), false);
    MakeInertModel(*model);
    sw::Transform& t = model->transform();
    t.localRotation(sw::Quaternion::Euler(kModelTurn));
    t.localScale(sw::Vector3::one() * kModelScale);
    t.localPosition(startPos + sw::Vector3{kModelSpacing * static_cast<float>(i), 0, 0});
  }
}

}  // namespace stackway
