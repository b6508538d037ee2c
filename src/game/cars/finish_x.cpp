#include "game/cars/finish_x.h"

#include "platform/engine/game_object.h"
#include "platform/tween/tween.h"

namespace stackway {

sw::Transform* FinishX::Signs() const {
  const sw::Transform& t = transform();
  return t.childCount() > 0 ? t.GetChild(0) : nullptr;
}

void FinishX::OnCreate() {
  sw::Transform* signs = Signs();
  if (!signs) return;
  for (int i = 0; i < signs->childCount(); ++i)
    restScales_.push_back(signs->GetChild(i)->localScale());
  signs->gameObject().SetActive(false);
}

void FinishX::PunchIn(float seconds) {
  sw::Transform* signs = Signs();
  if (!signs || signs->gameObject().activeSelf()) return;
  signs->gameObject().SetActive(true);
  for (int i = 0; i < signs->childCount() && i < static_cast<int>(restScales_.size()); ++i) {
    sw::Transform& sign = *signs->GetChild(i);
    sign.localScale(restScales_[i] * kPunchStart);
    sw::Tween::Scale(sign, restScales_[i], seconds).SetEase(sw::Ease::OutBack);
  }
}

}  // namespace stackway
