// The shipped screens as a player sees them with the banner up: no control lies under the
// banner on any scene or panel, the on-screen stick goes away while a panel or the finish run has
// the screen, and presses that cannot do what they ask say so.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "game/ads/ads_manager.h"
#include "game/ads/ads_state.h"
#include "game/cars/car.h"
#include "game/cars/cars_context.h"
#include "game/cars/enemy.h"
#include "game/cars/finish_script.h"
#include "game/level/level_context.h"
#include "game/level/level_manager.h"
#include "game/progress/progress.h"
#include "game/ui/coin_flight.h"
#include "game/ui/earned_coins.h"
#include "game/ui/joystick_gate.h"
#include "game/ui/level_hud.h"
#include "game/ui/locked_level_note.h"
#include "game/ui/menu_state.h"
#include "game/ui/name_text.h"
#include "game/ui/panel_manager.h"
#include "game/ui/ui_context.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/time.h"
#include "platform/input/input.h"
#include "platform/input/input_event.h"
#include "platform/sdk/ad_screen.h"
#include "platform/sdk/analytics.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/joystick.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_draw_list.h"
#include "shipped_game_fixture.h"

namespace stackway::test {
namespace {

using sw::UiRect;

float Overlap(const UiRect& a, const UiRect& b) {
  float w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
  float h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
  return w > 0 && h > 0 ? w * h : 0;
}

// Where a banner strip shows on the screen, in screen pixels: its points are reference pixels
// of the 1080 x 1920 screen fitted into the window.
UiRect BannerRect(const sw::sdk::BannerStrip& strip) {
  float sw = static_cast<float>(sw::Screen::width()), sh = static_cast<float>(sw::Screen::height());
  float perPoint = sw::sdk::kReferencePixelsPerPoint * std::min(sw / 1080, sh / 1920);
  float h = std::min(strip.height * perPoint, sh);
  using A = sw::sdk::BannerAnchor;
  bool top = strip.anchor == A::Top || strip.anchor == A::TopLeft || strip.anchor == A::TopRight;
  return {0, top ? sh - h : 0, sw, h};  // the whole width: a control beside it is still cramped
}

class ShippedScreensTest : public ShippedGameTest {
 protected:
  ShippedScreensTest() : ShippedGameTest("stackway-shipped-screens") {}
  void SetUp() override {
    ShippedGameTest::SetUp();
    // The main menu starts the ads, and the banner stays up from then on.
    Load("MainMenu");
    for (int i = 0; i < 600 && sw::sdk::AdScreen::Banners().empty(); ++i)
      engine().Frame();
  }
  void TearDown() override {
    ShippedGameTest::TearDown();
    sw::Debug::SetEcho(true);
  }

