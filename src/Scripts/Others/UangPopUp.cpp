#include "Scripts/Others/UangPopUp.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

#include "Scripts/Others/FormatAngka.h"
#include "platform/core/Engine.h"
#include "platform/core/SpriteRenderer.h"

void UangPopUp::OnCreate() {
  GetScene().Remove(Object(), lamaTampil);
}

void UangPopUp::Update() {
  umur += DeltaTime();
  platform::Vec3 posisi = Object().Position();
  posisi.y += kecepatanNaik * DeltaTime();
  Object().SetPosition(posisi);
  // Fully visible for the first half, then fading out.
  float alpha = std::clamp(2.0f - 2.0f * umur / lamaTampil, 0.0f, 1.0f);
  if (auto* gambar = Object().GetComponent<platform::SpriteRenderer>()) gambar->color.a = alpha;
  if (jumlahText) {
    // Formatted again only when the amount or the language changes, not every frame.
    const int locale = GetEngine().GetLocalization().SelectedLocale();
    if (!sudahDitulis || jumlah != jumlahTertulis || locale != localeTertulis) {
      // Built by appending: GCC 12 warns falsely (-Wrestrict) on "literal" + string there.
      std::string teks(1, jumlah < 0 ? '-' : '+');
      teks += FormatAngka::FormatUang(static_cast<float>(std::abs(jumlah)),
                                      GetEngine().GetLocalization());
      jumlahText->text = std::move(teks);
      jumlahTertulis = jumlah;
      localeTertulis = locale;
      sudahDitulis = true;
    }
    jumlahText->color.a = alpha;
  }
  if (jumlahPlat) jumlahPlat->color.a = alpha;
}
