// The ingredient shop: packs of the four ingredients (a pack holds its record's
// jumlahPerPembelian units), counted up and down with plus and minus buttons
// and paid with one order button. An order never fills a stock above the
// cart's cap; the plus button of an ingredient takes no more packs than still
// fit under the cap, so the player does not pay for units the cap would throw
// away. Each row shows its stock against the cap, and says so once the cap
// leaves no room for another pack.
#pragma once

#include <array>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class BahanManager;
class HargaMieAyam;
struct Bahan;

class TokoBahan : public platform::Component {
 public:
  BahanManager* bahanManager = nullptr;
  HargaMieAyam* hargaMieAyam = nullptr;
  platform::Text* mieText = nullptr;
  platform::Text* bumbuText = nullptr;
  platform::Text* ayamText = nullptr;
  platform::Text* sawiText = nullptr;
  platform::Text* mieHargatext = nullptr;
  platform::Text* bumbuHargatext = nullptr;
  platform::Text* ayamHargatext = nullptr;
  platform::Text* sawiHargatext = nullptr;
  platform::Text* mieLvl = nullptr;
  platform::Text* bumbuLvl = nullptr;
  platform::Text* ayamLvl = nullptr;
  platform::Text* sawiLvl = nullptr;
  platform::Text* totalPembayaranText = nullptr;
  platform::GameObject* paneltidakckupUang = nullptr;
  // The order button, dimmed while the money does not cover the total.
  platform::Button* tombolOrder = nullptr;
  // Optional: the lock on the order button while the money does not cover the total.
  platform::GameObject* gembokOrder = nullptr;
  // The plus buttons in ingredient order, greyed while no further pack fits.
  std::array<platform::Button*, 4> tombolTambah{};
  // Optional, in ingredient order: the stock against the cap ("66 / 120"), and
  // the word shown while a greyed plus means one more pack would pass the cap.
  std::array<platform::Text*, 4> stokText{};
  std::array<platform::GameObject*, 4> penuh{};
  // Packs of one ingredient in one order, at most; with the prices of the scene
  // it keeps the total inside 32 bits even for a stock far below zero.
  int jumlahMaks = 99;

  void OnCreate() override;
  void OnShow() override;
  void Update() override;

  void TambahMie() { Tambah(mieJumlah, 0); }
  void KurangMie() { Kurang(mieJumlah); }
  void TambahBumbu() { Tambah(bumbuJumlah, 1); }
  void KurangBumbu() { Kurang(bumbuJumlah); }
  void TambahAyam() { Tambah(ayamJumlah, 2); }
  void KurangAyam() { Kurang(ayamJumlah); }
  void TambahSawi() { Tambah(sawiJumlah, 3); }
  void KurangSawi() { Kurang(sawiJumlah); }
  void Order();

 private:
  // One ingredient's line of the panel.
  struct Baris {
    Bahan* bahan;
    int* jumlah;
    platform::Text* jumlahText;
    platform::Text* hargaText;
    platform::Text* lvlText;
  };

  std::array<Baris, 4> SemuaBaris();
  void AmbilBahan();
  void UpdateUI();
  void Tambah(int& jumlah, int indexBahan);
  void Kurang(int& jumlah);
  // Packs of the ingredient that still fit whole under the cap, at most jumlahMaks.
  int PaketMuat(int indexBahan) const;
  std::string FormatHarga(float totalPembayaran) const;
  void TampilkanStok(int indexBahan, int batas);

  Bahan* mie = nullptr;
  Bahan* bumbu = nullptr;
  Bahan* ayam = nullptr;
  Bahan* sawi = nullptr;
  int totalPembayaran = 0;
  int mieJumlah = 0;
  int bumbuJumlah = 0;
  int ayamJumlah = 0;
  int sawiJumlah = 0;
};
