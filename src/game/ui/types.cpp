/*
 * Pairs each small interface component with the string name the engine knows it by. The compiler
 * does not tie the two together: renaming a class leaves its registered name as it was, and a
 * mistyped string still builds.
 */
#include "game/ui/types.h"

#include "game/ui/application_events.h"
#include "game/ui/banner_area.h"
#include "game/ui/banner_inset.h"
#include "game/ui/click_effect.h"
#include "game/ui/close.h"
#include "game/ui/coin_flight.h"
#include "game/ui/escape.h"
#include "game/ui/joystick_gate.h"
#include "game/ui/level_button.h"
#include "game/ui/level_hud.h"
#include "game/ui/locked_level_note.h"
#include "game/ui/menu_skip_offer.h"
#include "game/ui/name_text.h"
#include "game/ui/play_button.h"
#include "game/ui/rate.h"
#include "game/ui/settings_menu.h"
#include "game/ui/skip_level_button.h"
#include "game/ui/text_money.h"
#include "platform/engine/codecs.h"
#include "platform/engine/reflection.h"

namespace stackway {

void RegisterUiTypes() {
  sw::RegisterComponent<ApplicationEvents>("ApplicationEvents");
  // PlayButton and TextMoney describe no fields; they look up their own label when they start.
  sw::RegisterComponent<PlayButton>("PlayButton");
  sw::RegisterComponent<LevelButton>("LevelButton");
  sw::RegisterComponent<TextMoney>("TextMoney");
  sw::RegisterComponent<NameText>("NameText");
  sw::RegisterComponent<SettingsMenu>("SettingsMenu");
  sw::RegisterComponent<Escape>("Escape");
  sw::RegisterComponent<Close>("Close");
  sw::RegisterComponent<ClickEffect>("ClickEffect");
  sw::RegisterComponent<BannerArea>("BannerArea");
  sw::RegisterComponent<BannerInset>("BannerInset");
  // Its Describe registers RateApp as "Rate_App", so the registered name differs from the C++ one.
  sw::RegisterComponent<Rate>("Rate");
  sw::RegisterComponent<JoystickGate>("JoystickGate");
  sw::RegisterComponent<LevelHud>("LevelHud");
  sw::RegisterComponent<LockedLevelNote>("LockedLevelNote");
  sw::RegisterComponent<MenuSkipOffer>("MenuSkipOffer");
  sw::RegisterComponent<CoinFlight>("CoinFlight");
  // Its flow must carry a LevelComplete, which RegisterPanelTypes registers, so the skip needs
  // both functions to have run.
  sw::RegisterComponent<SkipLevelButton>("SkipLevelButton");
}

}  // namespace stackway
