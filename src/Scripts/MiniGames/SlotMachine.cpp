/*
 * Plays paid spins through one set of reel routines. Spin buys a single turn, AutoSpin buys a
 * batch, and LanjutAutoSpin resumes spins already paid for. Each starts a routine that turns the
 * reels, compares their sprites, lets GetHadiah credit the prize, saves, and only then shows the
 * prize panel. spinBerjalan is set before the routine starts and cleared at its end, so two of
 * them never overlap. autoSpinCount is the working copy of the owed spins, and SaveAutoSpin writes
 * it to the store.
 */
#include "Scripts/MiniGames/SlotMachine.h"

#include <algorithm>

#include "Scripts/Audio/AudioManager.h"
#include "Scripts/GameManager/BahanManager.h"
#include "Scripts/Others/HargaMieAyam.h"
#include "Scripts/Others/KabarUang.h"
#include "Scripts/Others/SaveSchema.h"
#include "Scripts/Quest/KoleksiManager.h"
#include "platform/core/Engine.h"
#include "platform/data/NumberText.h"

namespace {

// Bounds the draw in HadiahKoleksi, so kItemKoleksi, kTeksKoleksi and koleksiSprite each need at
// least this many entries.
constexpr int kJumlahKoleksi = 3;

// The paying positions of gambar.
constexpr std::size_t kUang = 0;
constexpr std::size_t kBahan = 1;
constexpr std::size_t kJackpot = 2;
constexpr std::size_t kKoleksi = 3;

// Every album item the prize hands out is a key of the save.
static_assert(keys::Find(SlotMachine::kItemKoleksi[0]) &&
              keys::Find(SlotMachine::kItemKoleksi[1]) && keys::Find(SlotMachine::kItemKoleksi[2]));

}  // namespace

void SlotMachine::OnCreate() {
  // A negative stored count is taken as none owed.
  autoSpinCount = std::max(0, keys::SpinCount.Get(GetEngine().GetStore()));
}

void SlotMachine::OnShow() {
  autoSpinCount = std::max(0, keys::SpinCount.Get(GetEngine().GetStore()));
  lagiSpin = false;
  // A routine cut off by hiding the panel never reaches its own last lines, so the flags it would
  // have cleared are cleared here.
  spinBerjalan = false;
  lanjutkanSpin->interactable = autoSpinCount > 0;
  // Its display ended with the panel, and nothing else would take it down.
  panelHadiah->SetActive(false);
}

void SlotMachine::OnHide() {
  spinBerjalan = false;
  SaveAutoSpin();
  GetEngine().GetStore().Save();
}

void SlotMachine::OnQuit() {
  SaveAutoSpin();
}

void SlotMachine::Update() {
  autoSpinText->text = GetEngine().GetLocalization().Get("Main Menu", "sisaspin") +
                       platform::IntegerText(autoSpinCount);
  autoSpinDibeliText->text = platform::IntegerText(jumlahSpinDibeli);
  std::int64_t uang = Uang();
  // Spins still owed also block new purchases, so the player has to run them off through
  // lanjutkanSpin first.
  bool bebas = autoSpinCount == 0 && !lagiSpin && !spinBerjalan;
  // Widened before multiplying, so the price cannot overflow for any batch size.
  bool batchTerbayar = uang >= static_cast<std::int64_t>(jumlahSpinDibeli) * kHargaSpin;
  autoSpinButton->interactable = bebas && batchTerbayar;
  // The lock should be active exactly when the batch is not covered. Equal values therefore mean
  // it is in the wrong state, and SetActive is called only on a change.
  if (gembokAutoSpin && gembokAutoSpin->ActiveSelf() == batchTerbayar) {
    gembokAutoSpin->SetActive(!batchTerbayar);
  }
  spinButton->interactable = bebas && uang >= kHargaSpin;
}

std::int64_t SlotMachine::Uang() const {
  return keys::Uang.Get(GetEngine().GetStore());
}

void SlotMachine::Spin() {
  if (spinBerjalan || Uang() < kHargaSpin) return;
  platform::Store& store = GetEngine().GetStore();
  keys::Uang.Set(store, keys::Uang.Get(store) - kHargaSpin);
  // The fee is saved before the reels turn, so leaving in the middle of a spin does not give it
  // back.
  store.Save();
  spinBerjalan = true;
  StartRoutine(Spinn());
}

