// The interface layer in a real window: a fixture menu drawn over a scene, the joystick under a
// finger, the ad overlays and the keyboard in the name field, fed through real SDL events.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <optional>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/input/input.h"
#include "platform/input/input_system.h"
#include "platform/render/render_system.h"
#include "platform/sdk/ad_screen.h"
#include "platform/sdk/dispatcher.h"
#include "platform/sdk/sdk_system.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/input_field.h"
#include "platform/ui/joystick.h"
#include "platform/ui/ui_element_types.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/ui_types.h"
#include "support/expected_assertions.h"
#include "support/temp_folder.h"
#include "window_fixture.h"

namespace sw::test {
namespace {

using sdk::AdScreen;

class DesktopUiTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    if (IsSkipped()) return;
    Input::Reset();
    int w = 0, h = 0;
    backend->DrawableSize(w, h);
    Input::state().ScreenSize(w, h);
    Input::state().MouseActsAsTouch(true);
    sdk::Dispatcher::Reset();
    AdScreen::Reset();
    AdScreen::WaitForPlayerClose(true);
    RegisterUiControlTypes();
    RegisterUiElementTypes();
    RegisterRenderTypes();
    EngineOptions o;
    o.contentDir = BACKEND_FIXTURES;
    engine = std::make_unique<Engine>(o);
    engine->Install<InputSystem>();
    engine->Install<UiSystem>();
    engine->Install<EventSystem>();
    engine->Install<RenderSystem>().output(backend.get());
    ASSERT_TRUE(Succeeded(engine->LoadSceneNow("menu")));
    Frame();
  }
  void TearDown() override {
    if (engine) engine->FindSystem<RenderSystem>()->output(nullptr);
    engine.reset();
    AdScreen::Reset();
    Input::Reset();
  }

  // One frame drawn into the window; what it showed.
  RgbaImage Frame() {
    // Events queued by a test must be pumped before the engine's frame to count in it. The pixels
    // are read before Present, because a buffer swap leaves the back buffer undefined.
    backend->PumpEvents();
    engine->Frame();
    RgbaImage image = ReadBack();
    backend->Present();
    return image;
  }
  static UiRect RectOf(const char* object) {
    GameObject* o = GameObject::Find(object);
    EXPECT_NE(o, nullptr) << object;
    // A missing object fails the test but yields an empty rectangle, so the caller can carry on
    // without a null pointer.
    return o ? o->GetComponent<RectTransform>()->screenRect() : UiRect{};
  }
  // A left click at screen position `p` (origin lower-left), as SDL delivers it.
  static void Click(Vector2 p) {
    int h = Input::state().screenHeight();
    // Press and release are queued together, so both arrive in the next Frame.
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      SDL_Event e{};
      e.type = type;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      e.button.x = static_cast<Sint32>(p.x);
      // SDL counts y down from the top: in a window 960 high, a point at 450 is sent as 510.
      e.button.y = static_cast<Sint32>(static_cast<float>(h) - p.y);
      SDL_PushEvent(&e);
    }
  }
  // Queues a key press that the next Frame delivers; no release follows.
  static void Key(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
  }
  static void Type(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // The event starts zeroed and its last byte is never written, so the text stays terminated
    // even when a long string is cut.
    std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
    SDL_PushEvent(&e);
  }

  // Columns of the frame with bright pixels in the rows of `r`: how wide the text there shows.
  static int BrightColumns(const RgbaImage& image, const UiRect& r) {
    int columns = 0;
    for (int x = 0; x < image.width; ++x)
      columns += BrightPixels(image, {static_cast<float>(x), r.y, 1, r.height}) > 0;
    return columns;
  }

  std::unique_ptr<Engine> engine;
};

TEST_F(DesktopUiTest, TheMenuDrawsOverTheScene) {
  RgbaImage image = Frame();
  EXPECT_EQ(ui->lastDrawCalls(), 1) << "faces, text and a picture: only another picture adds one";
  UiRect play = RectOf("Play");
  // Twelve pixels in is past the rounded corner and still left of the centred caption, so this is
  // the plain face colour.
  auto face = At(image, play.x + 12, play.center().y);
  EXPECT_NEAR(face[0], 51, 3);
  EXPECT_NEAR(face[1], 204, 3);
  EXPECT_GT(BrightPixels(image, play), 500) << "the white caption on the green face";
  auto corner = At(image, play.x + 1, play.y + 1);
  EXPECT_LT(corner[1], 60) << "the button's corners are rounded off";
  // The placeholder shows grey in the empty name field, and the world label white over the
  // black scene.
  UiRect field = RectOf("NameField");
  auto middle = At(image, field.x + 4, field.center().y);
  EXPECT_EQ(middle, (std::array<int, 3>{255, 255, 255}));
  EXPECT_GT(BrightPixels(image, RectOf("Nickname")), 100);
  int greyText = 0;
  for (float x = field.x; x < field.x + field.width; ++x) {
    auto c = At(image, x, field.center().y);
    // Counts values strictly between 60 and 200, which leaves out the white field.
    greyText += c[0] < 200 && c[0] > 60;
  }
  EXPECT_GT(greyText, 10);
}

