#include "Scripts/Others/FormatAngka.h"

#include "platform/data/NumberText.h"

namespace FormatAngka {

namespace {

std::string Satuan(const platform::Localization& lokalisasi, const char* kata) {
  return lokalisasi.Get("Text", kata);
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
  if (hargaUpgrade >= 1000 && hargaUpgrade <= 999999) {
    return platform::IntegerText(hargaUpgrade / 1000) + Satuan(lokalisasi, "ribu");
  }
  if (hargaUpgrade >= 1000000) {
    return platform::IntegerText(hargaUpgrade / 1000000) + Satuan(lokalisasi, "juta");
  }
  return platform::IntegerText(hargaUpgrade);
}

std::string FormatHargaToko(float harga, const platform::Localization& lokalisasi) {
  if (harga >= 1000.0f && harga < 1000000.0f) {
    return platform::ShortNumberText(harga / 1000.0f) + Satuan(lokalisasi, "ribu");
  }
  if (harga >= 1000000.0f) {
    return platform::ShortNumberText(harga / 1000000.0f) + Satuan(lokalisasi, "juta");
  }
  return platform::ShortNumberText(harga);
}

}  // namespace FormatAngka
