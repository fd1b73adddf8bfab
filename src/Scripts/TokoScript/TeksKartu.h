// What an upgrade card says its next level gives: the figure now against the
// figure after the purchase ("3.55 → 3.7 thousand a bowl"), or at the maximum
// the figure now alone ("3.7 thousand a bowl"). Each card's words are an entry
// of table "Text" whose "{n}" the figures fill, in the game's number formats.
#pragma once

#include <optional>
#include <string>

#include "platform/data/Localization.h"

namespace TeksKartu {

// `entri` of table "Text" with its "{n}" replaced by `angka`.
std::string Isi(const platform::Localization& lokalisasi, const char* entri,
                const std::string& angka);

// "now → next" and the unit once after both; "now" and the unit when there is
// no next level.
std::string Rentang(const std::string& sekarang, const std::optional<std::string>& berikut,
                    const std::string& satuan);

// Money as the shops write it (FormatAngka::FormatHargaToko); the unit word is
// written once when both figures share it ("3.55 → 3.7 thousand"), after
// each when they do not ("950 → 1.1 thousand").
std::string RentangHarga(int sekarang, std::optional<int> berikut,
                         const platform::Localization& lokalisasi);

// Seconds in short number text, then the word "detik" of table "Text".
std::string RentangDetik(float sekarang, std::optional<float> berikut,
                         const platform::Localization& lokalisasi);

}  // namespace TeksKartu
