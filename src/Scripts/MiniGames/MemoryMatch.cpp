/*
 * Runs one game over parallel arrays: cardValues and isCardOpen share the index of buttons, and
 * openCardIndex holds the first card of a turn until the second is tapped. Mulai takes the fee,
 * deals the cards and starts the countdown; from then on taps arrive in OpenCard and ticks in
 * KurangiWaktu, and either can finish the game. Both ways out go through GameSelesai, which stops
 * taps and ticks, before Hadiah pays. While an unequal pair waits for CloseCards, isChecking makes
 * further taps do nothing.
 */
#include "Scripts/MiniGames/MemoryMatch.h"

#include <string>
#include <utility>

#include "Scripts/Audio/AudioManager.h"
#include "Scripts/Others/KabarUang.h"
#include "Scripts/Others/SaveSchema.h"
#include "platform/core/Engine.h"
#include "platform/data/NumberText.h"
#include "platform/ui/Image.h"

namespace {

constexpr double kLangkahWaktu = 1.0;
constexpr double kLamaTerbuka = 1.0;

}  // namespace

// Cards stay untappable until Mulai has dealt, because before the first deal cardValues and
// isCardOpen are still empty.
void MemoryMatch::OnShow() {
  isChecking = false;
  currentTime = 0;
  matchedPairs = 0;
  openCardIndex = -1;
  openedCards = 0;
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    buttons[i]->interactable = false;
    SetGambar(static_cast<int>(i), backgroundSprite);
  }
  startButton->Object().SetActive(true);
  panelHadiah->SetActive(false);
}

// The panel's routines have ended by now, so a pending CloseCards never runs.
void MemoryMatch::OnHide() {
  isGameStarted = false;
  CancelInvoke("KurangiWaktu");
}

void MemoryMatch::Update() {
  // Read anew each frame, so the button follows money that changes while the panel is open.
  startButton->interactable = keys::Uang.Get(GetEngine().GetStore()) >= kBiayaMain;
  waktu->text = platform::IntegerText(currentTime);
  skor->text = platform::IntegerText(matchedPairs);
  startButton->Object().SetActive(!isGameStarted);
}

void MemoryMatch::Mulai() {
  platform::Store& store = GetEngine().GetStore();
  int uang = keys::Uang.Get(store);
  if (uang < kBiayaMain) return;
  // What the last game left pending (a CloseCards after a time-out, the
  // countdown) would otherwise act on this game's cards.
  StopAllRoutines();
  CancelInvoke("KurangiWaktu");
  keys::Uang.Set(store, uang - kBiayaMain);
  store.Save();
  ResetCard();
  Terclaim = false;
  currentTime = timeLimit;
  int n = static_cast<int>(buttons.size());
  cardValues.assign(n, 0);
  isCardOpen.assign(n, false);
  // Each face is written once into either half. With 12 buttons, i runs from 0 to 5 and face 2
  // lands at 2 and at 8, so every face has exactly one partner before the shuffle.
  for (int i = 0; i < n / 2; ++i) {
    cardValues[i] = i;
    cardValues[i + n / 2] = i;
  }
  Shuffle(cardValues);
  // Handler i was added to button i, so both lists are walked together. Before the first game the
  // list is empty and nothing is removed; a handler left behind would call OpenCard twice for one
  // tap.
  for (std::size_t i = 0; i < cardHandlers.size(); ++i) buttons[i]->RemoveListener(cardHandlers[i]);
  cardHandlers.clear();
  for (int i = 0; i < n; ++i) {
    cardHandlers.push_back(buttons[i]->AddListener([this, i] { OpenCard(i); }));
  }
  for (platform::Button* button : buttons) button->interactable = true;
  isGameStarted = true;
  // The first tick comes after a full second, so a timeLimit of 20 runs out on the twentieth tick.
  InvokeRepeating("KurangiWaktu", kLangkahWaktu, kLangkahWaktu, &MemoryMatch::KurangiWaktu);
}

void MemoryMatch::Shuffle(std::vector<int>& array) {
  platform::Random& random = GetEngine().GetRandom();
  for (int i = static_cast<int>(array.size()) - 1; i >= 1; --i) {
    // The range takes in i itself, so a card may stay where it is; without that, some orders could
    // never come up.
    int r = random.Range(0, i + 1);
    std::swap(array[i], array[r]);
  }
}

