#include "Scripts/GameManager/TampilanUang.h"

#include "Scripts/Others/FormatAngka.h"
#include "Scripts/Others/SaveSchema.h"
#include "platform/core/Engine.h"

void TampilanUang::Update() {
  const int uang = keys::Uang.Get(GetEngine().GetStore());
  const int locale = GetEngine().GetLocalization().SelectedLocale();
  if (sudahDitulis && uang == uangTertulis && locale == localeTertulis) return;
  uangText->text = FormatAngka::FormatUang(static_cast<float>(uang), GetEngine().GetLocalization());
  sudahDitulis = true;
  uangTertulis = uang;
  localeTertulis = locale;
}
