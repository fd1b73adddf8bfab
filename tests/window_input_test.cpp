// The window's input, without a window: the letterbox mapping from output
// pixels to reference pixels, and SDL events turned into the frame's Input.
#ifdef NOODLECART_HAS_WINDOW

#include <gtest/gtest.h>

#include <vector>

#include "platform/sdl/Letterbox.h"
#include "platform/sdl/PointerInput.h"

namespace {

using platform::Input;
using platform::Vec2;
using platform::sdl::Letterbox;
using platform::sdl::PointerInput;
using platform::sdl::PointerSpace;

// Each row gives an output size, a point in output pixels and the reference point it must become.
// The reference canvas is 1080 high and at least 1440 wide, and its width follows the output's
// shape. For 1280 x 800 the scale is 800 / 1080, so the right edge lands at 1280 * 1080 / 800 =
// 1728 instead of 1920.
TEST(Letterbox, MapsOutputPixelsToReferencePixels) {
  struct Case {
    const char* what;
    int width;
    int height;
    Vec2 output;
    Vec2 reference;
  } cases[] = {
      {"reference size", 1920, 1080, {960, 540}, {960, 540}},
      {"same shape, smaller", 1280, 720, {640, 360}, {960, 540}},
      {"same shape, corner", 1280, 720, {1280, 720}, {1920, 1080}},
      {"16:10: the canvas is wider", 1280, 800, {1280, 800}, {1728, 1080}},
      {"4:3: the canvas is narrower", 1024, 768, {512, 0}, {720, 0}},
      {"21:9: the canvas is wider", 2560, 1080, {2560, 540}, {2560, 540}},
      {"wider than 21:9: canvas left edge", 3000, 1000, {1500 - 1280 * 1000.0f / 1080, 0}, {0, 0}},
      {"wider than 21:9: in the bar", 3000, 1000, {0, 540}, {-340, 583.2f}},
      {"narrower than 4:3: canvas top edge", 1000, 1000, {500, 125}, {720, 0}},
      {"phone portrait", 1080, 2340, {540, 1170}, {720, 540}},
  };
  for (const Case& check : cases) {
    Letterbox box = Letterbox::Fit(check.width, check.height);
    // Points in a bar are mapped without clamping. At 3000 x 1000 the canvas starts 314.8 pixels
    // in, so output x 0 becomes -314.8 * 1.08 = -340, left of the canvas.
    Vec2 found = box.ToReference(check.output);
    EXPECT_NEAR(found.x, check.reference.x, 0.05f) << check.what;
    EXPECT_NEAR(found.y, check.reference.y, 0.05f) << check.what;
    // The way back starts from the computed point, not the table's, so it checks that ToOutput
    // undoes ToReference, in the bars too.
    Vec2 back = box.ToOutput(found);
    EXPECT_NEAR(back.x, check.output.x, 0.05f) << check.what;
    EXPECT_NEAR(back.y, check.output.y, 0.05f) << check.what;
  }
}

// Between 4:3 and 21:9 the canvas fills the output; beyond, it is centred with bars.
TEST(Letterbox, CanvasFillsTheOutputWithinTheShapesAndIsCentredBeyond) {
  // The shapes run from 4:3 (1024 x 768) to 2560 x 1080, both ends included, and at either end
  // there must be no bar yet.
  for (auto [width, height] : {std::pair{1000, 700}, {1024, 768}, {2560, 1080}, {1280, 800}}) {
    Letterbox box = Letterbox::Fit(width, height);
    EXPECT_NEAR(box.Canvas().x, 0.0f, 0.01f) << width << "x" << height;
    EXPECT_NEAR(box.Canvas().y, 0.0f, 0.01f) << width << "x" << height;
    EXPECT_NEAR(box.Canvas().width, static_cast<float>(width), 0.01f) << width << "x" << height;
    EXPECT_NEAR(box.Canvas().height, static_cast<float>(height), 0.01f) << width << "x" << height;
  }
  // A square is narrower than 4:3, so the width sets the scale: 1000 / 1440. The canvas is then
  // 1080 * 1000 / 1440 = 750 pixels high, which leaves 250 to split into two bars of 125.
  Letterbox tall = Letterbox::Fit(1000, 1000);
  EXPECT_FLOAT_EQ(tall.Canvas().width, 1000.0f);
  EXPECT_FLOAT_EQ(tall.Canvas().y, 125.0f);
  EXPECT_FLOAT_EQ(tall.canvasWidth, 1440.0f);
  Letterbox wide = Letterbox::Fit(3000, 1000);
  EXPECT_FLOAT_EQ(wide.Canvas().height, 1000.0f);
  // Twice the left edge plus the width equals the output width only if both side bars are the same
  // size.
  EXPECT_NEAR(wide.Canvas().x * 2 + wide.Canvas().width, 3000.0f, 0.01f);
  EXPECT_NEAR(wide.canvasWidth, 2560.0f, 0.01f);
  // An output without area gives scale 0, and ToReference must then return 0 for x instead of
  // dividing by that scale.
  Letterbox none = Letterbox::Fit(0, 0);
  EXPECT_EQ(none.scale, 0.0f);
  EXPECT_EQ(none.ToReference({10, 10}).x, 0.0f);
}

// A window of 640 x 360 points drawn at 1280 x 720 pixels (a high-density screen).
PointerSpace DenseWindow() {
  PointerSpace space;
  space.windowWidth = 640;
  space.windowHeight = 360;
  space.outputWidth = 1280;
  space.outputHeight = 720;
  space.letterbox = Letterbox::Fit(1280, 720);
  return space;
}

SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event event{};
  event.type = type;
  if (type == SDL_MOUSEMOTION) {
    // The values follow SDL's field order: type, timestamp, window, which, button state, x, y and
    // the relative motion. The button state stays 0, so a held pointer in a motion frame has to
    // come from the earlier press.
    event.motion = {type, 0, 1, which, 0, x, y, 0, 0};
  } else {
    event.button.type = type;
    event.button.which = which;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
  }
  return event;
}

