// The keys and pad buttons that play the game, by SDL's names for them (the
// window reads its events through these rows; scripts name them the same way
// headless), and what each asks of the focus.
#pragma once

#include <string_view>

#include "platform/core/Input.h"

namespace platform {

struct InputBinding {
  const char* name;  // SDL's key name or game controller button name
  Vec2 move;         // a focus step, zero for none
  std::uint32_t actions;
  bool back;  // the back key
};

// The row of a key ("Return", "Up", "Backspace"), matched without regard to
// case as SDL does; null for a key the game does not use.
const InputBinding* FindKey(std::string_view name);
// The row of a pad button ("a", "dpup", "leftshoulder"), or null.
const InputBinding* FindPadButton(std::string_view name);
// Adds what the row asks to the frame's input. Shift turns Tab backwards.
void ApplyBinding(const InputBinding& binding, bool shift, InputDevice device, Input& input);

// "Shift+Tab": the modifier a script or a player holds, then the key.
struct KeyChord {
  std::string_view key;
  bool shift = false;
};
// Splits a script's key word; `valid` false when a modifier is not Shift.
KeyChord ReadKeyChord(std::string_view word, bool& valid);

}  // namespace platform