TEST_F(DesktopUiTest, PicturesShowTheirTextureAndButtonsDarkenWhileHeld) {
  UiRect picture = RectOf("Picture");
  RgbaImage image = Frame();
  // A 2 x 2 checker of red and blue, drawn with point filtering.
  EXPECT_EQ(At(image, picture.x + 5, picture.y + 5), (std::array<int, 3>{255, 0, 0}));
  EXPECT_EQ(At(image, picture.x + picture.width - 5, picture.y + 5),
            (std::array<int, 3>{0, 0, 255}));
  UiRect play = RectOf("Play");
  // The tap starts on the next frame and is still down when the second one is sampled. The five
  // frames after that take the button past the release.
  Input::script().Tap(engine->time().frameCount + 1, play.center(), 5);
  Frame();
  auto held = At(Frame(), play.x + 12, play.center().y);
  // 204 * 0.78 is 159.12, so readings from 157 to 162 pass.
  EXPECT_NEAR(held[1], 204 * 0.78, 3) << "the pressed tint";
  for (int i = 0; i < 5; ++i)
    Frame();
  EXPECT_NEAR(At(Frame(), play.x + 12, play.center().y)[1], 204, 3) << "released";
}

TEST_F(DesktopUiTest, WorldLabelsFaceTheCameraWhicheverWayTheirCarTurns) {
  // Kept from before the turn: the rectangle shrinks when the canvas turns, while the drawn name
  // should still fill the old one.
  UiRect label = RectOf("Nickname");
  RgbaImage front = Frame();
  int facing = BrightColumns(front, label);
  // Without this check, a label that never drew would count 0 columns both times and pass the
  // comparison below.
  EXPECT_GT(facing, 60);
  // The name tag's backdrop is the image on the canvas's own object, behind the name.
  const std::array<int, 3> backdrop{51, 51, 204};
  EXPECT_EQ(At(front, label.x + 3, label.center().y), backdrop);
  GameObject::Find("Label")->transform().rotation(Quaternion::Euler(0, 70, 0));
  // The cosine of 70 degrees is about 0.34, so the turned rectangle is roughly a third as wide.
  EXPECT_LT(RectOf("Nickname").width, label.width / 2) << "the canvas plane turned away";
  RgbaImage turned = Frame();
  // The tolerance is a twentieth in whole columns: 100 columns may differ by 5.
  EXPECT_NEAR(BrightColumns(turned, label), facing, facing / 20) << "the name did not";
  EXPECT_EQ(At(turned, label.x + 3, label.center().y), backdrop);
}

TEST_F(DesktopUiTest, TheJoystickShowsUnderTheFingerUntilItLifts) {
  const Vector2 base{150, 450};
  // The frame examined is the fourth from here, well inside the tap's 10; the ten frames run later
  // take it past the lift.
  Input::script().Tap(engine->time().frameCount + 1, base, 10);
  for (int i = 0; i < 3; ++i)
    Frame();
  RgbaImage held = Frame();
  auto knob = At(held, base.x, base.y);
  EXPECT_GT(knob[0], 190) << "the knob sits on the base while the finger stays";
  // Its radius of 100 is in the canvas's reference pixels, and the ring is drawn where the
  // input side puts the edge.
  auto* stick = GameObject::Find("Stick")->GetComponent<Joystick>();
  float scale = GameObject::Find("Canvas")->GetComponent<Canvas>()->scaleFactor();
  // At a scale near 1, a radius that ignored the canvas scale would pass too. At 0.5 the two
  // differ clearly, 50 against 100.
  ASSERT_LT(scale, 0.9f) << "the window should be smaller than the reference";
  float radius = stick->radiusPixels();
  EXPECT_FLOAT_EQ(radius, 100 * scale);
  // One sample just inside the edge and one ten pixels beyond it pin down where the ring ends.
  auto rim = At(held, base.x + radius - 1, base.y),
       outside = At(held, base.x + radius + 10, base.y);
  EXPECT_GT(rim[0], 120);
  EXPECT_LT(outside[0], 10);
  for (int i = 0; i < 10; ++i)
    Frame();
  EXPECT_LT(At(Frame(), base.x, base.y)[0], 10) << "gone once the finger lifted";
}

