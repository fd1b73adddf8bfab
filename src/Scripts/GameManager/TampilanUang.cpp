#include "Scripts/GameManager/TampilanUang.h"

#include "Scripts/Others/FormatAngka.h"
#include "platform/core/Engine.h"

void TampilanUang::Update() {
  uangText->text = FormatAngka::FormatUang(
      static_cast<float>(GetEngine().GetStore().GetInt("Uang", 0)), GetEngine().GetLocalization());
}
