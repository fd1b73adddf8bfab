// The day's summary on the day-change panel: the day number and one line for
// each count, filled by RingkasanHari.
#pragma once

class RingkasanHari;

#include "scenes/MainSceneValues.h"
#include "scenes/UiFactory.h"

namespace scenes {

RingkasanHari& BuildDaySummary(UiFactory& ui, platform::GameObject& panel,
                               const MainSceneValues::Layout& layout);

}  // namespace scenes
