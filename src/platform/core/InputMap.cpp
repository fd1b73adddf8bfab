/*
 * Turns the name of a key or pad button into a row of a constant table and folds what that row
 * asks into the frame's Input. A scripted word can pass through ReadKeyChord, its key then going
 * to FindKey and its shift to ApplyBinding with the row found. The tables last as long as the
 * program, so a row's pointer stays valid.
 */
#include "platform/core/InputMap.h"

#include <algorithm>
#include <cctype>

namespace platform {

namespace {

constexpr Vec2 kUp{0.0f, -1.0f};
constexpr Vec2 kDown{0.0f, 1.0f};
constexpr Vec2 kLeft{-1.0f, 0.0f};
constexpr Vec2 kRight{1.0f, 0.0f};
constexpr Vec2 kStill{};

const InputBinding kKeys[] = {
    {"Up", kUp, 0, false},
    {"Down", kDown, 0, false},
    {"Left", kLeft, 0, false},
    {"Right", kRight, 0, false},
    {"Return", kStill, kFocusPress, false},
    {"Keypad Enter", kStill, kFocusPress, false},
    {"Space", kStill, kFocusPress, false},
    {"Tab", kStill, kFocusNext, false},
    {"Backspace", kStill, kFocusClose, false},
    {"PageUp", kStill, kFocusTabPrevious, false},
    {"PageDown", kStill, kFocusTabNext, false},
    {"C", kStill, kFocusStreetCall, false},
    {"Escape", kStill, 0, true},
    {"AC Back", kStill, 0, true},
    // The window's own: full screen on and off; nothing for the focus.
    {"F11", kStill, 0, false},
};

const InputBinding kPadButtons[] = {
    {"dpup", kUp, 0, false},
    {"dpdown", kDown, 0, false},
    {"dpleft", kLeft, 0, false},
    {"dpright", kRight, 0, false},
    {"a", kStill, kFocusPress, false},
    {"b", kStill, kFocusClose, false},
    {"x", kStill, kFocusStreetCall, false},
    {"leftshoulder", kStill, kFocusTabPrevious, false},
    {"rightshoulder", kStill, kFocusTabNext, false},
    {"start", kStill, 0, true},
};

// Both ends are given to std::equal, so names of different length never match. The casts matter:
// std::tolower is undefined for a negative char.
bool SameName(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

template <std::size_t N>
const InputBinding* FindIn(const InputBinding (&table)[N], std::string_view name) {
  for (const InputBinding& binding : table) {
    if (SameName(binding.name, name)) return &binding;
  }
  return nullptr;
}

}  // namespace

const InputBinding* FindKey(std::string_view name) {
  return FindIn(kKeys, name);
}

const InputBinding* FindPadButton(std::string_view name) {
  return FindIn(kPadButtons, name);
}

void ApplyBinding(const InputBinding& binding, bool shift, InputDevice device, Input& input) {
  std::uint32_t actions = binding.actions;
  // Swaps one bit and keeps the rest, so Shift affects Tab's row and no other.
  if (shift && (actions & kFocusNext)) actions = (actions & ~kFocusNext) | kFocusPrevious;
  input.focusActions |= actions;
  // Actions and back add up over a frame's bindings, while a direction replaces the one before it.
  if (binding.move.x != 0.0f || binding.move.y != 0.0f) input.focusMove = binding.move;
  input.backDown = input.backDown || binding.back;
  input.device = device;
}

KeyChord ReadKeyChord(std::string_view word, bool& valid) {
  KeyChord chord{word};
  valid = true;
  // In "Shift+Tab" the plus is at 5, which leaves "Shift" before it and "Tab" after.
  std::size_t plus = word.find('+');
  // A lone "+" is no chord (SDL names no such key, and it falls through as unknown).
  if (plus == std::string_view::npos || plus == 0 || plus + 1 == word.size()) return chord;
  // The chord is filled in even for another modifier: "Ctrl+Tab" gives Tab with shift true, so
  // `valid` must be checked.
  valid = SameName(word.substr(0, plus), "Shift");
  chord.key = word.substr(plus + 1);
  chord.shift = true;
  return chord;
}

}  // namespace platform
