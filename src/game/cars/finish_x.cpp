/*
 * Hides the signs at creation and records their scales, then, once armed, tests the unshown ones
 * every frame and reveals those in view. Both vectors are indexed by child position, so the signs'
 * order must not change after OnCreate.
 */
#include "game/cars/finish_x.h"

#include "platform/engine/game_object.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/tween/tween.h"

namespace stackway {

sw::Transform* FinishX::Signs() const {
  const sw::Transform& t = transform();
  return t.childCount() > 0 ? t.GetChild(0) : nullptr;
}

void FinishX::OnCreate() {
  sw::Transform* signs = Signs();
  if (!signs) return;
  for (int i = 0; i < signs->childCount(); ++i) {
    sw::Transform& sign = *signs->GetChild(i);
    restScales_.push_back(sign.localScale());
    sign.gameObject().SetActive(false);
  }
  shown_.assign(restScales_.size(), false);
}

void FinishX::Arm() {
  armed_ = true;
  // OnCreate hid each sign separately, so activating their parent shows none of them yet.
  if (sw::Transform* signs = Signs()) signs->gameObject().SetActive(true);
}

void FinishX::OnFrame() {
  sw::Transform* signs = Signs();
  if (!armed_ || !signs) return;
  // The second bound skips children added after OnCreate, which have no recorded scale.
  for (int i = 0; i < signs->childCount() && i < static_cast<int>(shown_.size()); ++i) {
    sw::Transform& sign = *signs->GetChild(i);
    if (shown_[i] || !InView(sign)) continue;
    // Set before the punch so that later frames do not restart the tween.
    shown_[i] = true;
    PunchIn(sign, restScales_[i]);
  }
}

bool FinishX::InView(const sw::Transform& sign) {
  const sw::Camera* camera = sw::Camera::main();
  if (!camera) return true;
  sw::Vector3 p = camera->WorldToScreenPoint(sign.position());
  // A point behind the camera can still project inside the screen, hence the depth test.
  return p.z > 0 && p.x >= 0 && p.x <= static_cast<float>(sw::Screen::width()) && p.y >= 0 &&
         p.y <= static_cast<float>(sw::Screen::height());
}

void FinishX::PunchIn(sw::Transform& sign, sw::Vector3 rest) {
  sign.gameObject().SetActive(true);
  sign.localScale(rest * kPunchStart);
  sw::Tween::Scale(sign, rest, kPunchSeconds).SetEase(sw::Ease::OutBack);
}

}  // namespace stackway