// SDL gives finger positions as fractions of the window from 0 to 1, so x 0.25 is reference x 480
// here.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID touch = 1) {
  SDL_Event event{};
  event.tfinger.type = type;
  event.tfinger.touchId = touch;
  event.tfinger.fingerId = finger;
  event.tfinger.x = x;
  event.tfinger.y = y;
  return event;
}

// Only the scancode is filled in; the key symbol stays 0, so these tests rest on the scancode
// alone.
SDL_Event Key(SDL_Scancode scancode, bool repeat = false) {
  SDL_Event event{};
  event.key.type = SDL_KEYDOWN;
  event.key.repeat = repeat ? 1 : 0;
  event.key.keysym.scancode = scancode;
  return event;
}

// Feeds the events of each frame and returns the frames' inputs.
std::vector<Input> Frames(const std::vector<std::vector<SDL_Event>>& frames) {
  // One PointerInput serves the whole sequence, so a press held in one frame carries over to the
  // next. TakeFrame runs once per entry, after its events and also when it has none, so inputs[i]
  // belongs to frames[i].
  PointerInput pointer;
  std::vector<Input> inputs;
  for (const auto& events : frames) {
    for (const SDL_Event& event : events) pointer.Handle(event, DenseWindow());
    inputs.push_back(pointer.TakeFrame());
  }
  return inputs;
}

TEST(PointerInput, MouseButtonOneIsThePrimaryPointerInReferencePixels) {
  auto inputs = Frames({{Mouse(SDL_MOUSEBUTTONDOWN, 320, 180)},
                        {Mouse(SDL_MOUSEMOTION, 330, 180)},
                        {Mouse(SDL_MOUSEBUTTONUP, 340, 190)},
                        {Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, 0, SDL_BUTTON_RIGHT)}});
  EXPECT_TRUE(inputs[0].pointerDown && inputs[0].pointerHeld && !inputs[0].pointerUp);
  EXPECT_FLOAT_EQ(inputs[0].pointerPosition.x, 960.0f);
  EXPECT_FLOAT_EQ(inputs[0].pointerPosition.y, 540.0f);
  EXPECT_TRUE(!inputs[1].pointerDown && inputs[1].pointerHeld);
  EXPECT_FLOAT_EQ(inputs[1].pointerPosition.x, 990.0f);
  EXPECT_TRUE(inputs[2].pointerUp && !inputs[2].pointerHeld);
  EXPECT_FLOAT_EQ(inputs[2].pointerPosition.y, 570.0f);
  EXPECT_FALSE(inputs[3].pointerDown) << "only button one presses";
}

TEST(PointerInput, ATouchCountsOnceThoughSdlRepeatsItAsAMouse) {
  // The second frame ends with another mouse press marked as coming from touch. If it were
  // counted, it would follow a release and turn up as a press in the third frame.
  auto inputs = Frames(
      {{Finger(SDL_FINGERDOWN, 7, 0.25f, 0.5f),
        Mouse(SDL_MOUSEBUTTONDOWN, 160, 180, SDL_TOUCH_MOUSEID)},
       {Finger(SDL_FINGERUP, 7, 0.25f, 0.5f), Mouse(SDL_MOUSEBUTTONUP, 160, 180, SDL_TOUCH_MOUSEID),
        Mouse(SDL_MOUSEBUTTONDOWN, 160, 180, SDL_TOUCH_MOUSEID)},
       {Mouse(SDL_MOUSEBUTTONUP, 160, 180, SDL_TOUCH_MOUSEID)}});
  EXPECT_TRUE(inputs[0].pointerDown);
  EXPECT_FLOAT_EQ(inputs[0].pointerPosition.x, 480.0f);
  EXPECT_TRUE(inputs[1].pointerUp);
  EXPECT_FALSE(inputs[2].pointerDown || inputs[2].pointerUp || inputs[2].pointerHeld)
      << "the repeated mouse press must not come back as a second press";
}

