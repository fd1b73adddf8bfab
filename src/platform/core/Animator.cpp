#include "platform/core/Animator.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/SpriteRenderer.h"

namespace platform {

void Animator::SetBool(std::string_view name, bool value) {
  auto found = parameters.find(name);
  if (found == parameters.end()) {
    parameters.emplace(std::string(name), value);
    ++parametersChanged;
  } else if (found->second != value) {
    found->second = value;
    ++parametersChanged;
  }
}

bool Animator::GetBool(std::string_view name) const {
  auto found = parameters.find(name);
  return found != parameters.end() && found->second;
}

const Animator::State* Animator::CurrentState() const {
  const State* fallback = nullptr;
  for (const State& state : states) {
    if (state.parameter.empty()) {
      if (!fallback) fallback = &state;
    } else if (GetBool(state.parameter)) {
      return &state;
    }
  }
  return fallback;
}

// The common frame, a standing figure or a frame still shown, returns early;
// the state's choice and the hand-over are apart from it.
void Animator::Update() {
  if (parametersSeen != parametersChanged) ChooseState();
  stateTime += DeltaTime();
  if (!renderer) renderer = Object().GetComponent<SpriteRenderer>();
  const State* state = lastState;
  if (!state || state->frames.empty() || !renderer) return;
  // Handed over only when the frame moves on: nothing else draws on an animated object.
  // While the tick stays the one shown, its bounds answer without rounding.
  const double ticks = stateTime * state->framesPerSecond;
  if (frameShown != kNoFrame && ticks >= shownFrom && ticks < shownFrom + 1.0) return;
  ShowTick(*state, ticks);
}

void Animator::ChooseState() {
  parametersSeen = parametersChanged;
  const State* state = CurrentState();
  if (state == lastState) return;
  lastState = state;
  stateTime = 0.0;
  frameShown = kNoFrame;
}

void Animator::ShowTick(const State& state, double ticks) {
  const auto tick = static_cast<std::size_t>(std::floor(ticks));
  if (tick == frameShown) return;
  frameShown = tick;
  shownFrom = static_cast<double>(tick);
  renderer->sprite = state.frames[tick % state.frames.size()];
}

}  // namespace platform
