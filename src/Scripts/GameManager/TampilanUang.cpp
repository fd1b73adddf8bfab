/*
 * Formats the money only when the amount or locale differs from the last pair written.
 */
#include "Scripts/GameManager/TampilanUang.h"

#include "Scripts/Others/FormatAngka.h"
#include "platform/core/Engine.h"

void TampilanUang::Update() {
  const int uang = GetEngine().GetStore().GetInt("Uang", 0);
  const int locale = GetEngine().GetLocalization().SelectedLocale();
  // The flag forces the first write, as 0 money in locale 0 would match the starting values.
  if (sudahDitulis && uang == uangTertulis && locale == localeTertulis) return;
  uangText->text = FormatAngka::FormatUang(static_cast<float>(uang), GetEngine().GetLocalization());
  sudahDitulis = true;
  uangTertulis = uang;
  localeTertulis = locale;
}
