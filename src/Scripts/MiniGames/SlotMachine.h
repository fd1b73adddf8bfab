// The slot machine on its own panel: a paid spin turns the reels one after
// another, each drawing a weighted random picture every frame; three equal
// pictures pay the prize of that picture. A batch of automatic spins is paid up
// front and runs by itself; the spins still owed are kept under "SpinCount", so
// a batch cut short by leaving the panel or quitting can be continued.
#pragma once

#include <climits>
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class AudioManager;
class BahanManager;
class KoleksiManager;

class SlotMachine : public platform::Component {
 public:
  static constexpr int kHargaSpin = 5000;
  static constexpr int kHadiahUang = 25000;
  static constexpr int kHadiahJackpot = 500000;
  static constexpr int kHadiahBahan = 5;
  // The largest batch whose price still fits a 32-bit amount of money.
  static constexpr int kBatasSpinDibeli = INT32_MAX / kHargaSpin;
  static constexpr double kJedaAutoSpin = 1.0;
  static constexpr double kLamaHadiah = 3.0;

  // The album items of the collection prize, drawn uniformly, with their
  // prize texts in table "Text"; koleksiSprite follows this order.
  static constexpr const char* kItemKoleksi[] = {"KoleksiKegigihan", "KoleksiKeberuntungan",
                                                 "KoleksiSumpit"};
  static constexpr const char* kTeksKoleksi[] = {"dapatkegigihan", "dapatkeberuntungan",
                                                 "dapatsumpit"};

  // The reels, in spin order.
  std::vector<platform::Image*> slots;
  // The reel pictures; positions 0 to 3 pay money, ingredients, the jackpot
  // and an album item, the rest nothing.
  std::vector<platform::Sprite> gambar;
  std::vector<platform::Sprite> koleksiSprite;
  // The weight of each picture; at least as long as gambar.
  std::vector<float> peluang;
  float spinDuration = 0.0f;
  bool lagiSpin = false;
  // Automatic spins bought and not yet started; never negative.
  int autoSpinCount = 0;
  // The size of the next batch; from 0 to kBatasSpinDibeli.
  int jumlahSpinDibeli = 0;
  platform::Text* autoSpinText = nullptr;
  platform::Text* autoSpinDibeliText = nullptr;
  platform::Button* autoSpinButton = nullptr;
  // Optional: the lock on autoSpinButton while the money does not cover the batch.
  platform::GameObject* gembokAutoSpin = nullptr;
  platform::Button* lanjutkanSpin = nullptr;
  platform::Button* spinButton = nullptr;
  platform::GameObject* panelHadiah = nullptr;
  platform::Image* hadiahImage = nullptr;
  platform::Text* textHadiah = nullptr;
  BahanManager* bahanManager = nullptr;
  KoleksiManager* koleksiManager = nullptr;
  AudioManager* audioManager = nullptr;

  // The owed spins are known from the start, so a quit that never showed the
  // panel writes back what was stored.
  void OnCreate() override;
  void OnShow() override;
  void Update() override;
  // The routines have ended by now: the spin in progress is lost.
  void OnHide() override;
  void OnQuit() override;

  // Bound to spinButton, autoSpinButton and lanjutkanSpin. Each refuses,
  // changing nothing, when the money is short or a spin of this machine is
  // still turning, pausing or showing its prize.
  void Spin();
  void AutoSpin();
  void LanjutAutoSpin();
  // The batch size steps; a plus step that would pass kBatasSpinDibeli and a
  // minus step that would go below 0 leave the size as it is.
  void TambahAutoSpin5();
  void TambahAutoSpin10();
  void KurangAutoSpin5();
  void KurangAutoSpin10();

  void SaveAutoSpin();
  platform::Routine Spinn();

  // Whether a spin routine of this machine is alive (reels turning, the pause
  // before an automatic result, or a prize display).
  bool SpinBerjalan() const { return spinBerjalan; }

 private:
  platform::Routine SpinSlots();
  platform::Routine AutoSpinSlots();
  platform::Routine SpinSlot(platform::Image* slot);
  platform::Routine AutoSpinSlot(platform::Image* slot);
  platform::Routine AutoSpinLoop();
  platform::Sprite GetRandomSprite();
  bool CheckIfSame() const;
  void GetHadiah(const platform::Sprite& sprite);
  void HadiahUang();
  void HadiahBahan();
  void HadiahUangJackpot();
  void HadiahKoleksi();

  platform::Routine TampilkanHadiah(bool otomatis);
  void SetHadiah(const char* entri, const platform::Sprite& sprite);
  void TambahJumlah(int langkah);
  void KurangJumlah(int langkah);
  std::int64_t Uang() const;

  bool spinBerjalan = false;
};
