// A save edited by hand or written by another program can hold values the game
// never writes: a negative level, money or stock, a rating that is not a
// number, a language or a table flag of 7, a spin count near the integer limit,
// a value of the other kind. Before the street is built every key of the save
// schema is brought into its bounds, so no price turns negative, no purchase or
// claim pays the player and no sum overflows. Values within bounds are left as
// they are.
#pragma once

#include "Scripts/Others/SaveSchema.h"
#include "platform/core/Log.h"
#include "platform/data/Localization.h"
#include "platform/save/Store.h"

namespace BatasSimpanan {

// Writes every stored value found out of its bounds back as the nearest value
// within them (a choice out of its set as its default), with one log line each
// naming the key, the value found and the value used. A value of the other kind
// that does not convert is written as the default. Keys that are absent stay
// absent.
void Rapikan(platform::Store& store, const platform::Localization& lokalisasi, platform::Log& log,
             const keys::Limits& batas);

}  // namespace BatasSimpanan
