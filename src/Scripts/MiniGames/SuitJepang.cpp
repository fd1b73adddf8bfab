/*
 * Plays a duel of single-card rounds between two equal hands. StartGame takes the fee, deals, and
 * connects the buttons; PilihKartu notes the player's choice, and BukaKartuAI draws the other
 * side's card, has TentukanPemenang score the round and HilangkanKartu take both cards away. When
 * the hands are empty, GameSelesai pays by the score. Banners and panels come and go through
 * delayed calls, which run beside the round logic and are cancelled by name when a new duel
 * starts.
 */
#include "Scripts/MiniGames/SuitJepang.h"

#include <algorithm>
#include <string>
#include <utility>

#include "Scripts/Audio/AudioManager.h"
#include "Scripts/Others/KabarUang.h"
#include "Scripts/Others/SaveSchema.h"
#include "platform/core/Engine.h"
#include "platform/data/NumberText.h"

namespace {

constexpr double kLamaBanner = 2.0;
constexpr double kLamaHasil = 2.0;
// Equal to kLamaHasil, so the next round's banner is due just as the result panel leaves.
constexpr double kBannerBerikut = 2.0;
// Counted from the reveal: the result goes at 2 seconds, the played cards are covered at 3, and
// the next banner, shown at 2, leaves at 4.
constexpr double kKartuTertutup = 3.0;
constexpr double kPanelAkhir = 2.0;

// What each kind beats, by its value.
constexpr Kartu kMengalahkan[] = {Kartu::Kertas, Kartu::Gunting, Kartu::Batu};

// Both sides start from this same hand, two cards of each kind, so a duel lasts six rounds.
constexpr Kartu kTanganAwal[] = {Kartu::Gunting, Kartu::Gunting, Kartu::Batu,
                                 Kartu::Batu,    Kartu::Kertas,  Kartu::Kertas};

// Every delayed call of a duel, cancelled when the next one starts.
constexpr const char* kPanggilan[] = {"TampilkanRonde", "SembunyikanRonde",
                                      "SembunyikanResultRonde", "ResetKartu", "Result"};

// The hand less its first card of kind `kartu`, the rest closing up.
std::vector<Kartu> Tanpa(const std::vector<Kartu>& tangan, Kartu kartu) {
  std::vector<Kartu> sisa = tangan;
  auto it = std::find(sisa.begin(), sisa.end(), kartu);
  // A kind that is not in the hand leaves the copy as it was.
  if (it != sisa.end()) sisa.erase(it);
  return sisa;
}

}  // namespace

bool SuitJepang::Mengalahkan(Kartu a, Kartu b) {
  // The numeric value of a picks the entry, so the order of kMengalahkan is tied to the values of
  // Kartu and the two must change together.
  return kMengalahkan[static_cast<int>(a)] == b;
}

void SuitJepang::OnShow() {
  panelStart->SetActive(true);
  panelMenangRonde->SetActive(false);
}

void SuitJepang::Update() {
  textSkorPlayer->text = platform::IntegerText(skorPlayer);
  textSkorAI->text = platform::IntegerText(skorAI);
  startButton->interactable = keys::Uang.Get(GetEngine().GetStore()) >= kBiayaMain;
}