TEST(PointerInput, OnlyTheFirstFingerIsThePointer) {
  // The last touch comes after finger 1 has lifted, so no other finger is in its way; only its
  // SDL_MOUSE_TOUCHID can rule it out.
  auto inputs =
      Frames({{Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f)},
              {Finger(SDL_FINGERDOWN, 2, 0.9f, 0.9f)},
              {Finger(SDL_FINGERMOTION, 2, 0.8f, 0.8f), Finger(SDL_FINGERUP, 2, 0.8f, 0.8f)},
              {Finger(SDL_FINGERUP, 1, 0.5f, 0.5f)},
              {Finger(SDL_FINGERDOWN, 3, 0.1f, 0.1f, SDL_MOUSE_TOUCHID)}});
  EXPECT_TRUE(inputs[0].pointerDown);
  EXPECT_FALSE(inputs[1].pointerDown);
  EXPECT_TRUE(inputs[2].pointerHeld && !inputs[2].pointerUp);
  EXPECT_FLOAT_EQ(inputs[2].pointerPosition.x, 960.0f);
  EXPECT_TRUE(inputs[3].pointerUp);
  EXPECT_FALSE(inputs[4].pointerDown) << "a touch that SDL made from the mouse";
}

TEST(PointerInput, APressAfterAReleaseInOneFrameWaitsForTheNext) {
  // Both clicks arrive in the first frame, but one Input can tell only one press and release. The
  // second click moves on whole, with its position: 100 * 3 = 300 first, then 200 * 3 = 600. The
  // third frame shows that it isn't played again.
  auto inputs = Frames({{Mouse(SDL_MOUSEBUTTONDOWN, 100, 100), Mouse(SDL_MOUSEBUTTONUP, 100, 100),
                         Mouse(SDL_MOUSEBUTTONDOWN, 200, 100), Mouse(SDL_MOUSEBUTTONUP, 200, 100)},
                        {},
                        {}});
  EXPECT_TRUE(inputs[0].pointerDown && inputs[0].pointerUp);
  EXPECT_FLOAT_EQ(inputs[0].pointerPosition.x, 300.0f);
  EXPECT_TRUE(inputs[1].pointerDown && inputs[1].pointerUp);
  EXPECT_FLOAT_EQ(inputs[1].pointerPosition.x, 600.0f);
  EXPECT_FALSE(inputs[2].pointerDown || inputs[2].pointerUp);
}

TEST(PointerInput, EscapeAndThePhonesBackButtonAreTheBackKey) {
  auto inputs = Frames({{Key(SDL_SCANCODE_ESCAPE)},
                        {Key(SDL_SCANCODE_AC_BACK)},
                        {Key(SDL_SCANCODE_ESCAPE, true)},
                        {Key(SDL_SCANCODE_F11)},
                        {}});
  std::vector<bool> back;
  for (const Input& input : inputs) back.push_back(input.backDown);
  EXPECT_EQ(back, (std::vector<bool>{true, true, false, false, false}));
}

TEST(PointerInput, LosingFocusReleasesAHeldPointer) {
  // No finger-up event follows the press, so the release in the second frame can come only from
  // the lost focus.
  SDL_Event focusLost{};
  focusLost.window.type = SDL_WINDOWEVENT;
  focusLost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  auto inputs = Frames({{Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f)}, {focusLost}, {}});
  EXPECT_TRUE(inputs[1].pointerUp && !inputs[1].pointerHeld);
  EXPECT_FALSE(inputs[2].pointerHeld);
}

TEST(MergeInput, AScriptedPressReplacesThePointerAndEitherBackKeyCounts) {
  Input real;
  // The real pointer is held at another place, so the merged position shows which of the two was
  // taken.
  real.pointerHeld = true;
  real.pointerPosition = {10, 10};
  Input scripted;
  scripted.pointerDown = true;
  scripted.pointerHeld = true;
  scripted.pointerPosition = {500, 600};
  Input merged = platform::sdl::MergeInput(real, scripted);
  EXPECT_TRUE(merged.pointerDown);
  EXPECT_FLOAT_EQ(merged.pointerPosition.x, 500.0f);

  // This script has a back key but no pointer, so its default position must not overwrite the real
  // one.
  Input back;
  back.backDown = true;
  merged = platform::sdl::MergeInput(real, back);
  EXPECT_TRUE(merged.backDown);
  EXPECT_TRUE(merged.pointerHeld);
  EXPECT_FLOAT_EQ(merged.pointerPosition.x, 10.0f)
      << "the real pointer stays when the script has none";
}

}  // namespace

#endif  // NOODLECART_HAS_WINDOW
