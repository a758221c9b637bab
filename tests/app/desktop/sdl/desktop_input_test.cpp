/*
 * Feeds hand-built SDL events to DesktopInput and checks what the game then reads from Input.
 * Mouse and Key fill in an event and pass it to Handle; a Tick then runs the frame in which Input
 * shows the result, so a press, a move and a release each get a Tick before they are checked. The
 * Ctrl state is held by SDL itself, outside the fixture's own members.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstring>

#include "app/desktop/desktop_input.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"

using namespace engine;

namespace {

// Window events fed straight into the translation; the window is 100 x 200 points and the
// screen flips y (origin bottom left).
class DesktopInputTest : public ::testing::Test {
 protected:
  // The first callback maps window points to screen points, so a click at (10, 20) becomes (10,
  // 180). The second gives the centre a pinch is mirrored through.
  DesktopInputTest()
      : input([](int x, int y) { return Vector2(static_cast<float>(x), static_cast<float>(200 - y)); },
              [] { return Vector2(50, 100); }) {
    Input::EnsureInstalled();
  }
  // SDL keeps the modifier state for the whole process; left set, Ctrl would turn the next test's
  // press into a pinch.
  ~DesktopInputTest() override { SDL_SetModState(KMOD_NONE); }
  void Mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    // SDL_Event is a union whose motion and button members keep x and y in different places, so
    // the type decides which to fill.
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
    } else {
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x;
      e.button.y = y;
    }
    input.Handle(e);
  }
  void Key(Uint32 type, SDL_Keycode key) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    input.Handle(e);
  }
  Engine engine;
  desktop::DesktopInput input;
};

TEST_F(DesktopInputTest, TheMouseIsFingerZero) {
  Mouse(SDL_MOUSEBUTTONDOWN, 10, 20);
  engine.Tick(1 / 60.0f);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(10, 180));
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  Mouse(SDL_MOUSEMOTION, 30, 20);
  engine.Tick(1 / 60.0f);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  Mouse(SDL_MOUSEBUTTONUP, 30, 20);
  engine.Tick(1 / 60.0f);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST_F(DesktopInputTest, CtrlMakesAPinchMirroredThroughTheCentre) {
  SDL_SetModState(KMOD_LCTRL);
  Mouse(SDL_MOUSEBUTTONDOWN, 30, 100);  // screen (30, 100): 20 left of the centre
  engine.Tick(1 / 60.0f);
  EXPECT_TRUE(input.pinching());
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(30, 100));
  // The second finger is twice the centre minus the first: 2 * 50 - 30 = 70. The y stays 100
  // because the press is at the centre's height.
  EXPECT_EQ(Input::GetTouch(1).position, Vector2(70, 100));
  Mouse(SDL_MOUSEMOTION, 10, 100);  // spreading the fingers apart
  engine.Tick(1 / 60.0f);
  EXPECT_EQ(Input::GetTouch(1).position, Vector2(90, 100));
  Mouse(SDL_MOUSEBUTTONUP, 10, 100);
  engine.Tick(1 / 60.0f);
  // The first frame still reports the release; the touches are counted only after a second one.
  engine.Tick(1 / 60.0f);
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_FALSE(input.pinching());
}

TEST_F(DesktopInputTest, KeysAndTypedText) {
  Key(SDL_KEYDOWN, SDLK_BACKSPACE);
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  std::strcpy(text.text.text, "é");
  input.Handle(text);
  engine.Tick(1 / 60.0f);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Backspace));
  EXPECT_EQ(Input::inputString(), "é");
  Key(SDL_KEYUP, SDLK_BACKSPACE);
  engine.Tick(1 / 60.0f);
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Backspace));
  EXPECT_EQ(desktop::DesktopInput::KeyFromSdl(SDLK_F5), KeyCode::F5);
  EXPECT_EQ(desktop::DesktopInput::KeyFromSdl(SDLK_q), KeyCode::Q);
  EXPECT_EQ(desktop::DesktopInput::KeyFromSdl(SDLK_AC_BACK), KeyCode::Escape);
  // SDL numbers the keypad 1 to 9 and then 0, so 0 is checked apart from both ends of the run.
  EXPECT_EQ(desktop::DesktopInput::KeyFromSdl(SDLK_KP_0), KeyCode::Keypad0);
  EXPECT_EQ(desktop::DesktopInput::KeyFromSdl(SDLK_KP_1), KeyCode::Keypad1);
  EXPECT_EQ(desktop::DesktopInput::KeyFromSdl(SDLK_KP_9), KeyCode::Keypad9);
}

TEST_F(DesktopInputTest, APressTheCardTakesNeverReachesTheGame) {
  input.intercept = [](const Vector2&) { return true; };
  Mouse(SDL_MOUSEBUTTONDOWN, 10, 20);
  Mouse(SDL_MOUSEBUTTONUP, 10, 20);
  engine.Tick(1 / 60.0f);
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
}

}  // namespace