platform::Routine SlotMachine::Spinn() {
  co_await SpinSlots();
  if (CheckIfSame()) {
    GetHadiah(slots.front()->sprite);
    // Saved before the display, whose wait ends early if the panel is hidden; the prize is then
    // already kept.
    GetEngine().GetStore().Save();
    co_await TampilkanHadiah(false);
  }
  lagiSpin = false;
  spinBerjalan = false;
}

void SlotMachine::AutoSpin() {
  std::int64_t harga = static_cast<std::int64_t>(jumlahSpinDibeli) * kHargaSpin;
  if (spinBerjalan || Uang() < harga) return;
  platform::Store& store = GetEngine().GetStore();
  keys::Uang.Set(store, static_cast<int>(Uang() - harga));
  // Added in 64 bits and capped, so a large batch on top of owed spins stops at INT32_MAX and does
  // not turn negative.
  autoSpinCount = static_cast<int>(std::min<std::int64_t>(
      INT32_MAX, static_cast<std::int64_t>(autoSpinCount) + jumlahSpinDibeli));
  // Stored with the money it cost, before the first spin is counted off: a spin
  // leaves the owed count only with its result (AutoSpinLoop).
  SaveAutoSpin();
  store.Save();
  spinBerjalan = true;
  StartRoutine(AutoSpinLoop());
}

// Takes no money, since AutoSpin charged for the whole batch when it was bought.
void SlotMachine::LanjutAutoSpin() {
  if (spinBerjalan) return;
  // Within this class only OnShow enables the button again.
  lanjutkanSpin->interactable = false;
  spinBerjalan = true;
  StartRoutine(AutoSpinLoop());
}

platform::Routine SlotMachine::AutoSpinLoop() {
  // With nothing owed the body is skipped and the routine just clears the flags.
  while (autoSpinCount > 0) {
    co_await AutoSpinSlots();
    co_await platform::WaitSeconds{kJedaAutoSpin};
    // The prize and the spin it came from leave together, in one commit: a kill
    // during the prize display must not find the spin still owed.
    const bool menang = CheckIfSame();
    if (menang) GetHadiah(slots.front()->sprite);
    SaveAutoSpin();
    GetEngine().GetStore().Save();
    if (menang) co_await TampilkanHadiah(true);
  }
  lagiSpin = false;
  spinBerjalan = false;
}

// Shows the prize GetHadiah has paid.
platform::Routine SlotMachine::TampilkanHadiah(bool otomatis) {
  panelHadiah->SetActive(true);
  if (otomatis && audioManager) audioManager->PlaySFX(audioManager->reward);
  co_await platform::WaitSeconds{kLamaHadiah};
  panelHadiah->SetActive(false);
}

platform::Routine SlotMachine::SpinSlots() {
  // Each reel is awaited before the next begins, so three reels at 2 seconds each take about 6
  // seconds in all.
  for (platform::Image* slot : slots) co_await SpinSlot(slot);
}

platform::Routine SlotMachine::AutoSpinSlots() {
  // Counted off in memory when the reels start. With 10 owed, the store keeps 10 until
  // AutoSpinLoop writes 9 along with the result; OnHide or OnQuit in between writes 9 as well.
  autoSpinCount -= 1;
  for (platform::Image* slot : slots) co_await AutoSpinSlot(slot);
}

platform::Routine SlotMachine::SpinSlot(platform::Image* slot) {
  float timer = 0.0f;
  // Every frame draws a new picture, and the last one drawn before the time is up is the result.
  // With a spinDuration of 0 nothing is drawn and the reel keeps its picture.
  while (timer < spinDuration) {
    lagiSpin = true;
    slot->sprite = GetRandomSprite();
    timer += DeltaTime();
    co_await platform::NextFrame{};
  }
  lagiSpin = false;
}

platform::Routine SlotMachine::AutoSpinSlot(platform::Image* slot) {
  co_await SpinSlot(slot);
}

