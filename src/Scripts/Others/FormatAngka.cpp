#include "Scripts/Others/FormatAngka.h"

#include <cmath>
#include <cstdint>

#include "platform/data/NumberText.h"

namespace FormatAngka {

namespace {

constexpr int kAngkaPenting = 7;

std::string Satuan(const platform::Localization& lokalisasi, const char* kata) {
  return lokalisasi.Get("Text", kata);
}

int64_t PangkatSepuluh(int pangkat) {
  int64_t hasil = 1;
  for (int i = 0; i < pangkat; ++i) hasil *= 10;
  return hasil;
}

int BanyakDigit(int64_t nilai) {
  int digit = 1;
  while (nilai >= 10) {
    nilai /= 10;
    ++digit;
  }
  return digit;
}

// A price kept to 7 significant digits, as the short number text keeps it, but
// rounded up rather than to the nearest: a price text may show a little more
// than the price, never less, so the card never promises what the purchase
// then refuses.
int64_t BulatkanKeAtas(int64_t harga) {
  const int dibuang = BanyakDigit(harga) - kAngkaPenting;
  if (dibuang <= 0) return harga;
  const int64_t langkah = PangkatSepuluh(dibuang);
  return (harga + langkah - 1) / langkah * langkah;
}

// harga / satuan written exactly, trailing zeros and a trailing point removed,
// as the short number text writes it: 1.25, 12.5, 1500.
std::string TeksDibagi(int64_t harga, int64_t satuan) {
  std::string teks = std::to_string(harga / satuan);
  std::string pecahan = std::to_string(harga % satuan + satuan).substr(1);
  const std::size_t akhir = pecahan.find_last_not_of('0');
  // Built by appending: GCC 12 warns falsely (-Wrestrict) on "literal" + string there.
  if (akhir != std::string::npos) teks.append(".").append(pecahan, 0, akhir + 1);
  return teks;
}

std::string TeksHarga(int64_t harga, const platform::Localization& lokalisasi) {
  if (harga < 1000) return std::to_string(harga);
  const int64_t bulat = BulatkanKeAtas(harga);
  if (bulat < 1000000) return TeksDibagi(bulat, 1000) + Satuan(lokalisasi, "ribu");
  return TeksDibagi(bulat, 1000000) + Satuan(lokalisasi, "juta");
}

}  // namespace

std::string FormatUang(float uang, const platform::Localization& lokalisasi) {
  if (uang >= 1000.0f && uang < 1000000.0f) {
    return platform::OneDecimalText(uang / 1000.0f) + Satuan(lokalisasi, "ribu");
  }
  if (uang >= 1000000.0f && uang < 1000000000.0f) {
    return platform::OneDecimalText(uang / 1000000.0f) + Satuan(lokalisasi, "juta");
  }
  if (uang >= 1000000000.0f) {
    return platform::OneDecimalText(uang / 1000000000.0f) + Satuan(lokalisasi, "milyar");
  }
  return platform::ShortNumberText(uang);
}

std::string FormatTerjual(int terjual, const platform::Localization& lokalisasi) {
  if (terjual >= 1000000) {
    return platform::IntegerText(terjual / 1000000) + Satuan(lokalisasi, "juta");
  }
  return platform::IntegerText(terjual);
}

std::string FormatHargaBulat(int hargaUpgrade, const platform::Localization& lokalisasi) {
  // A whole number of thousands or millions reads as the truncated quotient
  // would; any other price keeps its decimals rather than lose them.
  return TeksHarga(hargaUpgrade, lokalisasi);
}

std::string FormatHargaToko(float harga, const platform::Localization& lokalisasi) {
  // Every caller hands over a whole price (a float past 2^24 is whole anyway);
  // nothing in play comes near the bound that keeps the 64-bit sum exact.
  if (!(harga >= 1000.0f && harga < 1e15f)) return platform::ShortNumberText(harga);
  return TeksHarga(static_cast<int64_t>(std::ceil(static_cast<double>(harga))), lokalisasi);
}

}  // namespace FormatAngka
