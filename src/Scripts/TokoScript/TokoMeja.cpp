/*
 * Shows one table record and sells it. Update derives the whole row from the record's terbuka
 * flag; Beli pays, writes the table's key, saves and then sets that flag, after which Update swaps
 * the buy button for the bought label. OnCreate has to run before both, as it finds the record.
 */
#include "Scripts/TokoScript/TokoMeja.h"

#include "Scripts/GameManager/MejaManager.h"
#include "Scripts/Others/FormatAngka.h"
#include "Scripts/Others/SaveSchema.h"
#include "Scripts/TokoScript/Pembayaran.h"
#include "Scripts/TokoScript/Terjangkau.h"
#include "platform/core/Engine.h"
#include "platform/data/NumberText.h"

void TokoMeja::OnCreate() {
  // Keeps a pointer into the manager's list, so the list must already hold this entry and must not
  // reallocate while the row is in use.
  meja = &mejaManager->listmeja[index];
}

void TokoMeja::Update() {
  const platform::Localization& lokalisasi = GetEngine().GetLocalization();
  nama->text = lokalisasi.Get("Text", "meja") + " " + platform::IntegerText(meja->nomorMeja);
  harga->text = FormatHarga(static_cast<float>(meja->hargaMeja));
  buyButton->Object().SetActive(!meja->terbuka);
  telahDibeli->Object().SetActive(meja->terbuka);
  if (meja->terbuka) telahDibeli->text = lokalisasi.Get("Text", "terbuka");
  uang->SetActive(!meja->terbuka);
  // A bought table counts as covered, so its lock stays hidden and its price keeps the normal
  // colour however little money is left.
  Terjangkau::Tandai(*harga, *buyButton,
                     meja->terbuka || Terjangkau::Cukup(GetEngine().GetStore(), meja->hargaMeja),
                     gembok);
}

// The table is saved with its price in one commit.
void TokoMeja::Beli(int nomor) {
  platform::Store& store = GetEngine().GetStore();
  if (!Pembayaran::Bayar(store, meja->hargaMeja, *paneltidakckupUang)) return;
  keys::Meja(nomor).Set(store, 1);
  store.Save();
  // Update reads this flag and not the store, so the row shows the sale only once it is set; a
  // refused payment returns before reaching it.
  meja->terbuka = true;
}

std::string TokoMeja::FormatHarga(float hargaBeli) const {
  return FormatAngka::FormatHargaToko(hargaBeli, GetEngine().GetLocalization());
}
