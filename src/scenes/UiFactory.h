// Small helpers the scene builders share to make UI elements: a panel, an
// image, a label, a button with its caption. Rectangles are in reference
// pixels relative to the parent's top-left corner.
#pragma once

#include <functional>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/data/DataFile.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace scenes {

// Reads [x, y, width, height].
platform::Rect ReadRect(const platform::DataNode& node, std::string_view path);
// Reads "#rrggbb" or "#rrggbbaa".
platform::Color ReadColor(const platform::DataNode& node, std::string_view path);
// A rectangle given relative to `origin`, made relative to origin's parent.
platform::Rect Within(const platform::Rect& origin, const platform::Rect& rect);

// The smallest text, control and gap between controls the game's screens
// draw, in layout pixels: on a small screen the UI is drawn at least as large
// as keeps these readable and tappable.
inline constexpr platform::ReadableLayout kReadableLayout{22.0f, 100.0f, 16.0f};

class UiFactory {
 public:
  explicit UiFactory(platform::Scene& scene) : scene(scene) {}

  // The root of the UI: the whole reference canvas.
  platform::GameObject& Canvas(const std::string& name = "Canvas");
  // An image; with `blocking` it catches presses so nothing behind it is touched.
  platform::GameObject& Image(platform::GameObject& parent, const std::string& name,
                              platform::Rect rect, const std::string& sprite,
                              platform::Color color = {}, bool blocking = false);
  // A full-screen dimmer with a panel sprite in `rect`: the usual modal panel.
  platform::GameObject& Panel(platform::GameObject& parent, const std::string& name,
                              platform::Rect rect);
  // A label showing the `UI` table entry `entry` (or, with no entry, set by code).
  platform::Text& Label(platform::GameObject& parent, const std::string& name, platform::Rect rect,
                        const std::string& entry, float fontSize,
                        platform::Text::Align align = platform::Text::Align::Centre,
                        platform::Color color = kInk);
  // A button with a sprite and, when `entry` is set, a caption from the `UI` table.
  platform::Button& Button(platform::GameObject& parent, const std::string& name,
                           platform::Rect rect, const std::string& sprite, const std::string& entry,
                           std::function<void()> onPress, float fontSize = 40.0f);
  // A round button with an icon at `iconRect`, relative to the button.
  platform::Button& IconButton(platform::GameObject& parent, const std::string& name,
                               platform::Rect rect, const std::string& icon,
                               platform::Rect iconRect, std::function<void()> onPress);
  // The rectangle of an icon inset by `fraction` of the button's width on every side.
  static platform::Rect Inset(platform::Rect button, float fraction);
  // The same with the icon inset by the usual share of the button's width.
  platform::Button& IconButton(platform::GameObject& parent, const std::string& name,
                               platform::Rect rect, const std::string& icon,
                               std::function<void()> onPress);
  // A slider with a track, a fill and a knob drawn by the backend.
  platform::Slider& Slider(platform::GameObject& parent, const std::string& name,
                           platform::Rect rect, float min, float max, float value);

  static constexpr platform::Color kInk{0.27f, 0.16f, 0.09f, 1.0f};
  static constexpr platform::Color kLight{1.0f, 0.98f, 0.92f, 1.0f};

 private:
  platform::Scene& scene;
};

}  // namespace scenes