void SuitJepang::StartGame() {
  platform::Store& store = GetEngine().GetStore();
  int uang = keys::Uang.Get(store);
  if (uang < kBiayaMain) return;
  // The last duel's panel steps would otherwise land in this one.
  for (const char* panggilan : kPanggilan) CancelInvoke(panggilan);
  keys::Uang.Set(store, uang - kBiayaMain);
  store.Save();
  // Handler i belongs to button i. Handlers kept from the last duel would make one tap call
  // PilihKartu more than once.
  for (std::size_t i = 0; i < kartuHandlers.size(); ++i) {
    tombolKartuPlayer[i]->RemoveListener(kartuHandlers[i]);
  }
  kartuHandlers.clear();
  for (platform::Button* tombol : tombolKartuPlayer) tombol->interactable = true;
  // Zero means no handler has been added yet, as before the first duel.
  if (siapHandler != 0) tombolSiap->RemoveListener(siapHandler);
  kartuPlayer.clear();
  kartuAI.clear();
  skorAI = 0;
  rondeSaatIni = 1;
  skorPlayer = 0;
  // Must follow the reset of rondeSaatIni, which the banner prints, and the cancelling above,
  // which would otherwise remove the call that hides this banner.
  TampilkanRonde();
  kartuPlayer.assign(std::begin(kTanganAwal), std::end(kTanganAwal));
  kartuAI.assign(std::begin(kTanganAwal), std::end(kTanganAwal));
  Shuffle(kartuPlayer);
  Shuffle(kartuAI);
  for (std::size_t i = 0; i < tombolKartuPlayer.size(); ++i) {
    platform::Button& tombol = *tombolKartuPlayer[i];
    // A button with no card behind it shows the back, so the scene may hold more buttons than the
    // hand has cards.
    SetGambar(tombol, i < kartuPlayer.size() ? GetSprite(kartuPlayer[i]) : backgroundSprite);
    int index = static_cast<int>(i);
    kartuHandlers.push_back(tombol.AddListener([this, index] { PilihKartu(index); }));
  }
  for (platform::Image* kartu : kartuAIIconArray) {
    kartu->sprite = backgroundSprite;
    kartu->Object().SetActive(true);
  }
  siapHandler = tombolSiap->AddListener([this] { BukaKartuAI(); });
  // Stays off until PilihKartu has set a choice, so a round cannot be scored with the card of an
  // earlier one.
  tombolSiap->interactable = false;
}

void SuitJepang::Shuffle(std::vector<Kartu>& list) {
  platform::Random& random = GetEngine().GetRandom();
  int n = static_cast<int>(list.size());
  while (n > 1) {
    // k is drawn from the n places not yet fixed, the last included. With six cards the first pass
    // picks from 0 to 5 and swaps into place 5, the next picks from 0 to 4, until one card is
    // left.
    int k = random.Range(0, n);
    n -= 1;
    std::swap(list[n], list[k]);
  }
}

platform::Sprite SuitJepang::GetSprite(Kartu kartu) const {
  switch (kartu) {
    case Kartu::Gunting:
      return guntingSprite;
    case Kartu::Batu:
      return batuSprite;
    case Kartu::Kertas:
      return kertasSprite;
  }
  // Reached only for a value that is none of the three kinds; it gives an empty sprite.
  return {};
}

void SuitJepang::TampilkanRonde() {
  rondePanel->SetActive(true);
  rondeText->text =
      GetEngine().GetLocalization().Get("Main Menu", "ronde") + platform::IntegerText(rondeSaatIni);
  Invoke("SembunyikanRonde", kLamaBanner, &SuitJepang::SembunyikanRonde);
}

void SuitJepang::SembunyikanRonde() {
  rondePanel->SetActive(false);
}

// A card beyond the hand is never interactable, so its tap cannot land here;
// the check keeps a stray call harmless.
void SuitJepang::PilihKartu(int index) {
  if (index < 0 || index >= static_cast<int>(kartuPlayer.size())) return;
  // Keeps the kind, not the position, so tapping either of two equal cards is the same play. The
  // card stays in the hand until the reveal, and another tap before that simply replaces the
  // choice.
  pilihanPlayer = kartuPlayer[index];
  kartuPlayerDipilih->sprite = GetSprite(pilihanPlayer);
  tombolSiap->interactable = true;
}

void SuitJepang::BukaKartuAI() {
  // An empty hand has no index to draw.
  if (kartuAI.empty()) return;
  int r = GetEngine().GetRandom().Range(0, static_cast<int>(kartuAI.size()));
  pilihanAI = kartuAI[r];
  kartuAIIcon->sprite = GetSprite(pilihanAI);
  // Scoring comes before HilangkanKartu because it reads the hand sizes to tell whether another
  // round follows.
  TentukanPemenang();
  tombolSiap->interactable = false;
  HilangkanKartu();
  Invoke("ResetKartu", kKartuTertutup, &SuitJepang::ResetKartu);
}

void SuitJepang::TentukanPemenang() {
  // Stays in place when both kinds are equal; such a round scores for nobody but still uses up
  // both cards.
  const char* entri = "rondeimbang";
  if (pilihanPlayer != pilihanAI) {
    bool menang = Mengalahkan(pilihanPlayer, pilihanAI);
    entri = menang ? "menangronde" : "kalahronde";
    (menang ? skorPlayer : skorAI) += 1;
  }
  textResultRonde->text = GetEngine().GetLocalization().Get("Main Menu", entri);
  TampilkanResultRonde();
  // Raised before the delayed banner runs, so that banner already shows the coming round.
  rondeSaatIni += 1;
  // The played cards leave the hands only after this, so one card left means
  // this was the last round.
  if (kartuPlayer.size() > 1 && kartuAI.size() > 1) {
    Invoke("TampilkanRonde", kBannerBerikut, &SuitJepang::TampilkanRonde);
  }
}

