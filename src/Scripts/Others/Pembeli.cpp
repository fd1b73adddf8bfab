/*
 * Creation draws the customer's intent and recipe, then Update moves it according to its flags
 * until the trigger at the cart checks the stock. After that the outcome depends on which of
 * Makan, SuksesMembungkus or TungguAntrian is called. Both paying paths set hargaBeli through
 * HitungHarga before Bayar, which reads it, and save the store last. A customer that finds no
 * stock or loses patience costs rating, shows its anger and walks on until its delayed removal.
 */
#include "Scripts/Others/Pembeli.h"

#include <algorithm>
#include <cmath>

#include "Scripts/GameManager/RingkasanHari.h"
#include "Scripts/Others/BarKesabaran.h"
#include "Scripts/Others/HargaMieAyam.h"
#include "Scripts/Others/SaveSchema.h"
#include "Scripts/Others/UangPopUp.h"
#include "Scripts/Others/WaktuMakanPembeli.h"
#include "platform/core/Animator.h"
#include "platform/core/Engine.h"

namespace {

// The rating x 10 taken to the nearest integer, ties to the even one (0.25
// gives 2, 0.75 gives 8): nearbyint rounds so in the default rounding mode.
int RatingBulat(float rating) {
  // The product is rounded to float before it is widened: 0.35 becomes exactly 3.5 and gives 4,
  // while a product in double would stay just below and give 3.
  float kaliSepuluh = rating * 10.0f;
  return static_cast<int>(std::nearbyint(static_cast<double>(kaliSepuluh)));
}

}  // namespace

void Pembeli::OnCreate() {
  platform::Engine& engine = GetEngine();
  rating = keys::Rating.Get(engine.GetStore());
  int r = RatingBulat(rating);
  gameManager = GetScene().FindWithTag("Game Manager");
  hargaMieAyam = gameManager->GetComponent<HargaMieAyam>();
  lamaMakan = gameManager->GetComponent<WaktuMakanPembeli>()->GetWaktuMakan();
  triggerBeli = GetScene().FindWithTag("Trigger Beli");
  anim = Object().GetComponent<platform::Animator>();

  int c = engine.GetRandom().Range(0, 100);
  int d = engine.GetRandom().Range(0, 10);
  // A rating of 2.5 gives r = 25, so c from 0 to 54 buys: 55 in 100.
  if (c < r + kPeluangDasar) {
    NiatBeli = true;
    indexresep = engine.GetRandom().Range(0, HargaMieAyam::kJumlahResep);
    Bungkus = d <= kBatasBungkus;
    // The 15 seconds of a take-away customer count from its creation, not from when it is served.
    if (Bungkus) GetScene().Remove(Object(), kHapusLewat);
  } else {
    NiatBeli = false;
    GetScene().Remove(Object(), kHapusLewat);
  }

  // The direction is fixed here once, so Jalan carries on the same way past the cart.
  JalanKanan = Object().Position().x < triggerBeli->Position().x;
  if (!JalanKanan) Cermin();
  anim->SetBool("isJalan", true);
}

void Pembeli::Update() {
  if (!sedangMakan) {
    if (NiatBeli && !Mengantri) {
      platform::Vec3 posisi = Object().Position();
      platform::Vec3 tujuan = triggerBeli->Position();
      Object().SetPosition(platform::MoveTowards({posisi.x, posisi.y, 0.0f},
                                                 {tujuan.x, tujuan.y, 0.0f}, speed * DeltaTime()));
    }
    // kecewa matters for a take-away customer whose patience ran out: Bungkus stays set then, so
    // the second test alone would leave it standing.
    if (kecewa || (!NiatBeli && !Bungkus)) Jalan();
    if (SuksesBungkus) Jalan();
  }
  if (Mengantri) {
    anim->SetBool("isJalan", false);
    anim->SetBool("isBerdiri", true);
  }
}

void Pembeli::Jalan() {
  platform::Vec3 posisi = Object().Position();
  float langkah = speed * DeltaTime();
  posisi.x += JalanKanan ? langkah : -langkah;
  Object().SetPosition(posisi);
}

