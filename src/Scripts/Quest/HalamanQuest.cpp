/*
 * Spreads the unclaimed quest cards over the slots, page by page. Showing the panel, the frame
 * update and both pager operations end in Atur, which hides claimed cards, brings the page number
 * into range and only then places the cards and sets the pager buttons and dots.
 */
#include "Scripts/Quest/HalamanQuest.h"

#include <algorithm>

#include "Scripts/Quest/MyQuest.h"
#include "Scripts/Quest/QuestPlayer.h"
#include "platform/data/NumberText.h"

void HalamanQuest::HalamanSebelumnya() {
  halaman = std::max(0, halaman - 1);
  Atur();
}

void HalamanQuest::HalamanBerikutnya() {
  // May step past the last page; Atur clamps it.
  ++halaman;
  Atur();
}

// A card whose reward has been taken has left the list for good.
bool HalamanQuest::Selesai(const MyQuest& card) {
  return card.quest && card.quest->isCompleted && card.quest->isClaimed;
}

bool HalamanQuest::Menunggu(const MyQuest& card) {
  return card.quest && card.quest->isCompleted && !card.quest->isClaimed;
}

void HalamanQuest::OnShow() {
  std::vector<MyQuest*> tersisa = Tersisa();
  // At least 1, because the division below runs before Atur's check for empty slots.
  int per = std::max<int>(1, static_cast<int>(slots.size()));
  for (int k = 0; k < static_cast<int>(tersisa.size()); ++k) {
    if (!Menunggu(*tersisa[k])) continue;
    // With 4 slots, a waiting card at index 9 gives page 9 / 4 = 2, shown as 3.
    halaman = k / per;
    break;
  }
  Atur();
}

// The pager's dots: a waiting reward on an earlier or a later page.
void HalamanQuest::TandaiArah(const std::vector<MyQuest*>& tersisa) {
  int per = static_cast<int>(slots.size());
  bool sebelum = false;
  bool sesudah = false;
  for (int k = 0; k < static_cast<int>(tersisa.size()); ++k) {
    if (!Menunggu(*tersisa[k])) continue;
    sebelum = sebelum || k / per < halaman;
    sesudah = sesudah || k / per > halaman;
  }
  if (tandaSebelumnya) tandaSebelumnya->SetActive(sebelum);
  if (tandaBerikutnya) tandaBerikutnya->SetActive(sesudah);
}

std::vector<MyQuest*> HalamanQuest::Tersisa() const {
  std::vector<MyQuest*> tersisa;
  for (MyQuest* card : cards) {
    if (!Selesai(*card)) tersisa.push_back(card);
  }
  return tersisa;
}

int HalamanQuest::JumlahHalaman(int jumlahKartu) const {
  int per = static_cast<int>(slots.size());
  // Rounds up: 9 cards in 4 slots give (9 + 3) / 4 = 3 pages. No cards still give one page, which
  // keeps the clamp's upper bound at 0 or more.
  return std::max(1, (jumlahKartu + per - 1) / per);
}

void HalamanQuest::Atur() {
  if (slots.empty()) return;
  for (MyQuest* card : cards) {
    if (Selesai(*card)) card->Object().SetActive(false);
  }
  std::vector<MyQuest*> tersisa = Tersisa();
  int jumlahHalaman = JumlahHalaman(static_cast<int>(tersisa.size()));
  // When a claim empties the last page, this steps back to the one before.
  halaman = std::clamp(halaman, 0, jumlahHalaman - 1);
  int per = static_cast<int>(slots.size());
  for (int k = 0; k < static_cast<int>(tersisa.size()); ++k) {
    platform::GameObject& card = tersisa[k]->Object();
    card.SetUiRect(slots[k % per]);
    card.SetActive(k / per == halaman);
  }
  halamanText->text =
      platform::IntegerText(halaman + 1) + " / " + platform::IntegerText(jumlahHalaman);
  tombolSebelumnya->interactable = halaman > 0;
  tombolBerikutnya->interactable = halaman < jumlahHalaman - 1;
  semuaSelesai->SetActive(tersisa.empty());
  TandaiArah(tersisa);
}