// What the window says of itself, through SDL's own queue: losing focus, being minimised or
// hidden sends the game to the background (a level pauses on it), focus brings it back.
TEST_F(DesktopUiTest, AWindowThatLosesFocusOrHidesSendsTheGameToTheBackground) {
  struct Step {
    Uint8 windowEvent;
    bool went, inBackground;
  };
  const Step steps[] = {
      {SDL_WINDOWEVENT_FOCUS_LOST, true, true},     {SDL_WINDOWEVENT_MINIMIZED, false, true},
      {SDL_WINDOWEVENT_FOCUS_GAINED, false, false}, {SDL_WINDOWEVENT_HIDDEN, true, true},
      {SDL_WINDOWEVENT_FOCUS_GAINED, false, false},
  };
  for (const Step& step : steps) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = step.windowEvent;
    SDL_PushEvent(&e);
    Frame();
    EXPECT_EQ(Input::wentToBackground(), step.went) << int(step.windowEvent);
    EXPECT_EQ(Input::state().inBackground(), step.inBackground) << int(step.windowEvent);
  }
}

// A scripted run's window follows no focus: another window taking it pauses nothing.
TEST_F(DesktopUiTest, AWindowThatFollowsNoFocusKeepsTheGameInFront) {
  backend->followFocus(false);
  for (Uint8 windowEvent : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED,
                            SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_FOCUS_GAINED}) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = windowEvent;
    SDL_PushEvent(&e);
    Frame();
    EXPECT_FALSE(Input::wentToBackground()) << int(windowEvent);
    EXPECT_FALSE(Input::state().inBackground()) << int(windowEvent);
  }
}

TEST_F(DesktopUiTest, TypingGoesIntoTheFocusedFieldAndStaysOutOfTheGame) {
  auto* field = GameObject::Find("NameField")->GetComponent<InputField>();
  // The three frames give the tap time to be handled, so the field has the focus before anything
  // is typed.
  Input::script().Tap(engine->time().frameCount + 1, RectOf("NameField").center());
  for (int i = 0; i < 3; ++i)
    Frame();
  ASSERT_TRUE(field->isFocused());
  UiRect box = RectOf("NameField");
  int greyText = 0;  // the placeholder's letters
  RgbaImage editing = Frame();
  for (float x = box.x; x < box.x + box.width; ++x) {
    auto c = At(editing, x, box.center().y);
    greyText += c[0] < 200 && c[0] > 60;
  }
  EXPECT_LT(greyText, 4) << "the placeholder goes when editing starts (a caret may be there)";
  // Both texts and the key press are queued first and handled in one frame. SDL reports typed text
  // and key presses as separate events, so the W press must add no letter.
  Type("Zoë");
  Type("😀");
  Key(SDLK_w);
  Frame();
  EXPECT_EQ(field->text(), "Zoë😀");
  EXPECT_FALSE(Input::GetKeyDown(Key::W)) << "a letter typed into the name steers nothing";
  // The emoji takes four bytes in UTF-8, so removing a single byte would leave broken text behind.
  Key(SDLK_BACKSPACE);
  Frame();
  EXPECT_EQ(field->text(), "Zoë") << "one code point goes, not one byte";
  Key(SDLK_ESCAPE);
  Frame();
  EXPECT_FALSE(field->isFocused());
  EXPECT_FALSE(Input::backKeyDown()) << "Escape ended the edit instead of backing out";
  Key(SDLK_w);
  Frame();
  // The same press that was held back during editing now arrives, which shows that the focus made
  // the difference.
  EXPECT_TRUE(Input::GetKeyDown(Key::W));
  Type("x");
  Frame();
  EXPECT_EQ(field->text(), "Zoë") << "no focus, no typing";
}

