/*
 * Splits a reward into coins and holds the whole amount back from the plate in `tertahan`,
 * releasing one share per landing. Each coin runs its own routine: wait for its delay, move a step
 * per frame, then land. The coins under way are also listed in `terbang`, so that hiding the
 * screen can remove them and clear the held amount.
 */
#include "Scripts/Quest/KoinHadiah.h"

#include <algorithm>

#include "Scripts/GameManager/TampilanUang.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"

void KoinHadiah::Kirim(int jumlah, platform::Rect dari) {
  // Set before Pelat is called, since Pelat finds the plate through it.
  tampilan = Object().GetComponent<TampilanUang>();
  platform::GameObject* pelat = Pelat();
  if (jumlah <= 0 || jumlahKoin <= 0 || !pelat) return;
  tampilan->tertahan += jumlah;
  for (int i = 0; i < jumlahKoin; ++i) {
    platform::GameObject& koin =
        GetScene().CreateUi("koinHadiah", pelat, {0, 0, ukuranKoin, ukuranKoin});
    koin.AddComponent<platform::Image>().sprite = {"coin"};
    // Hidden until its delay has passed and its routine shows it.
    koin.SetActive(false);
    terbang.push_back(&koin);
    // The last coin brings what the equal shares leave over.
    int bagian = jumlah / jumlahKoin + (i == jumlahKoin - 1 ? jumlah % jumlahKoin : 0);
    // For 103 and 5 coins, four carry 20 and the last 23, so the landings release exactly what was
    // held.
    StartRoutine(Terbang(&koin, jedaKoin * i, dari.Centre(), bagian));
  }
}

void KoinHadiah::KirimDari(platform::GameObject& dari, int jumlah) {
  for (platform::GameObject* atas = &dari; atas; atas = atas->Parent()) {
    if (auto* koin = atas->GetComponent<KoinHadiah>()) {
      koin->Kirim(jumlah, dari.ScreenRect());
      return;
    }
  }
}

platform::Routine KoinHadiah::Terbang(platform::GameObject* koin, double tunda, platform::Vec2 dari,
                                      int bagian) {
  co_await platform::WaitSeconds{tunda};
  koin->SetActive(true);
  for (float waktu = 0.0f; waktu < lamaTerbang; waktu += DeltaTime()) {
    Letakkan(*koin, dari, waktu / lamaTerbang);
    co_await platform::NextFrame{};
  }
  Mendarat(koin, bagian);
}

// Along a curve from `dari` to the plate, first across and then up or down to
// it, slow at both ends; it stays between the two, so never off the screen.
void KoinHadiah::Letakkan(platform::GameObject& koin, platform::Vec2 dari, float kemajuan) const {
  const float t = std::clamp(kemajuan, 0.0f, 1.0f);
  // Smoothstep easing: at t = 0.25, u = 0.0625 * 2.5, about 0.16.
  const float u = t * t * (3.0f - 2.0f * t);
  const platform::Vec2 ke = Tujuan();
  // The middle control point of a quadratic Bezier curve, level with the start and in line with
  // the target.
  const platform::Vec2 tikungan{ke.x, dari.y};
  const float x = (1 - u) * (1 - u) * dari.x + 2 * u * (1 - u) * tikungan.x + u * u * ke.x;
  const float y = (1 - u) * (1 - u) * dari.y + 2 * u * (1 - u) * tikungan.y + u * u * ke.y;
  // The coin is the plate's child: placed from the plate's corner, in its scale.
  const platform::Rect pelat = Pelat()->ScreenRect();
  const float skala = koin.DrawnScale();
  // Dividing by the scale turns screen distances into the plate's own units; half a coin is taken
  // off because the rectangle starts at its corner, not its centre.
  koin.SetUiRect({(x - pelat.x) / skala - ukuranKoin / 2, (y - pelat.y) / skala - ukuranKoin / 2,
                  ukuranKoin, ukuranKoin});
}

void KoinHadiah::Mendarat(platform::GameObject* koin, int bagian) {
  // Unlisted before removal, so OnHide cannot remove the same coin again.
  terbang.erase(std::remove(terbang.begin(), terbang.end(), koin), terbang.end());
  GetScene().Remove(*koin);
  if (tampilan) tampilan->tertahan = std::max(0, tampilan->tertahan - bagian);
}

void KoinHadiah::OnHide() {
  for (platform::GameObject* koin : terbang) GetScene().Remove(*koin);
  terbang.clear();
  if (tampilan) tampilan->tertahan = 0;
}

platform::GameObject* KoinHadiah::Pelat() const {
  if (!tampilan || !tampilan->uangText) return nullptr;
  return tampilan->uangText->Object().Parent();
}

platform::Vec2 KoinHadiah::Tujuan() const {
  platform::GameObject* pelat = Pelat();
  // The plate is used unchecked: Kirim starts no flight without one.
  platform::GameObject* ikon = pelat->FindChild("icon");
  return (ikon ? ikon : pelat)->ScreenRect().Centre();
}
