/*
 * Builds the patience card's text from whole seconds, since the bonus equals the level: level 3
 * gives the figures 3 and 4. At the maximum the next figure stays unset, and Rentang writes the
 * current one alone.
 */
#include "Scripts/TokoScript/KesabaranPembeli.h"

#include "Scripts/TokoScript/TeksKartu.h"
#include "platform/core/Engine.h"
#include "platform/data/NumberText.h"

std::string KesabaranPembeli::TeksBonus(int level, bool diMaks) const {
  const platform::Localization& lokalisasi = GetEngine().GetLocalization();
  std::optional<std::string> berikut;
  if (!diMaks) berikut = platform::IntegerText(level + 1);
  return TeksKartu::Isi(
      lokalisasi, "kartuKesabaran",
      TeksKartu::Rentang(platform::IntegerText(level), berikut, lokalisasi.Get("Text", "detik")));
}
