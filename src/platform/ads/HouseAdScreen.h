// How the game's own advertisements look, built as UI: the banner's, and the
// full-screen one with its countdown and its close control. The service that
// shows them decides when; these only draw and pass the presses on.
#pragma once

#include <functional>

#include "platform/core/Math.h"
#include "platform/core/Template.h"

namespace platform {

// What the full-screen advertisement's controls and countdown call.
struct HouseAdCalls {
  std::function<void()> clicked;  // a press on its content
  std::function<void()> close;    // the close control
  std::function<void()> ended;    // the countdown has run out
};

// The banner `banner` in `rect`, hidden until it is filled.
Template HouseBannerLook(Rect rect);
// The full-screen `houseAd` over the whole canvas, counting `countdown` seconds.
Template HouseAdScreenLook(double countdown, HouseAdCalls calls);

}  // namespace platform
