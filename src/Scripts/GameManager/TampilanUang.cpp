/*
 * Shows the stored money less the held-back amount, and skips the formatting while the shown
 * amount and locale are unchanged.
 */
#include "Scripts/GameManager/TampilanUang.h"

#include <algorithm>
#include <cstdint>

#include "Scripts/Others/FormatAngka.h"
#include "Scripts/Others/SaveSchema.h"
#include "platform/core/Engine.h"

void TampilanUang::Update() {
  // The subtraction runs in 64 bits to avoid int overflow; 50 stored with 80 held back shows 0.
  const int uang = static_cast<int>(
      std::max<std::int64_t>(std::int64_t{keys::Uang.Get(GetEngine().GetStore())} - tertahan, 0));
  const int locale = GetEngine().GetLocalization().SelectedLocale();
  if (sudahDitulis && uang == uangTertulis && locale == localeTertulis) return;
  uangText->text = FormatAngka::FormatUang(static_cast<float>(uang), GetEngine().GetLocalization());
  sudahDitulis = true;
  uangTertulis = uang;
  localeTertulis = locale;
}
