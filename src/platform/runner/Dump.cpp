/*
 * Writes the current scene and the store as one line of JSON, built by joining strings. DumpLine
 * gathers an entry for each active object and adds the store's values; the helpers below it fix
 * how numbers and text look. Real numbers carry a point or an exponent, and line breaks in quoted
 * text are escaped, which keeps the result on one line.
 */
#include "platform/runner/Dump.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace platform {

namespace {

// Marks a real number as such: "3" becomes "3.0", while "12.5" and "1e+20" stay. The 'n' leaves
// "nan" and "inf" alone.
std::string WithPoint(std::string text) {
  if (text.find_first_of(".eEn") == std::string::npos) text += ".0";
  return text;
}

std::string ShortestDouble(double value) {
  char buffer[40];
  // Game time is a sum of frame steps: 12 digits drop the summing noise.
  std::snprintf(buffer, sizeof buffer, "%.12g", value);
  // For example 0.30000000000000004 prints as "0.3", and 2.0 prints as "2" and leaves here as
  // "2.0".
  return WithPoint(buffer);
}

// A UI object is placed by the centre of its screen rectangle with z 0, any other by its position,
// so the two kinds use different coordinates under the same key.
std::string Position(const GameObject& object) {
  Vec3 position;
  if (object.IsUi()) {
    Vec2 centre = object.ScreenRect().Centre();
    position = {centre.x, centre.y, 0.0f};
  } else {
    position = object.Position();
  }
  // Appended piece by piece: g++ 12 warns falsely (-Wrestrict) on a literal
  // plus a string here.
  std::string text(1, '[');
  text += ShortestFloat(position.x);
  text += ", ";
  text += ShortestFloat(position.y);
  text += ", ";
  text += ShortestFloat(position.z);
  text += ']';
  return text;
}

// Fields after "pos" appear only when they apply. "dimmed", "tappable" and "focused" are left out
// rather than written as false, so a reader must take absence as false; "interactable" is written
// both ways for a button.
std::string ObjectEntry(const GameObject& object) {
  std::string entry = "{\"path\": " + JsonQuote(object.Path()) +
                      ", \"name\": " + JsonQuote(object.Name()) +
                      ", \"tag\": " + JsonQuote(object.Tag()) + ", \"pos\": " + Position(object);
  const auto* text = object.GetComponent<Text>();
  if (text) entry += ", \"text\": " + JsonQuote(text->text);
  if (const auto* button = object.GetComponent<Button>()) {
    entry += std::string(", \"interactable\": ") + (button->interactable ? "true" : "false");
    if (button->dimmed) entry += ", \"dimmed\": true";
  }
  if (const auto* image = object.GetComponent<Image>(); image && !image->sprite.name.empty()) {
    entry += ", \"sprite\": " + JsonQuote(image->sprite.name);
  }
  if (const auto* slider = object.GetComponent<Slider>()) {
    entry += ", \"value\": " + ShortestFloat(slider->Value());
  }
  if (object.tapArea) entry += ", \"tappable\": true";
  if (&object == object.GetScene().GetFocus().Focused()) entry += ", \"focused\": true";
  if (object.IsUi()) {
    const Rect rect = object.ScreenRect();
    entry += ", \"size\": [" + ShortestFloat(rect.width) + ", " + ShortestFloat(rect.height) + "]";
  }
  // As drawn, before the window's fitting, which may shrink it to its box.
  if (text) entry += ", \"fontSize\": " + ShortestFloat(text->fontSize * object.DrawnScale());
  return entry + "}";
}

std::string StoreEntries(const Store& store) {
  std::string out;
  for (const auto& [key, value] : store.Entries()) {
    if (!out.empty()) out += ", ";
    out += JsonQuote(key) + ": ";
    // The kind is written beside the value, so an int 5 and a float 5 stay distinct: {"int": 5}
    // and {"float": 5.0}.
    out += value.kind == StoreValue::Kind::Int
               ? "{\"int\": " + std::to_string(value.intValue) + "}"
               : "{\"float\": " + ShortestFloat(value.floatValue) + "}";
  }
  return out;
}

}  // namespace

std::string ShortestFloat(float value) {
  // JSON has no number for these, so they are written as quoted strings.
  if (std::isnan(value)) return "\"NaN\"";
  if (std::isinf(value)) return value > 0 ? "\"Infinity\"" : "\"-Infinity\"";
  char buffer[32];
  // Without a precision, to_chars gives the fewest digits that read back as the same float: 0.1f
  // gives "0.1", not "0.100000001".
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return WithPoint(std::string(buffer, result.ptr));
}

std::string JsonQuote(const std::string& text) {
  std::string out = "\"";
  // Unsigned matters: where char is signed, UTF-8 bytes from 0x80 up would be negative, pass the <
  // 0x20 test and be escaped as control characters.
  for (unsigned char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (c < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
          out += escaped;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out + "\"";
}

std::string DumpLine(Engine& engine) {
  std::string objects;
  for (const GameObject* object : engine.CurrentScene().Objects()) {
    if (!object->ActiveInHierarchy()) continue;
    // Tests the text so far, not a position, so skipped objects leave no stray comma.
    if (!objects.empty()) objects += ", ";
    objects += ObjectEntry(*object);
  }
  return "{\"frame\": " + std::to_string(engine.Frame()) +
         ", \"time\": " + ShortestDouble(engine.Time()) +
         ", \"scene\": " + std::to_string(engine.CurrentScene().Index()) +
         ", \"timeScale\": " + ShortestFloat(engine.timeScale) + ", \"objects\": [" + objects +
         "], \"store\": {" + StoreEntries(engine.GetStore()) + "}}";
}

}  // namespace platform
