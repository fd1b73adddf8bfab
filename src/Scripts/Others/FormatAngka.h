// The amount formatters of the HUD, the shops and the upgrade cards: small values
// in full, large ones scaled and followed by a unit word of table "Text". The
// word is looked up in every call, so a change of language shows at the next
// call, and it follows the number directly: any space belongs to the word.
#pragma once

#include <string>

#include "platform/data/Localization.h"

namespace FormatAngka {

// Money on the HUD: "ribu" from 1000, "juta" from 1000000, "milyar" from
// 1000000000, each as one-decimal text of the scaled value; below 1000 (and
// every negative value) short number text. 999999 reads 1000.0 and "ribu".
std::string FormatUang(float uang, const platform::Localization& lokalisasi);

// The sold count on the HUD: in full below 1000000, else the millions truncated
// toward zero and "juta".
std::string FormatTerjual(int terjual, const platform::Localization& lokalisasi);

// The whole-number price of the patience and spawn-speed cards: in full below
// 1000, thousands and "ribu" up to 999999, millions and "juta" from 1000000.
// A whole number of them reads as an integer (500ribu, 3juta); any other price
// keeps its decimals, as the shop prices do (1.5juta), since a price text never
// shows less than the price.
std::string FormatHargaBulat(int hargaUpgrade, const platform::Localization& lokalisasi);

// Prices and totals of the ingredient shop, the table shop and the upgrade
// cards: short number text in full below 1000, of the value / 1000 with "ribu"
// below 1000000, of the value / 1000000 with "juta" above. Kept to 7
// significant digits, rounded up where that drops digits, so the text is never
// less than the price: the largest 32-bit price reads 2147.484juta.
std::string FormatHargaToko(float harga, const platform::Localization& lokalisasi);

}  // namespace FormatAngka