  static bool Says(const std::string& text) {
    return sw::BuildUiDrawList().FindLabel(text) != nullptr;
  }
  void RunSeconds(double seconds) { engine().RunFrames(static_cast<int>(seconds * 60)); }
};

void ShowPanel(sw::Ref<sw::GameObject> PanelManager::*panel) {
  PanelManager* panels = sw::SceneService<UiContext>().panels.get();
  ASSERT_NE(panels, nullptr);
  ASSERT_TRUE(panels->*panel);
  (panels->*panel)->SetActive(true);
}

void ShowObject(const char* name) {
  sw::GameObject* found = nullptr;
  for (sw::Canvas* canvas : sw::Canvas::All())
    for (sw::Transform* t : canvas->gameObject().GetComponentsInChildren<sw::Transform>(true))
      if (t->gameObject().name() == name) found = &t->gameObject();
  ASSERT_NE(found, nullptr) << name;
  found->SetActive(true);
}

TEST_F(ShippedScreensTest, NoControlOnAnyScreenLiesUnderTheBanner) {
  struct Case {
    const char* scene;
    const char* what;
    std::function<void()> before;  // runs before the scene loads
    std::function<void()> after;   // opens the panel or state looked at
  };
  auto none = [] {};
  auto offer = [](bool forAd) {
    return [forAd] {
      MenuState::Current().garage.buyCar = true;
      MenuState::Current().garage.idBuy = 1;
      MenuState::Current().garage.rewardedOffer = forAd;
    };
  };
  const Case cases[] = {
      {"MainMenu", "menu", none, none},
      {"MainMenu", "settings panel", none, [] { ShowObject("SettingsPanel"); }},
      {"Levels", "level list", none, none},
      {"Garage", "browse", none, none},
      {"Garage", "offer for coins", offer(false), none},
      {"Garage", "offer for an ad", offer(true), none},
      {"Garage", "select button", none, [] { ShowObject("Select"); }},
      {"Garage", "free car panel", none, [] { ShowObject("FreeCarPanel"); }},
      {"0", "first level", none, none},
      {"23", "last level", none, none},
      {"0", "pause", none, [] { ShowPanel(&PanelManager::pauseDialogPanel); }},
      {"0", "bridge complete", none, [] { ShowPanel(&PanelManager::BridgeCompletedPanel); }},
      {"0", "level complete", none, [] { ShowPanel(&PanelManager::levelCompletePanel); }},
      {"0", "level lost", none, [] { ShowPanel(&PanelManager::levelLostPanel); }},
      {"0", "rating prompt", none, [] { ShowPanel(&PanelManager::RateUsPanel); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + ": " + c.what);
    c.before();
    Load(c.scene);
    c.after();
    engine().RunFrames(2);
    std::vector<sw::sdk::BannerStrip> banners = sw::sdk::AdScreen::Banners();
    ASSERT_FALSE(banners.empty()) << "the banner went away";
    int looked = 0;
    for (sw::Canvas* canvas : sw::Canvas::All()) {
      if (canvas->renderMode != sw::RenderMode::ScreenSpaceOverlay) continue;
      for (sw::Selectable* s : canvas->gameObject().GetComponentsInChildren<sw::Selectable>()) {
        const auto* rect = s->GetComponent<sw::RectTransform>();
        if (!rect || !s->enabled()) continue;
        ++looked;
        UiRect r = rect->screenRect();
        for (const auto& strip : banners)
          EXPECT_EQ(Overlap(r, BannerRect(strip)), 0)
              << s->gameObject().name() << " at y " << r.y << ".." << r.y + r.height
              << " is under the banner (up to y " << BannerRect(strip).height << ")";
      }
    }
    EXPECT_GT(looked, 0) << "no control on the screen";
  }
}

// A finger held in the open road shows the stick; each of these takes it away, and once the cause
// is gone a fresh press brings it back.
// A touch on the banner is the banner's: the stick comes out only above it.
TEST_F(ShippedScreensTest, TheStickDoesNotComeOutOnTheBanner) {
  Load("0");
  ASSERT_FALSE(sw::sdk::AdScreen::Banners().empty()) << "the banner is up in the level";
  engine().RunFrames(2);  // the stick's area has made room for it
  UiRect banner = BannerRect(sw::sdk::AdScreen::Banners().front());
  const sw::Vector2 road{sw::Screen::width() * 0.5f, sw::Screen::height() * 0.35f};
  const float x = road.x;
  struct Case {
    const char* where;
    float y;
    bool stick;
  };
  const Case cases[] = {
      {"the banner's middle", banner.y + banner.height / 2, false},
      {"just inside the banner", banner.y + banner.height - 2, false},
      {"just above it", banner.y + banner.height + 2, true},
      {"the road", road.y, true},
  };
  // The first press of the first level only puts its hint away.
  sw::Input::script().Tap(sw::Time::frameCount() + 1, road);
  engine().RunFrames(3);
  int finger = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    ++finger;
    sw::Input::script().At(sw::Time::frameCount() + 1,
                           sw::TouchEvent{sw::TouchEvent::Kind::Down, finger, {x, c.y}});
    engine().RunFrames(2);
    sw::Joystick* stick = sw::Joystick::instance();
    ASSERT_NE(stick, nullptr);
    EXPECT_EQ(stick->visible(), c.stick);
    sw::Input::script().At(sw::Time::frameCount() + 1,
                           sw::TouchEvent{sw::TouchEvent::Kind::Up, finger, {x, c.y}});
    engine().RunFrames(2);
  }
}

TEST_F(ShippedScreensTest, TheStickGoesAwayWhilePlayHasNoUseForIt) {
  struct Case {
    const char* what;
    std::function<void()> apply, undo;
  };
  auto panel = [](sw::Ref<sw::GameObject> PanelManager::*p) {
    return Case{"", [p] { ShowPanel(p); },
                [p] { (sw::SceneService<UiContext>().panels.get()->*p)->SetActive(false); }};
  };
  std::vector<Case> cases;
  for (auto [name, p] : {std::pair{"pause", &PanelManager::pauseDialogPanel},
                         {"bridge complete", &PanelManager::BridgeCompletedPanel},
                         {"level lost", &PanelManager::levelLostPanel},
                         {"level complete", &PanelManager::levelCompletePanel},
                         {"rating prompt", &PanelManager::RateUsPanel}}) {
    Case c = panel(p);
    c.what = name;
    cases.push_back(c);
  }
  const sw::Vector2 road{sw::Screen::width() * 0.5f, sw::Screen::height() * 0.35f};
  int finger = 0;
  auto press = [&] {
    ++finger;
    sw::Input::script().At(sw::Time::frameCount() + 1,
                           sw::TouchEvent{sw::TouchEvent::Kind::Down, finger, road});
    engine().RunFrames(3);
  };
  auto lift = [&] {
    sw::Input::script().At(sw::Time::frameCount() + 1,
                           sw::TouchEvent{sw::TouchEvent::Kind::Up, finger, road});
    engine().RunFrames(2);
  };
  auto shown = [] {
    sw::Joystick* stick = sw::Joystick::instance();
    return stick && stick->visible();
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Load("0");
    press();
    press();  // the first press of the first level only puts its hint away
    ASSERT_TRUE(shown()) << "a held finger shows the stick";
    const auto* gate = sw::Joystick::instance()->GetComponent<JoystickGate>();
    ASSERT_NE(gate, nullptr);
    c.apply();
    engine().RunFrames(2);
    EXPECT_FALSE(shown());
    EXPECT_TRUE(gate->StickUnwanted());
    lift();
    c.undo();
    engine().RunFrames(2);
    press();
    EXPECT_TRUE(shown()) << "play goes on: the stick is back";
    lift();
  }
  // The finish run: from the moment the player's car leaves the last bridge.
  Load("0");
  press();
  press();
  ASSERT_TRUE(shown());
  ASSERT_NE(sw::SceneService<CarsContext>().player.get(), nullptr);
  ASSERT_NE(sw::SceneService<CarsContext>().finish.get(), nullptr);
  sw::SceneService<CarsContext>().finish->SelectCar(*sw::SceneService<CarsContext>().player);
  engine().RunFrames(2);
  EXPECT_FALSE(shown()) << "the finish run";
  lift();
  press();
  EXPECT_FALSE(shown()) << "no stick for the rest of the finish";
}

constexpr const char* kNoStore =
    "THANK YOU!\nNO APP STORE ON THIS DEVICE:\nPLEASE RATE STACKWAY\nFROM YOUR PHONE";

// Headless there is no app to open the store page with, as on a desktop.
TEST_F(ShippedScreensTest, RatingWhereNoStoreAppOpensSaysSoAndTheFlowGoesOn) {
  Tap("Settings");
  Tap("RateUs");
  EXPECT_TRUE(Progress::isRated());
  EXPECT_TRUE(Says(kNoStore)) << "the settings panel";
  RunSeconds(3);
  EXPECT_FALSE(Says(kNoStore)) << "the message goes away";
  EXPECT_TRUE(Says("SOUND")) << "the settings stay open";

  // The prompt over the level-complete panel: once the player has read the message, the level's
  // end goes on (the won level is stored then).
  Load("0");
  ShowPanel(&PanelManager::RateUsPanel);
  engine().Frame();
  Tap("RateNow");
  EXPECT_TRUE(Says(kNoStore)) << "the rating prompt";
  EXPECT_EQ(Progress::LastLevel(), 0) << "the player can read it first";
  RunSeconds(3);
  EXPECT_EQ(Progress::LastLevel(), 1) << "then the level's end goes on";
}

TEST_F(ShippedScreensTest, BeatenCurrentAndLockedLevelsLookDifferent) {
  Progress::LastLevel(3);
  Load("Levels");
  struct Look {
    bool tick, play, lock;
    sw::Color face;
  };
  auto look = [](int k) {
    sw::GameObject* b = sw::GameObject::Find(std::to_string(k));
    EXPECT_NE(b, nullptr) << k;
    auto child = [b](int i) { return b->transform().GetChild(i)->gameObject().activeSelf(); };
    return Look{child(2), child(3), child(1),
                b->GetComponent<sw::Button>()->targetGraphic()->color()};
  };
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    Look l = look(k);
    EXPECT_TRUE(l.tick);
    EXPECT_FALSE(l.play);
    EXPECT_FALSE(l.lock);
    EXPECT_EQ(l.face, look(0).face) << "every beaten level alike";
  }
  Look current = look(3);
  EXPECT_FALSE(current.tick);
  EXPECT_TRUE(current.play);
  EXPECT_FALSE(current.lock);
  EXPECT_NE(current.face, look(0).face);
  Look locked = look(4);
  EXPECT_FALSE(locked.tick);
  EXPECT_FALSE(locked.play);
  EXPECT_TRUE(locked.lock);
}

// A tap on a locked level opens nothing and says which level to win: one line at a time, for a
// while.
TEST_F(ShippedScreensTest, ATapOnALockedLevelSaysWhichLevelOpensIt) {
  Progress::LastLevel(2);
  Load("Levels");
  EXPECT_FALSE(Says(LockedLevelNote::Line(3)));
  struct Case {
    const char* button;
    const char* line;
  };
  for (const Case& c :
       {Case{"3", "WIN LEVEL 3 TO UNLOCK LEVEL 4"}, Case{"7", "WIN LEVEL 7 TO UNLOCK LEVEL 8"},
        Case{"23", "WIN LEVEL 23 TO UNLOCK LEVEL 24"}}) {
    SCOPED_TRACE(c.button);
    // The lock over the button takes the press: a finger on the button's middle.
    sw::GameObject* button = sw::GameObject::Find(c.button);
    ASSERT_NE(button, nullptr);
    sw::Input::script().Tap(sw::Time::frameCount() + 1,
                            button->GetComponent<sw::RectTransform>()->screenRect().center());
    engine().RunFrames(3);
    EXPECT_EQ(sw::SceneManager::activeSceneName(), "Levels") << "a locked level does not open";
    EXPECT_TRUE(Says(c.line));
  }
  EXPECT_FALSE(Says("WIN LEVEL 3 TO UNLOCK LEVEL 4")) << "the last tap's line only";
  RunSeconds(LockedLevelNote::kShownFor + 0.1);
  EXPECT_FALSE(Says("WIN LEVEL 23 TO UNLOCK LEVEL 24")) << "and it goes after a while";
  Tap("2");
  EXPECT_EQ(sw::SceneManager::activeSceneName(), "2") << "an open level still opens";
}

// The heads-up display: the level's number, the player's stack, and a bar for every car of the
// level in its own colour, empty at the start.
TEST_F(ShippedScreensTest, TheLevelShowsItsNumberTheStackAndOneBarPerCar) {
  for (const char* scene : {"0", "23"}) {
    SCOPED_TRACE(scene);
    Load(scene);
    engine().RunFrames(2);
    EXPECT_TRUE(Says("LEVEL " + std::to_string(std::stoi(scene) + 1)));
    LevelHud* hud = nullptr;
    engine().ForEachObject([&](sw::GameObject& o) {
      if (auto* h = o.GetComponent<LevelHud>()) hud = h;
    });
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(sw::SceneService<CarsContext>().player.get(), nullptr);
    EXPECT_EQ(hud->stackText->text(),
              std::to_string(sw::SceneService<CarsContext>().player->GetBricksCount()));
    size_t cars = 1 + sw::SceneService<LevelContext>().level->enemies.size();
    ASSERT_LE(cars, hud->rows.size());
    std::vector<sw::Color> colours;
    for (size_t i = 0; i < hud->rows.size(); ++i) {
      EXPECT_EQ(hud->rows[i]->activeSelf(), i < cars) << "row " << i;
      if (i >= cars) continue;
      float dot = hud->rows[i]->GetComponent<sw::RectTransform>()->screenRect().height;
      EXPECT_NEAR(hud->fills[i]->rectTransform()->screenRect().width, dot, 0.5)
          << "nothing crossed yet: the colour's dot";
      sw::Color c = hud->fills[i]->color();
      EXPECT_EQ(std::count(colours.begin(), colours.end(), c), 0) << "row " << i;
      colours.push_back(c);
      ASSERT_LT(i, hud->labels.size());
      const sw::Text& label = *hud->labels[i];
      EXPECT_EQ(label.color(), c) << "row " << i << " is marked in its car's colour";
      if (i == 0) {
        EXPECT_EQ(label.text(), "YOU");
        continue;
      }
      const Enemy& rival = *sw::SceneService<LevelContext>().level->enemies[i - 1];
      const auto* tag = rival.gameObject().GetComponentInChildren<NameText>(true);
      ASSERT_NE(tag, nullptr);
      EXPECT_FALSE(label.text().empty()) << "row " << i;
      EXPECT_EQ(label.text(), tag->Name()) << "row " << i << ": the name over its car";
    }
    EXPECT_EQ(hud->stackIcon->color(), colours[0]) << "the stack's brick in the player's colour";
  }
}

// Lines that once ran from edge to edge of their plate stand clear of its edges now. A line's
// width is reckoned from its letters: a bold capital is some 0.6 of the font size wide.
TEST_F(ShippedScreensTest, LongLinesStandClearOfTheirPlatesEdges) {
  struct Case {
    const char* scene;
    const char* text;   // the label's whole text
    const char* plate;  // what it must stand within
  };
  const Case cases[] = {
      {"Garage", "NOT ENOUGH COINS", "Buy"},
      {"Garage", "WATCH A VIDEO FOR A NEW CAR", "Caption"},
      {"0", "HOLD TO DRIVE\nSLIDE TO STEER\nSWIPE ON A BRIDGE\nTO TURN BACK", "Shade"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Load(c.scene);
    const sw::Text* label = nullptr;
    engine().ForEachObject([&](sw::GameObject& o) {
      if (auto* t = o.GetComponent<sw::Text>(); t && t->text() == c.text) label = t;
    });
    ASSERT_NE(label, nullptr) << "no such label in " << c.scene;
    size_t widest = 0;
    std::istringstream lines(label->text());
    for (std::string line; std::getline(lines, line);)
      widest = std::max(widest, line.size());
    const auto* canvas = label->gameObject().GetComponentInParent<sw::Canvas>();
    ASSERT_NE(canvas, nullptr);
    float width = static_cast<float>(widest) * 0.6f * label->fontSize * canvas->scaleFactor();
    const sw::GameObject* plate = nullptr;  // shown or not
    engine().ForEachObject([&](sw::GameObject& o) {
      if (o.name() == c.plate) plate = &o;
    });
    ASSERT_NE(plate, nullptr) << c.plate;
    EXPECT_LE(width, 0.85f * plate->GetComponent<sw::RectTransform>()->screenRect().width);
  }
}

// Every panel dims the screen behind it and stands on it as an opaque card, so nothing of the
// screen shows through the panel itself.
TEST_F(ShippedScreensTest, PanelsAreOpaqueCardsOverADimmedScreen) {
  struct Case {
    const char* scene;
    const char* panel;
  };
  const Case cases[] = {
      {"MainMenu", "SettingsPanel"}, {"0", "PauseDialogPanel"},     {"0", "LevelCompletePanel"},
      {"0", "LevelLostPanel"},       {"0", "BridgeCompletedPanel"}, {"0", "RateUsPanel"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.panel);
    Load(c.scene);
    const sw::GameObject* panel = nullptr;  // hidden at first
    engine().ForEachObject([&](sw::GameObject& o) {
      if (o.name() == c.panel) panel = &o;
    });
    ASSERT_NE(panel, nullptr);
    const auto* dim = panel->GetComponent<sw::Image>();
    ASSERT_NE(dim, nullptr);
    EXPECT_EQ(panel->GetComponent<sw::RectTransform>()->screenRect().width,
              static_cast<float>(sw::Screen::width()))
        << "the dimming covers the screen";
    EXPECT_GE(dim->color().a, 0.5f);
    EXPECT_LT(dim->color().a, 1.0f) << "the screen stays to be seen, dimmed";
    const sw::Image* card = nullptr;
    for (int i = 0; i < panel->transform().childCount(); ++i)
      if (sw::GameObject& child = panel->transform().GetChild(i)->gameObject();
          child.name() == "Card")
        card = child.GetComponent<sw::Image>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->color().a, 1.0f) << "the card is opaque";
  }
}

// After a lost level the main menu offers the skip beside its RETRY button, never after a won
// level or at a first start; its rewarded ad skips the level RETRY would play and starts the next.
TEST_F(ShippedScreensTest, AfterALostLevelTheMainMenuOffersTheSkipBesideRetry) {
  Progress::LastLevel(2);
  struct Case {
    const char* label;
    bool replaced, offered;
  };
  for (const Case& c : {Case{PlayLabel::kPlay, false, false}, Case{PlayLabel::kNext, true, false},
                        Case{PlayLabel::kRetry, true, true}}) {
    SCOPED_TRACE(c.label);
    MenuState::Current().playLabel = {c.label, c.replaced};
    Load("MainMenu");
    EXPECT_EQ(sw::GameObject::Find("SkipLevel") != nullptr, c.offered);
  }
  UiRect play = sw::GameObject::Find("Play")->GetComponent<sw::RectTransform>()->screenRect();
  UiRect skip = sw::GameObject::Find("SkipLevel")->GetComponent<sw::RectTransform>()->screenRect();
  EXPECT_EQ(Overlap(play, skip), 0);
  EXPECT_GT(skip.x, play.x + play.width) << "beside RETRY, on its right";
  EXPECT_LT(std::abs(skip.center().y - play.center().y), 1) << "on its row";
  EXPECT_LE(skip.x + skip.width, static_cast<float>(sw::Screen::width()));
  EXPECT_TRUE(Says("SKIP\nLEVEL"));
  AdsManager* ads = AdsState::Current().manager.get();
  ASSERT_NE(ads, nullptr);
  ASSERT_TRUE(engine().RunUntil([ads] { return ads->RewardedReady(); }, 600));
  Tap("SkipLevel");
  ASSERT_TRUE(engine().RunUntil([] { return sw::SceneManager::activeSceneName() == "3"; }, 1800))
      << "the reward starts the level after the one lost";
  EXPECT_EQ(Progress::LastLevel(), 3);
  bool started = false;
  for (const auto& e : sw::analytics::LoggedEvents())
    started = started || e.name == "Level4Start";
  EXPECT_TRUE(started);
}

// Coins won fly from the middle of the screen onto the counter at the top right, then go.
TEST_F(ShippedScreensTest, CoinsWonFlyIntoTheCounter) {
  Load("0");
  CoinFlight* flight = nullptr;
  engine().ForEachObject([&](sw::GameObject& o) {
    if (auto* f = o.GetComponent<CoinFlight>()) flight = f;
  });
  ASSERT_NE(flight, nullptr);
  ASSERT_FALSE(flight->coins.empty());
  sw::RectTransform& first = *flight->coins[0];
  EXPECT_FALSE(first.gameObject().activeSelf()) << "no flight before any win";
  Progress::SetCoinCount(Progress::CoinCount() + 40);
  engine().RunFrames(3);
  ASSERT_TRUE(first.gameObject().activeInHierarchy());
  float w = static_cast<float>(sw::Screen::width());
  sw::Vector2 start = first.screenRect().center();
  EXPECT_LT(std::abs(start.x - w / 2), w / 4) << "it leaves the middle";
  engine().RunFrames(25);
  sw::Vector2 later = first.screenRect().center();
  EXPECT_GT(later.x, start.x);
  EXPECT_GT(later.y, start.y) << "towards the counter at the top right";
  RunSeconds(2);
  EXPECT_FALSE(flight->flying());
  for (const auto& coin : flight->coins)
    EXPECT_FALSE(coin->gameObject().activeSelf()) << "every coin has landed";
}

TEST_F(ShippedScreensTest, TheCompletePanelCountsTheLevelsCoinsUpInRealTime) {
  Load("0");
  LevelManager* level = sw::SceneService<LevelContext>().level.get();
  ASSERT_NE(level, nullptr);
  level->CoinValue = 600;
  level->PlayCurrencyEffect(nullptr, 0, 4);  // pays 600 / 20 * 4
  ASSERT_EQ(level->Earned(), 120);
  PanelManager* panels = sw::SceneService<UiContext>().panels.get();
  panels->OpenLevelCompleteMenu();  // the game stands at time scale 0 from here
  engine().Frame();
  auto* earned = panels->levelCompletePanel->GetComponentInChildren<EarnedCoins>();
  ASSERT_NE(earned, nullptr);
  ASSERT_NE(earned->label.get(), nullptr);
  std::vector<int> shown;
  for (int frame = 0; frame < 60; ++frame) {
    ASSERT_EQ(earned->label->text().front(), '+');
    shown.push_back(std::stoi(earned->label->text().substr(1)));
    engine().Frame();
  }
  EXPECT_LT(shown.front(), 30) << "counts up from about nothing";
  EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
  // Done within the count-up time (0.6 s: 36 frames), well before the flow leads on.
  EXPECT_EQ(shown[40], 120);
  EXPECT_EQ(shown.back(), 120);
}

}  // namespace
}  // namespace stackway::test