void MemoryMatch::KurangiWaktu() {
  if (!isGameStarted) return;
  currentTime -= 1;
  if (currentTime > 0) return;
  // Cleared before the payout, so a further tick would return at the top.
  isGameStarted = false;
  GameSelesai();
  EndGame();
}

void MemoryMatch::OpenCard(int index) {
  if (index < 0 || index >= static_cast<int>(isCardOpen.size())) return;
  // An open card refuses its own second tap, so it can never be matched with itself, and matched
  // cards stay out of play for the rest of the game.
  if (isCardOpen[index] || isChecking) return;
  PlaySFX(false);
  SetGambar(index, images[cardValues[index]]);
  isCardOpen[index] = true;
  if (openCardIndex == -1) {
    openCardIndex = index;
    return;
  }
  isChecking = true;
  if (cardValues[index] == cardValues[openCardIndex]) {
    PlaySFX(true);
    isChecking = false;
    matchedPairs += 1;
    openedCards += 2;
  } else {
    // The routine takes both indices by value, which matters because openCardIndex is reset just
    // below while the routine is still waiting.
    StartRoutine(CloseCards(index, openCardIndex));
  }
  openCardIndex = -1;
  // openedCards grows only on a match, by two, so cards lying open unmatched do not count. With 12
  // cards the sixth match brings it to 12 and wins.
  if (openedCards == static_cast<int>(buttons.size())) {
    isGameStarted = false;
    GameSelesai();
    Win();
  }
}

platform::Routine MemoryMatch::CloseCards(int index1, int index2) {
  // isChecking stays true across this wait, so no third card can be turned before both are face
  // down again.
  co_await platform::WaitSeconds{kLamaTerbuka};
  SetGambar(index1, backgroundSprite);
  SetGambar(index2, backgroundSprite);
  isCardOpen[index1] = false;
  isCardOpen[index2] = false;
  isChecking = false;
}

void MemoryMatch::ResetCard() {
  isChecking = false;
  matchedPairs = 0;
  openCardIndex = -1;
  openedCards = 0;
  for (std::size_t i = 0; i < buttons.size(); ++i) SetGambar(static_cast<int>(i), backgroundSprite);
}

void MemoryMatch::GameSelesai() {
  for (platform::Button* button : buttons) button->interactable = false;
  CancelInvoke("KurangiWaktu");
}

void MemoryMatch::Win() {
  Hadiah(kHadiahMenang, "menangmemory", kHadiahMenang / 1000);
}

void MemoryMatch::EndGame() {
  // Three pairs at 5 thousand each pay 15000 and are shown as 15 before the "ribu" text. With no
  // pair found the prize is 0, and the panel still opens.
  Hadiah(matchedPairs * rewardPerPair * 1000, "gameover", matchedPairs * rewardPerPair);
}

// Paid once per game, however often the prize panel is asked for.
void MemoryMatch::Hadiah(int uang, const char* judul, int ribu) {
  // A prize never wraps the money round to a debt.
  if (!Terclaim) {
    keys::Uang.Add(GetEngine().GetStore(), uang);
    GetEngine().GetStore().Save();
    Terclaim = true;
    KabarUang::KabarkanDiPanel(Object(), uang);
  }
  panelHadiah->SetActive(true);
  PlaySFX(true);
  const platform::Localization& lokalisasi = GetEngine().GetLocalization();
  textJudul->text = lokalisasi.Get("Main Menu", judul);
  jumlahReward->text = platform::IntegerText(ribu) + lokalisasi.Get("Text", "ribu");
}

void MemoryMatch::SetGambar(int index, const platform::Sprite& sprite) {
  // Each card button needs an Image on its own object, as the result is used without a check.
  buttons[index]->Object().GetComponent<platform::Image>()->sprite = sprite;
}

void MemoryMatch::PlaySFX(bool reward) {
  if (audioManager)
    audioManager->PlaySFX(reward ? audioManager->reward : audioManager->memoryWoosh);
}
