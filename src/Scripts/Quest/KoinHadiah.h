// A money reward on its way to the screen's money plate: a few coins fly from
// where it was claimed to the plate in about a second, and the plate's amount
// rises by a share as each coin lands. The reward is in the store before the
// first coin leaves, so a game that stops mid-flight loses nothing; only the
// plate waits for the coins. Closing the screen lands them all at once.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

class TampilanUang;

class KoinHadiah : public platform::Component {
 public:
  int jumlahKoin = 5;
  float lamaTerbang = 0.6f;  // one coin's flight, seconds
  float jedaKoin = 0.1f;     // between two coins leaving
  float ukuranKoin = 56.0f;  // reference pixels

  // Sends `jumlah`, already stored, from `dari` (a rectangle of the screen) to
  // the money plate of the screen this component is on; without a plate, nothing.
  void Kirim(int jumlah, platform::Rect dari);
  // Kirim through the nearest KoinHadiah up from `dari`, from its rectangle.
  static void KirimDari(platform::GameObject& dari, int jumlah);

  void OnHide() override;

 private:
  // One coin: it waits its turn, flies to the plate and lands with its share.
  platform::Routine Terbang(platform::GameObject* koin, double tunda, platform::Vec2 dari,
                            int bagian);
  void Letakkan(platform::GameObject& koin, platform::Vec2 dari, float kemajuan) const;
  void Mendarat(platform::GameObject* koin, int bagian);
  platform::GameObject* Pelat() const;
  // The middle of the plate's money icon (of the plate without one), on the screen.
  platform::Vec2 Tujuan() const;

  TampilanUang* tampilan = nullptr;
  std::vector<platform::GameObject*> terbang;
};
