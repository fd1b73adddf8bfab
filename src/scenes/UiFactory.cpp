#include "scenes/UiFactory.h"

#include <algorithm>
#include <cstdlib>

#include "platform/core/Camera.h"
#include "platform/ui/ScrollPanel.h"

namespace scenes {

namespace {
// How far a round button's icon sits inside it, as a share of its width.
constexpr float kIconInset = 0.15f;
// How far a caption keeps from each end of its button, as a share of the
// button's height (the ends are rounded, and a caption that ran to them would
// touch the border), and at most this share of a small button's width.
constexpr float kCaptionInset = 0.3f;
constexpr float kCaptionInsetOfWidth = 0.1f;
// The strip at the bottom that the ad banner covers (scenes/ads.json): a
// panel scrolled to its end keeps its bottom above it.
constexpr float kBannerStrip = 100.0f;
}  // namespace

// The indexes run from 0 to 3, so they rely on Array being asked for four values.
platform::Rect ReadRect(const platform::DataNode& node, std::string_view path) {
  std::vector<platform::DataNode> values = node.Array(path, 4);
  return {values[0].Float(), values[1].Float(), values[2].Float(), values[3].Float()};
}

// Channels come out between 0 and 1: "#ff8000" gives 1.0, 128/255 (about 0.5) and 0.0, with alpha
// 1.0 because the fourth pair is left out.
platform::Color ReadColor(const platform::DataNode& node, std::string_view path) {
  std::string text = node.String(path);
  // The digits are checked here because strtol reports nothing about bad ones: it would read "zz"
  // as 0.
  bool valid = (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
               text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
  if (!valid) throw node.Error(path, "a colour \"#rrggbb\" or \"#rrggbbaa\"");
  auto channel = [&](std::size_t at) {
    return static_cast<float>(std::strtol(text.substr(at, 2).c_str(), nullptr, 16)) / 255.0f;
  };
  return {channel(1), channel(3), channel(5), text.size() == 9 ? channel(7) : 1.0f};
}

// An origin at (100, 50) and a rectangle at (10, 20) give (110, 70); the origin's own size plays
// no part.
platform::Rect Within(const platform::Rect& origin, const platform::Rect& rect) {
  return {origin.x + rect.x, origin.y + rect.y, rect.width, rect.height};
}

platform::GameObject& UiFactory::Canvas(const std::string& name) {
  return scene.CreateUi(name, nullptr, platform::Camera::kReferenceCanvas);
}

platform::GameObject& UiFactory::Image(platform::GameObject& parent, const std::string& name,
                                       platform::Rect rect, const std::string& sprite,
                                       platform::Color color, bool blocking) {
  platform::GameObject& object = scene.CreateUi(name, &parent, rect);
  auto& image = object.AddComponent<platform::Image>();
  image.sprite = {sprite};
  image.color = color;
  image.blocksInput = blocking;
  return object;
}

platform::GameObject& UiFactory::Panel(platform::GameObject& parent, const std::string& name,
                                       platform::Rect rect) {
  platform::GameObject& dimmer = Image(parent, name, platform::Camera::kReferenceCanvas, "",
                                       {0.1f, 0.07f, 0.05f, 0.55f}, true);
  // The panel moves whole, centred, whatever the screen's shape.
  dimmer.SetChildAnchor(platform::UiAnchor::Centre);
  // Drawn large on a small screen, it may be taller than the screen and scroll.
  dimmer.AddComponent<platform::ScrollPanel>().clearBelow = kBannerStrip;
  Image(dimmer, "frame", rect, "ui_panel");
  return dimmer;
}

platform::Text& UiFactory::Label(platform::GameObject& parent, const std::string& name,
                                 platform::Rect rect, const std::string& entry, float fontSize,
                                 platform::Text::Align align, platform::Color color) {
  platform::GameObject& object = scene.CreateUi(name, &parent, rect);
  auto& text = object.AddComponent<platform::Text>();
  text.SetEntry(entry);
  text.fontSize = fontSize;
  text.align = align;
  text.color = color;
  return text;
}

platform::Button& UiFactory::Button(platform::GameObject& parent, const std::string& name,
                                    platform::Rect rect, const std::string& sprite,
                                    const std::string& entry, std::function<void()> onPress,
                                    float fontSize) {
  platform::GameObject& object = Image(parent, name, rect, sprite);
  auto& button = object.AddComponent<platform::Button>();
  // An empty std::function throws when called, so a button without an action gets no listener.
  if (onPress) button.AddListener(std::move(onPress));
  if (!entry.empty()) {
    // The smaller share wins: a 400 by 100 button takes min(30, 40) = 30 and leaves the caption
    // 340, while a 120 by 100 one takes min(30, 12) = 12 and leaves 96.
    float inset = std::min(rect.height * kCaptionInset, rect.width * kCaptionInsetOfWidth);
    Label(object, "caption", {inset, 0, rect.width - 2 * inset, rect.height}, entry, fontSize,
          platform::Text::Align::Centre, kLight)
        .bold = true;
  }
  return button;
}

platform::Button& UiFactory::IconButton(platform::GameObject& parent, const std::string& name,
                                        platform::Rect rect, const std::string& icon,
                                        platform::Rect iconRect, std::function<void()> onPress) {
  platform::Button& button = Button(parent, name, rect, "ui_round_button", "", std::move(onPress));
  // The icon is a child of the button, which is why `iconRect` counts from the button's corner.
  Image(button.Object(), "icon", iconRect, icon);
  return button;
}

// The width sets the inset on both axes, and the button's position is ignored because the result
// is relative to it. A 100 by 100 button at 0.15 gives (15, 15, 70, 70).
platform::Rect UiFactory::Inset(platform::Rect button, float fraction) {
  float inset = button.width * fraction;
  return {inset, inset, button.width - 2 * inset, button.height - 2 * inset};
}

platform::Button& UiFactory::IconButton(platform::GameObject& parent, const std::string& name,
                                        platform::Rect rect, const std::string& icon,
                                        std::function<void()> onPress) {
  return IconButton(parent, name, rect, icon, Inset(rect, kIconInset), std::move(onPress));
}

platform::Slider& UiFactory::Slider(platform::GameObject& parent, const std::string& name,
                                    platform::Rect rect, float min, float max, float value) {
  platform::GameObject& object = scene.CreateUi(name, &parent, rect);
  auto& slider = object.AddComponent<platform::Slider>();
  // The range goes in before the value, so the value is never set against a range that is not its
  // own.
  slider.SetRange(min, max);
  slider.SetValue(value);
  return slider;
}

}  // namespace scenes
