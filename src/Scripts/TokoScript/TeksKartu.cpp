/*
 * Assembles card sentences in two stages: a range function joins the current and next figures with
 * their unit, and Isi puts the result into a localized sentence. An unset next figure stands for
 * the maximum level and leaves the current one alone.
 */
#include "Scripts/TokoScript/TeksKartu.h"

#include "Scripts/Others/FormatAngka.h"
#include "platform/data/NumberText.h"

namespace TeksKartu {

namespace {

// No-break spaces: a wrapped line never parts the two figures.
constexpr const char* kPanah = "\u00A0\u2192\u00A0";

// An empty ending is refused because it would match every text, and RentangHarga would then take
// an empty unit word as shared.
bool BerakhirDengan(const std::string& teks, const std::string& akhir) {
  return !akhir.empty() && teks.size() >= akhir.size() &&
         teks.compare(teks.size() - akhir.size(), akhir.size(), akhir) == 0;
}

}  // namespace

std::string Isi(const platform::Localization& lokalisasi, const char* entri,
                const std::string& angka) {
  std::string teks = lokalisasi.Get("Text", entri);
  // Only the first "{n}" is filled; an entry without one comes back unchanged, so its card shows
  // no figures.
  if (auto tempat = teks.find("{n}"); tempat != std::string::npos) teks.replace(tempat, 3, angka);
  return teks;
}

std::string Rentang(const std::string& sekarang, const std::optional<std::string>& berikut,
                    const std::string& satuan) {
  if (!berikut) return sekarang + satuan;
  return sekarang + kPanah + *berikut + satuan;
}

std::string RentangHarga(int sekarang, std::optional<int> berikut,
                         const platform::Localization& lokalisasi) {
  std::string kini = FormatAngka::FormatHargaToko(static_cast<float>(sekarang), lokalisasi);
  if (!berikut) return kini;
  std::string nanti = FormatAngka::FormatHargaToko(static_cast<float>(*berikut), lokalisasi);
  // The unit is recognised from the end of the finished texts. When both end in the same word, it
  // is cut from each and Rentang adds it back once. With one figure in thousands and the other in
  // millions neither word fits both, so each text keeps its own and the last line adds none.
  for (const char* satuan : {"ribu", "juta"}) {
    const std::string kata = lokalisasi.Get("Text", satuan);
    if (BerakhirDengan(kini, kata) && BerakhirDengan(nanti, kata)) {
      return Rentang(kini.substr(0, kini.size() - kata.size()),
                     nanti.substr(0, nanti.size() - kata.size()), kata);
    }
  }
  return Rentang(kini, nanti, "");
}

std::string RentangDetik(float sekarang, std::optional<float> berikut,
                         const platform::Localization& lokalisasi) {
  std::optional<std::string> nanti;
  if (berikut) nanti = platform::ShortNumberText(*berikut);
  return Rentang(platform::ShortNumberText(sekarang), nanti, lokalisasi.Get("Text", "detik"));
}

}  // namespace TeksKartu