void Pembeli::OnTriggerStart(platform::GameObject& other) {
  if (other.Tag() != "Trigger Beli" || !NiatBeli) return;
  if (hargaMieAyam->CekStokResep(indexresep)) {
    if (!Bungkus) TidakCermin();
    Beli = true;
    // The ingredients are taken on arrival, not at payment, and Nunggu does not put them back.
    hargaMieAyam->KurangiBahanResep(indexresep);
    return;
  }
  // Clearing both NiatBeli and Bungkus is what lets Update walk the customer off, and it makes a
  // later trigger return early.
  NiatBeli = false;
  Beli = false;
  Bungkus = false;
  emotMarah->SetActive(true);
  TurunkanRating();
  RingkasanHari::CatatHilangStok(GetEngine().GetStore());
  GetScene().Remove(Object(), kHapusMarah);
}

void Pembeli::Makan() {
  anim->SetBool("isJalan", false);
  anim->SetBool("isBerdiri", false);
  anim->SetBool("isMakan", true);
  StartRoutine(SelesaiMakan());
}

platform::Routine Pembeli::SelesaiMakan() {
  co_await platform::WaitSeconds{lamaMakan};
  selesaiMakan = true;
  SuksesMembeli = true;
  hargaBeli = HitungHarga();
  Bayar();
  platform::Store& store = GetEngine().GetStore();
  float naik = keys::Rating.Get(store) + kRatingNaik;
  // Capped at maxRating: 4.998 + 0.005 is stored as 5.
  keys::Rating.Set(store, naik < maxRating ? naik : maxRating);
  store.Save();
  GetScene().Remove(Object());
}

void Pembeli::SuksesMembungkus() {
  SuksesBungkus = true;
  hargaBeli = HitungHarga();
  Bayar();
  GetEngine().GetStore().Save();
  bungkusan->SetActive(true);
}

void Pembeli::TungguAntrian() {
  // Read once, so the bar and the timer run equally long even if the upgrade is bought during the
  // wait.
  float sabar = LamaSabar();
  if (barKesabaran) barKesabaran->Mulai(sabar);
  StartRoutine(Nunggu(sabar));
}

float Pembeli::LamaSabar() const {
  // The paid patience upgrade adds a second per level.
  return lamaNunggu + static_cast<float>(keys::LevelSabar.Get(GetEngine().GetStore(), 0));
}

platform::Routine Pembeli::Nunggu(float sabar) {
  co_await platform::WaitSeconds{sabar};
  // Serving does not stop this routine. Whoever takes the customer out of the queue must clear
  // Mengantri before the wait ends, or it leaves angry.
  if (!Mengantri) co_return;
  Mengantri = false;
  anim->SetBool("isJalan", true);
  anim->SetBool("isBerdiri", false);
  TurunkanRating();
  RingkasanHari::CatatHilangSabar(GetEngine().GetStore());
  NiatBeli = false;
  Beli = false;
  marah = true;
  kecewa = true;
  emotMarah->SetActive(true);
  // A diner was turned to the right at the cart, so one that walks left has to be mirrored again.
  if (!JalanKanan) Cermin();
  GetScene().Remove(Object(), kHapusMarah);
}

int Pembeli::HitungHarga() const {
  switch (indexresep) {
    case 0:
      return hargaMieAyam->HitungHargaResep1();
    case 1:
      return hargaMieAyam->HitungHargaResep2();
    case 2:
      return hargaMieAyam->HitungHargaResep3();
    default:
      // A recipe outside 0 to 2 leaves the price as it was.
      return hargaBeli;
  }
}

// The money pop-up where the customer pays, then one more bowl sold and its
// price added; both saturate instead of wrapping.
void Pembeli::Bayar() {
  // Without a pop-up template the sale still counts.
  if (!uangPrefab.Empty()) {
    platform::GameObject& popUp = GetScene().Instantiate(uangPrefab, Object().Position());
    if (auto* uang = popUp.GetComponent<UangPopUp>()) uang->jumlah = hargaBeli;
  }
  platform::Store& store = GetEngine().GetStore();
  keys::Terjual.Add(store, 1);
  keys::Uang.Add(store, hargaBeli);
  RingkasanHari::CatatJual(store, hargaBeli);
}

void Pembeli::TurunkanRating() {
  platform::Store& store = GetEngine().GetStore();
  keys::Rating.Set(store, std::max(keys::Rating.Get(store) - kRatingTurun, 0.0f));
}

// Taking the absolute value first makes a repeated call harmless: a scale of -1.5 stays -1.5.
void Pembeli::Cermin() {
  platform::Vec2 skala = Object().LocalScale();
  Object().SetLocalScale({-std::fabs(skala.x), skala.y});
}

void Pembeli::TidakCermin() {
  platform::Vec2 skala = Object().LocalScale();
  Object().SetLocalScale({std::fabs(skala.x), skala.y});
}