void SuitJepang::TampilkanResultRonde() {
  resultRondePanel->SetActive(true);
  Invoke("SembunyikanResultRonde", kLamaHasil, &SuitJepang::SembunyikanResultRonde);
}

void SuitJepang::SembunyikanResultRonde() {
  resultRondePanel->SetActive(false);
}

void SuitJepang::HilangkanKartu() {
  // Playing Batu from Batu, Kertas, Batu leaves Kertas, Batu. The cards move up to buttons 0 and
  // 1, and button 2 is turned off and shows the back.
  kartuPlayer = Tanpa(kartuPlayer, pilihanPlayer);
  kartuAI = Tanpa(kartuAI, pilihanAI);
  // Every button is redrawn, since removing one card shifts all those after it.
  for (std::size_t i = 0; i < tombolKartuPlayer.size(); ++i) {
    platform::Button& tombol = *tombolKartuPlayer[i];
    bool ada = i < kartuPlayer.size();
    tombol.interactable = ada;
    SetGambar(tombol, ada ? GetSprite(kartuPlayer[i]) : backgroundSprite);
  }
  // These icons show only backs, so they reveal how many cards are left and not which.
  for (std::size_t i = 0; i < kartuAIIconArray.size(); ++i) {
    bool ada = i < kartuAI.size();
    if (ada) kartuAIIconArray[i]->sprite = backgroundSprite;
    kartuAIIconArray[i]->Object().SetActive(ada);
  }
  // Both hands lose one card a round and so run out together, after the sixth.
  if (kartuPlayer.empty() || kartuAI.empty()) GameSelesai();
}

// Pays and saves at once while the closing panel follows 2 seconds later, so the prize does not
// depend on that panel ever being shown.
void SuitJepang::GameSelesai() {
  Invoke("Result", kPanelAkhir, &SuitJepang::Result);
  platform::Store& store = GetEngine().GetStore();
  const platform::Localization& lokalisasi = GetEngine().GetLocalization();
  std::string ribu = lokalisasi.Get("Text", "ribu");
  if (skorPlayer > skorAI) {
    // A prize never wraps the money round to a debt.
    keys::Uang.Add(store, kHadiahMenang);
    KabarUang::KabarkanDiPanel(Object(), kHadiahMenang);
    textAkhir->text = lokalisasi.Get("Main Menu", "kamumenang");
    // The label counts in thousands, so the amount is divided by 1000 before the "ribu" text is
    // added.
    rewardText->text = platform::IntegerText(kHadiahMenang / 1000) + ribu;
  } else if (skorPlayer < skorAI) {
    textAkhir->text = lokalisasi.Get("Main Menu", "kamukalah");
    // Not = "0": GCC 12 warns falsely (-Wrestrict) on that assignment here.
    rewardText->text = std::string(1, '0');
  } else {
    keys::Uang.Add(store, kHadiahImbang);
    KabarUang::KabarkanDiPanel(Object(), kHadiahImbang);
    textAkhir->text = lokalisasi.Get("Main Menu", "imbang");
    rewardText->text = platform::IntegerText(kHadiahImbang / 1000) + ribu;
  }
  store.Save();
  // No card can be picked after the end; StartGame turns the buttons on again.
  for (platform::Button* tombol : tombolKartuPlayer) tombol->interactable = false;
  tombolSiap->interactable = false;
}

void SuitJepang::ResetKartu() {
  kartuAIIcon->sprite = backgroundSprite;
  kartuPlayerDipilih->sprite = backgroundSprite;
}

void SuitJepang::Result() {
  // The texts on this panel were already filled in by GameSelesai, so showing it is all that
  // remains.
  panelMenangRonde->SetActive(true);
  if (audioManager) audioManager->PlaySFX(audioManager->reward);
}

void SuitJepang::SetGambar(platform::Button& button, const platform::Sprite& sprite) {
  // The button's object must carry an Image, as the lookup is used unchecked.
  button.Object().GetComponent<platform::Image>()->sprite = sprite;
}
