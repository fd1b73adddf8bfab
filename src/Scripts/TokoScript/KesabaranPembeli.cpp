/*
 * Builds the patience card's bonus line from whole seconds between two localized phrases, looked
 * up anew on each call.
 */
#include "Scripts/TokoScript/KesabaranPembeli.h"

#include "platform/core/Engine.h"
#include "platform/data/NumberText.h"

std::string KesabaranPembeli::TeksBonus() const {
  const platform::Localization& lokalisasi = GetEngine().GetLocalization();
  return lokalisasi.Get("Text", "menambahkesabaran") + platform::IntegerText(kesabaranDitambah) +
         lokalisasi.Get("Text", "detik");
}