// Draws a point on the summed weights and returns the picture whose stretch contains it. With
// weights 1, 3 and 6 the total is 10; a draw of 3.5 passes the first sum, 1, and falls within the
// second, 4, giving picture 1.
platform::Sprite SlotMachine::GetRandomSprite() {
  float total = 0.0f;
  for (float bobot : peluang) total += bobot;
  float r = GetEngine().GetRandom().Range(0.0f, total);
  float jumlah = 0.0f;
  for (std::size_t i = 0; i < gambar.size(); ++i) {
    jumlah += peluang[i];
    if (r <= jumlah) return gambar[i];
  }
  // Reached when r lies beyond the summed weights of the pictures, through rounding or because
  // peluang is longer than gambar. gambar must not be empty.
  return gambar.back();
}

// Compares every reel with the first. Without reels this would be true, and the callers then read
// slots.front(), so at least one is required.
bool SlotMachine::CheckIfSame() const {
  return std::all_of(slots.begin(), slots.end(), [this](const platform::Image* slot) {
    return slot->sprite == slots.front()->sprite;
  });
}

void SlotMachine::GetHadiah(const platform::Sprite& sprite) {
  for (std::size_t i = 0; i < gambar.size(); ++i) {
    // The search goes on after a hit, so the sprites in gambar need to be distinct for a win to
    // pay a single prize.
    if (gambar[i] != sprite) continue;
    // Positions from 4 on pay nothing.
    if (i == kUang) HadiahUang();
    if (i == kBahan) HadiahBahan();
    if (i == kJackpot) HadiahUangJackpot();
    if (i == kKoleksi) HadiahKoleksi();
  }
}

void SlotMachine::SetHadiah(const char* entri, const platform::Sprite& sprite) {
  textHadiah->text = GetEngine().GetLocalization().Get("Text", entri);
  hadiahImage->sprite = sprite;
}

// A prize never wraps the money round to a debt.
void SlotMachine::HadiahUang() {
  keys::Uang.Add(GetEngine().GetStore(), kHadiahUang);
  KabarUang::KabarkanDiPanel(Object(), kHadiahUang);
  SetHadiah("dapatuangijo", gambar[kUang]);
}

void SlotMachine::HadiahBahan() {
  platform::Store& store = GetEngine().GetStore();
  std::int64_t batas = bahanManager->GetBatasStok();
  for (int i = 0; i < HargaMieAyam::kJumlahBahan; ++i) {
    std::int64_t stok = keys::Stok(i).Get(store);
    // Every ingredient is topped up separately and capped at the limit: with a limit of 100, a
    // stock of 98 becomes 100 and one of 40 becomes 45.
    keys::Stok(i).Set(store, static_cast<int>(std::min(stok + kHadiahBahan, batas)));
  }
  SetHadiah("dapatbahan", gambar[kBahan]);
}

void SlotMachine::HadiahUangJackpot() {
  keys::Uang.Add(GetEngine().GetStore(), kHadiahJackpot);
  KabarUang::KabarkanDiPanel(Object(), kHadiahJackpot);
  SetHadiah("dapatuangemas", gambar[kJackpot]);
}

void SlotMachine::HadiahKoleksi() {
  // One index picks the save key, the text and the sprite, so the three lists have to keep the
  // same order.
  int k = GetEngine().GetRandom().Range(0, kJumlahKoleksi);
  koleksiManager->UnlockItem(kItemKoleksi[k]);
  SetHadiah(kTeksKoleksi[k], koleksiSprite[k]);
}

void SlotMachine::SaveAutoSpin() {
  keys::SpinCount.Set(GetEngine().GetStore(), autoSpinCount);
}

void SlotMachine::TambahJumlah(int langkah) {
  // The step is taken off the limit, not added to the size, so the test itself cannot overflow.
  // The limit is 429496, so a step of 10 still works at 429486 but not at 429487.
  if (jumlahSpinDibeli <= kBatasSpinDibeli - langkah) jumlahSpinDibeli += langkah;
}

void SlotMachine::KurangJumlah(int langkah) {
  if (jumlahSpinDibeli >= langkah) jumlahSpinDibeli -= langkah;
}

void SlotMachine::TambahAutoSpin5() {
  TambahJumlah(5);
}

void SlotMachine::TambahAutoSpin10() {
  TambahJumlah(10);
}

void SlotMachine::KurangAutoSpin5() {
  KurangJumlah(5);
}

void SlotMachine::KurangAutoSpin10() {
  KurangJumlah(10);
}
