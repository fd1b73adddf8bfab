// The window's keys turned into what they ask of the focus, without a window:
// SDL's key events through the game's table of keys.
#ifdef NOODLECART_HAS_WINDOW

#include <gtest/gtest.h>

#include "platform/sdl/DeviceInput.h"

namespace {

using platform::Input;
using platform::InputDevice;
using platform::sdl::DeviceInput;

// The event is zeroed first, so the scancode, window id and timestamp stay 0 and the key is told
// by its keysym alone.
SDL_Event KeyDown(SDL_Keycode key, Uint16 mod = KMOD_NONE, bool repeat = false) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.state = SDL_PRESSED;
  event.key.repeat = repeat ? 1 : 0;
  event.key.keysym.sym = key;
  event.key.keysym.mod = mod;
  return event;
}

// Each row sends one event through a DeviceInput and lists all that the resulting frame should
// hold, so a key that also asks for something else fails. The repeat rows differ: a held Left
// still gives move (-1, 0), while a held Enter gives no action.
TEST(WindowKeys, EachKeyAsksTheFocusForItsOwnThing) {
  struct Case {
    const char* what;
    SDL_Event event;
    std::uint32_t actions;
    platform::Vec2 move;
    bool back;
  } cases[] = {
      {"Enter presses", KeyDown(SDLK_RETURN), platform::kFocusPress, {}, false},
      {"Space presses", KeyDown(SDLK_SPACE), platform::kFocusPress, {}, false},
      {"Tab", KeyDown(SDLK_TAB), platform::kFocusNext, {}, false},
      {"Shift+Tab", KeyDown(SDLK_TAB, KMOD_RSHIFT), platform::kFocusPrevious, {}, false},
      {"Backspace closes", KeyDown(SDLK_BACKSPACE), platform::kFocusClose, {}, false},
      {"C calls", KeyDown(SDLK_c), platform::kFocusStreetCall, {}, false},
      {"Page Down", KeyDown(SDLK_PAGEDOWN), platform::kFocusTabNext, {}, false},
      {"Up", KeyDown(SDLK_UP), 0, {0, -1}, false},
      {"a held arrow walks on", KeyDown(SDLK_LEFT, KMOD_NONE, true), 0, {-1, 0}, false},
      {"a held Enter presses once", KeyDown(SDLK_RETURN, KMOD_NONE, true), 0, {}, false},
      {"Escape is the back key", KeyDown(SDLK_ESCAPE), 0, {}, true},
      {"a key the game leaves alone", KeyDown(SDLK_q), 0, {}, false},
  };
  for (const Case& check : cases) {
    // A new DeviceInput for each row keeps one key's state out of the next row's result.
    DeviceInput devices;
    devices.Handle(check.event);
    Input input;
    devices.TakeFrame(input);
    EXPECT_EQ(input.focusActions, check.actions) << check.what;
    EXPECT_EQ(input.focusMove.x, check.move.x) << check.what;
    EXPECT_EQ(input.focusMove.y, check.move.y) << check.what;
    EXPECT_EQ(input.backDown, check.back) << check.what;
    // The next frame starts empty.
    Input next;
    // No event comes between the two calls, so a press still set here would act twice.
    devices.TakeFrame(next);
    EXPECT_EQ(next.focusActions, 0u) << check.what;
  }
}

TEST(WindowKeys, TheLastDeviceUsedIsTold) {
  DeviceInput devices;
  devices.Handle(KeyDown(SDLK_DOWN));
  SDL_Event click{};
  click.type = SDL_MOUSEBUTTONDOWN;
  devices.Handle(click);
  Input input;
  // Both events fall in one frame, and the later one, the click, decides the device.
  devices.TakeFrame(input);
  EXPECT_EQ(input.device, InputDevice::Pointer);
  // The same DeviceInput goes on, so this shows that a key takes the device back from the pointer.
  devices.Handle(KeyDown(SDLK_DOWN));
  Input keys;
  devices.TakeFrame(keys);
  EXPECT_EQ(keys.device, InputDevice::Keyboard);
}

}  // namespace

#endif