// Adds the SDK system to the running menu and records how each ad ends. The base TearDown resets
// the ad screen and releases the engine before these members are destroyed, so the callback's
// fixture pointer and the data folder outlast their users.
class AdOverlayTest : public DesktopUiTest {
 protected:
  void SetUp() override {
    DesktopUiTest::SetUp();
    if (IsSkipped()) return;
    // A press on the close control reaches the ad through the input room and the SDK's frame.
    engine->Install<sdk::SdkSystem>(sdk::Folders{BACKEND_FIXTURES, data_.path()});
    // Set again after the install, so the tests do not depend on how installing the SDK system
    // leaves it.
    AdScreen::WaitForPlayerClose(true);
  }
  void Show(sdk::AdFormat format, double seconds) {
    // Cleared first, so an outcome seen later belongs to this ad. Finished is the result for an ad
    // that runs its full time; closing it early reports Skipped instead.
    outcome_.reset();
    ASSERT_TRUE(AdScreen::Present({sdk::AdNetwork::AdMob, format, "unit", seconds},
                                  sdk::ShowOutcome::Finished,
                                  [this](sdk::ShowOutcome o) { outcome_ = o; }));
  }
  // The close control's centre, at the top right (see ad_layout.cpp).
  Vector2 CloseControl() const {
    // Sizes are in units of a 1080-wide screen. At 540 pixels u is 0.5, which puts the centre 94
    // pixels from the right edge and 54 below the top.
    float u = Input::state().screenWidth() / 1080.0f;
    return {Input::state().screenWidth() - (48 + 140) * u,
            Input::state().screenHeight() - (48 + 60) * u};
  }
  sw::testing::TempFolder data_;
  std::optional<sdk::ShowOutcome> outcome_;
};

TEST_F(AdOverlayTest, AFullScreenAdCoversTheGameAndHoldsThePointer) {
  Show(sdk::AdFormat::Rewarded, 5);
  RgbaImage image = Frame();
  auto corner = At(image, 5, 5);
  EXPECT_NEAR(corner[2], 56, 3) << "the ad's backdrop, not the scene";
  EXPECT_GT(BrightPixels(image, {CloseControl().x - 5, CloseControl().y - 5, 10, 10}, 0), 0);
  // A press on the ad away from its close control: nothing reaches the game's buttons or sticks.
  Click(RectOf("Play").center());
  Frame();
  EXPECT_TRUE(Input::touches().empty());
  EXPECT_TRUE(AdScreen::Showing());
  Click(CloseControl());
  Frame();
  EXPECT_FALSE(AdScreen::Showing());
  EXPECT_EQ(outcome_, sdk::ShowOutcome::Skipped) << "closed before its countdown ran out";
  EXPECT_TRUE(Input::touches().empty());
  // The same click as before, now as a check that the ad was what kept it from the game.
  Click(RectOf("Play").center());
  Frame();
  EXPECT_FALSE(Input::touches().empty()) << "with the ad gone, presses reach the game again";
}

TEST_F(AdOverlayTest, AnAdClosedAfterItsCountdownFinishes) {
  Show(sdk::AdFormat::Interstitial, 2);
  // One step of three seconds passes the two-second countdown without a real wait.
  engine->Frame(3.0);
  Frame();
  ASSERT_TRUE(AdScreen::Showing()) << "on the desktop it waits for the player";
  Click(CloseControl());
  Frame();
  EXPECT_EQ(outcome_, sdk::ShowOutcome::Finished);
}

TEST_F(AdOverlayTest, TheBackKeyClosesTheAdInsteadOfReachingTheGame) {
  Show(sdk::AdFormat::Rewarded, 5);
  // W is queued ahead of Escape, so it arrives while the ad is still up and must be held back as
  // well.
  Key(SDLK_w);
  Key(SDLK_ESCAPE);
  Frame();
  EXPECT_EQ(outcome_, sdk::ShowOutcome::Skipped);
  EXPECT_FALSE(Input::backKeyDown());
  EXPECT_FALSE(Input::GetKeyDown(Key::W));
}

TEST_F(AdOverlayTest, ABannerIsAStripAtItsAnchorOfTheHeightTheGameKeepsFree) {
  // Only the address matters: it identifies who put the banner up, and RemoveBanner needs the same
  // one.
  int owner = 0;
  AdScreen::PutBanner(&owner,
                      {sdk::AdNetwork::UnityAds, "banner", 320, 50, sdk::BannerAnchor::Bottom});
  RgbaImage image = Frame();
  float u = Input::state().screenWidth() / 1080.0f;
  // On a 540-pixel screen the strip is 75 high and 480 wide. Heights 4 and 69 fall inside it and
  // 78 above, while x = 3 lies in the 30-pixel margin at the side.
  float tall = 50 * 3 * u;  // three reference pixels a point
  float mid = Input::state().screenWidth() / 2.0f;
  EXPECT_GT(At(image, mid, 4)[2], 240);
  EXPECT_GT(At(image, mid, tall - 6)[2], 240);
  EXPECT_LT(At(image, mid, tall + 3)[2], 10) << "the scene above it";
  EXPECT_LT(At(image, 3, 4)[2], 10) << "320 points wide, centred";
  AdScreen::RemoveBanner(&owner);
  EXPECT_LT(At(Frame(), mid, 4)[2], 10);
}

}  // namespace
}  // namespace sw::test
