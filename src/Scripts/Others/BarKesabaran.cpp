#include "Scripts/Others/BarKesabaran.h"

#include <algorithm>

#include "Scripts/Others/Pembeli.h"

namespace {

// Green while there is time, through yellow to red as it runs out.
constexpr platform::Color kWarnaPenuh{0.49f, 0.76f, 0.35f, 1.0f};
constexpr platform::Color kWarnaTengah{1.0f, 0.83f, 0.36f, 1.0f};
constexpr platform::Color kWarnaHabis{0.88f, 0.33f, 0.25f, 1.0f};

platform::Color Campur(platform::Color a, platform::Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1.0f};
}

}  // namespace

void BarKesabaran::Mulai(float lamaSabar) {
  lama = lamaSabar;
  berlalu = 0.0f;
  Object().SetActive(true);
  Gambar();
}

void BarKesabaran::Update() {
  // Seated, or gone off angry: the wait is over.
  if (!pembeli->Mengantri) {
    Object().SetActive(false);
    return;
  }
  berlalu += DeltaTime();
  Gambar();
}

float BarKesabaran::Sisa() const {
  if (lama <= 0.0f) return 0.0f;
  return std::clamp(1.0f - berlalu / lama, 0.0f, 1.0f);
}

void BarKesabaran::Gambar() {
  float sisa = Sisa();
  // Shrinks towards the bar's left end.
  isi->SetLocalScale({sisa, 1.0f});
  platform::Vec3 posisi = isi->LocalPosition();
  posisi.x = -lebar * (1.0f - sisa) / 2.0f;
  isi->SetLocalPosition(posisi);
  if (auto* gambar = isi->GetComponent<platform::SpriteRenderer>()) {
    gambar->color = sisa > 0.5f ? Campur(kWarnaTengah, kWarnaPenuh, (sisa - 0.5f) * 2.0f)
                                : Campur(kWarnaHabis, kWarnaTengah, sisa * 2.0f);
  }
}
