/*
 * Runs an order form for four ingredients: the plus and minus buttons change pack counts, UpdateUI
 * turns the counts into prices and a total, and Order pays that total, raises the stocks and
 * clears the counts. The total is a stored result, so a changed count must be followed by UpdateUI
 * before Order reads it. Row i, stock key i and entry i of listBahan stand for the same ingredient
 * throughout.
 */
#include "Scripts/TokoScript/TokoBahan.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "Scripts/GameManager/BahanManager.h"
#include "Scripts/Others/FormatAngka.h"
#include "Scripts/Others/HargaMieAyam.h"
#include "Scripts/Others/SaveSchema.h"
#include "Scripts/TokoScript/Pembayaran.h"
#include "Scripts/TokoScript/Terjangkau.h"
#include "platform/core/Engine.h"
#include "platform/data/NumberText.h"

namespace {

// The stock after an order: what the packs add, but never above the cap, which
// also lowers a stock that already stood above it.
int StokBaru(int stok, int jumlah, const Bahan& bahan, int batas) {
  // Added in 64 bits so that the sum cannot wrap before it meets the cap. A stock of 100 plus 3
  // packs of 10 makes 130, which a cap of 120 cuts to 120.
  std::int64_t isi = static_cast<std::int64_t>(stok) +
                     static_cast<std::int64_t>(bahan.jumlahPerPembelian) * jumlah;
  return isi < batas ? static_cast<int>(isi) : batas;
}

}  // namespace

void TokoBahan::OnCreate() {
  AmbilBahan();
  UpdateUI();
}

// The pack counts are left alone, so a half-made order is still there when the panel is shown
// again.
void TokoBahan::OnShow() {
  AmbilBahan();
  UpdateUI();
}

// The list needs at least four entries in this order, which the indexes passed to Tambah and the
// stock keys share. Pointers into a vector dangle once it reallocates, so they are taken afresh at
// each show.
void TokoBahan::AmbilBahan() {
  std::vector<Bahan>& listBahan = hargaMieAyam->listBahan;
  mie = &listBahan[0];
  bumbu = &listBahan[1];
  ayam = &listBahan[2];
  sawi = &listBahan[3];
}

// Each row points at its count member instead of copying it, which lets Order clear the counts
// through the rows.
std::array<TokoBahan::Baris, 4> TokoBahan::SemuaBaris() {
  return {Baris{mie, &mieJumlah, mieText, mieHargatext, mieLvl},
          Baris{bumbu, &bumbuJumlah, bumbuText, bumbuHargatext, bumbuLvl},
          Baris{ayam, &ayamJumlah, ayamText, ayamHargatext, ayamLvl},
          Baris{sawi, &sawiJumlah, sawiText, sawiHargatext, sawiLvl}};
}

// Reads money, stock and cap anew each time, so the buttons follow changes made outside this
// panel. Prices and the total change only through UpdateUI.
void TokoBahan::Update() {
  std::array<Baris, 4> baris = SemuaBaris();
  const int batas = bahanManager->GetBatasStok();
  for (int i = 0; i < HargaMieAyam::kJumlahBahan; ++i) {
    const int muat = PaketMuat(i);
    tombolTambah[i]->interactable = *baris[i].jumlah < muat;
    // At the pack limit of one order the stock is not full: only the cap's word.
    if (penuh[i]) penuh[i]->SetActive(*baris[i].jumlah >= muat && muat < jumlahMaks);
    TampilkanStok(i, batas);
  }
  Terjangkau::Tandai(*totalPembayaranText, *tombolOrder,
                     Terjangkau::Cukup(GetEngine().GetStore(), totalPembayaran), gembokOrder);
}

void TokoBahan::Tambah(int& jumlah, int indexBahan) {
  // The limit is tested here too, so a press cannot pass it even if the button has not been greyed
  // yet.
  if (jumlah < PaketMuat(indexBahan)) jumlah += 1;
  UpdateUI();
}

void TokoBahan::Kurang(int& jumlah) {
  if (jumlah > 0) jumlah -= 1;
  UpdateUI();
}

int TokoBahan::PaketMuat(int indexBahan) const {
  int stok = keys::Stok(indexBahan).Get(GetEngine().GetStore());
  // Taken in 64 bits because a stock far below zero could push the difference past the int range.
  std::int64_t ruang = static_cast<std::int64_t>(bahanManager->GetBatasStok()) - stok;
  if (ruang <= 0) return 0;
  const int isiPaket = hargaMieAyam->listBahan[indexBahan].jumlahPerPembelian;
  // The division drops a part pack: a cap of 120 with 66 in stock leaves 54, so 5 packs of 10 fit
  // and 4 units stay free. The pack size must not be zero.
  return static_cast<int>(std::min<std::int64_t>(ruang / isiPaket, jumlahMaks));
}

void TokoBahan::UpdateUI() {
  // Summed from nothing over all rows, so a changed pack price is picked up along with a changed
  // count.
  totalPembayaran = 0;
  for (const Baris& baris : SemuaBaris()) {
    int hargaPaket = baris.bahan->HitungHargaBahan();
    baris.jumlahText->text = platform::IntegerText(*baris.jumlah);
    baris.lvlText->text =
        baris.bahan->namaBahan + " Lv." + platform::IntegerText(baris.bahan->level);
    baris.hargaText->text = FormatHarga(static_cast<float>(hargaPaket));
    // This is plain int arithmetic, kept in range by the pack limit and the prices; raising either
    // means checking it again.
    totalPembayaran += hargaPaket * *baris.jumlah;
  }
  totalPembayaranText->text = GetEngine().GetLocalization().Get("Text", "total") +
                              FormatHarga(static_cast<float>(totalPembayaran));
}

void TokoBahan::Order() {
  int batas = bahanManager->GetBatasStok();
  platform::Store& store = GetEngine().GetStore();
  // Payment comes first, so a refusal leaves the counts and stocks as they were and the same order
  // can be tried again.
  if (!Pembayaran::Bayar(store, totalPembayaran, *paneltidakckupUang)) return;
  std::array<Baris, 4> baris = SemuaBaris();
  for (int i = 0; i < HargaMieAyam::kJumlahBahan; ++i) {
    const keys::IntKey kunci = keys::Stok(i);
    kunci.Set(store, StokBaru(kunci.Get(store), *baris[i].jumlah, *baris[i].bahan, batas));
    *baris[i].jumlah = 0;
  }
  // Saved after the loop, so the payment and the four stocks are committed together.
  store.Save();
  // Without this the old total would remain, and another press would charge it for no packs.
  UpdateUI();
}

void TokoBahan::TampilkanStok(int indexBahan, int batas) {
  if (!stokText[indexBahan]) return;
  int stok = keys::Stok(indexBahan).Get(GetEngine().GetStore());
  std::string teks = platform::IntegerText(stok);
  teks += " / ";
  teks += platform::IntegerText(batas);
  if (stokText[indexBahan]->text != teks) stokText[indexBahan]->text = std::move(teks);
}

std::string TokoBahan::FormatHarga(float totalPembayaran) const {
  return FormatAngka::FormatHargaToko(totalPembayaran, GetEngine().GetLocalization());
}
