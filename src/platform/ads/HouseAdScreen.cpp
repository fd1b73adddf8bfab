/*
 * Builds the advertisement UI inside the functions that two templates carry, so the objects appear
 * only when such a function runs on a root. The full-screen one lays out the content, the captions
 * with their badge and the close control, then puts a HouseAdCountdown on the root and points it
 * at the objects to swap. Presses and the countdown's end leave through the callbacks in
 * HouseAdCalls; no state is kept here between builds.
 */
#include "platform/ads/HouseAdScreen.h"

#include <string>
#include <utility>

#include "platform/ads/HouseAdCountdown.h"
#include "platform/core/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace platform {

namespace {

constexpr Color kInk{0.29f, 0.17f, 0.13f, 1.0f};
constexpr Color kCream{1.0f, 0.95f, 0.84f, 1.0f};
constexpr Color kOrange{0.95f, 0.6f, 0.23f, 1.0f};

// Gives back the component, not its object; a caller that nests children in the image or hides it
// goes through Object(), as the countdown badge and its tick do.
Image& AddImage(Scene& scene, GameObject& parent, const char* name, Rect rect,
                const std::string& sprite, Color color = {}) {
  GameObject& object = scene.CreateUi(name, &parent, rect);
  auto& image = object.AddComponent<Image>();
  image.sprite = {sprite};
  image.color = color;
  return image;
}

Text& AddLabel(Scene& scene, GameObject& parent, const char* name, Rect rect,
               const std::string& entry, float fontSize, Color color = kInk) {
  GameObject& object = scene.CreateUi(name, &parent, rect);
  auto& text = object.AddComponent<Text>();
  text.SetEntry(entry);
  text.fontSize = fontSize;
  text.color = color;
  text.bold = true;
  return text;
}

// The content panel: the logo, the cart and two lines about it; a press on it
// is the advertisement's click.
void AddContent(Scene& scene, GameObject& root, std::function<void()> clicked) {
  GameObject& content = scene.CreateUi("adContent", &root, {360, 150, 1200, 700});
  content.AddComponent<Image>().sprite = {"ui_panel"};
  content.AddComponent<Button>().AddListener(std::move(clicked));
  AddImage(scene, content, "logo", {300, 40, 600, 240}, "ui_logo");
  AddImage(scene, content, "cart", {120, 300, 300, 262}, "cart");
  AddLabel(scene, content, "headline", {440, 300, 720, 120}, "iklanJudul", 48);
  AddLabel(scene, content, "body", {440, 430, 720, 160}, "iklanIsi", 40);
}

void AddCloseControl(Scene& scene, GameObject& root, std::function<void()> close) {
  GameObject& control = scene.CreateUi("closeAd", &root, {1776, 36, 120, 120});
  control.AddComponent<Image>().sprite = {"ui_round_button"};
  control.AddComponent<Button>().AddListener(std::move(close));
  AddImage(scene, control, "icon", {20, 20, 80, 80}, "icon_close");
}

// The captions and the badge that the countdown swaps when it ends, and the
// seconds left in the badge.
struct CountdownFaces {
  // Plain pointers to objects made through the scene: nothing here frees them, and they are of use
  // only while the root they were built under exists.
  Text* left;
  GameObject* watch;
  GameObject* earned;
  GameObject* tick;
};

CountdownFaces AddCountdownFaces(Scene& scene, GameObject& root) {
  Rect caption{260, 920, 1400, 100};
  // Both captions take the same rectangle, so only one may be active at a time; the earned one
  // starts switched off.
  Text& watch = AddLabel(scene, root, "watchCaption", caption, "iklanTonton", 48, kCream);
  Text& earned = AddLabel(scene, root, "earnedCaption", caption, "iklanDapat", 48, kCream);
  earned.Object().SetActive(false);
  Image& badge = AddImage(scene, root, "countdownBadge", {1624, 36, 120, 120}, "ui_round_button");
  Text& left = AddLabel(scene, badge.Object(), "countdown", {0, 0, 120, 120}, "", 56, kOrange);
  // A child of the badge, placed in the badge's own coordinates: 20 + 80 + 20 fills its 120, which
  // centres the tick over the number.
  GameObject& tick =
      AddImage(scene, badge.Object(), "tick", {20, 20, 80, 80}, "icon_tick").Object();
  tick.SetActive(false);
  return {&left, &watch.Object(), &earned.Object(), &tick};
}

}  // namespace

// The cart's bowl beside a line about it, in the HUD's plate, with a small
// badge that says it is an advertisement.
Template HouseBannerLook(Rect rect) {
  return Template("banner", [rect](GameObject& root) {
    Scene& scene = root.GetScene();
    root.SetUiRect(rect);
    auto& back = root.AddComponent<Image>();
    back.sprite = {"ad_banner"};
    // A press on the banner is the banner's, not the street's behind it.
    back.blocksInput = true;
    // All parts scale with the banner's height. For 640 by 100 the badge starts at 640 - 105 = 535
    // and is 90 wide, leaving 15 at the right; the slogan runs from 140 for 535 - 150 = 385, so it
    // ends at 525, 10 short of the badge.
    float h = rect.height;
    AddImage(scene, root, "bowl", {h * 0.35f, h * 0.18f, h * 0.96f, h * 0.64f}, "bowl_full");
    Rect badge{rect.width - h * 1.05f, h * 0.28f, h * 0.9f, h * 0.44f};
    AddLabel(scene, root, "slogan", {h * 1.4f, 0, badge.x - h * 1.5f, h}, "iklanBanner", h * 0.26f);
    Image& tanda = AddImage(scene, root, "badge", badge, "ui_button_green");
    AddLabel(scene, tanda.Object(), "label", {0, 0, badge.width, badge.height}, "iklanTanda",
             h * 0.22f, kCream);
    root.SetActive(false);
  });
}

Template HouseAdScreenLook(double countdown, HouseAdCalls calls) {
  // The captures are copies, so the template does not depend on the caller's objects. They are
  // const in here, which is why the callbacks are copied into the root and not moved.
  return Template("houseAd", [countdown, calls](GameObject& root) {
    Scene& scene = root.GetScene();
    root.SetUiRect(Camera::kReferenceCanvas);
    auto& back = root.AddComponent<Image>();
    back.sprite = {"ad_house"};
    back.blocksInput = true;
    AddContent(scene, root, calls.clicked);
    CountdownFaces faces = AddCountdownFaces(scene, root);
    AddCloseControl(scene, root, calls.close);
    auto& timer = root.AddComponent<HouseAdCountdown>();
    timer.seconds = countdown;
    timer.countdownText = faces.left;
    timer.watchCaption = faces.watch;
    timer.earnedCaption = faces.earned;
    timer.earnedMark = faces.tick;
    timer.onEnded = calls.ended;
  });
}

}  // namespace platform
