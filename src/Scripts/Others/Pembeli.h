// One customer: decides at creation whether and what it buys, walks to the
// cart, buys or turns away, and pays when served or when its meal ends.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Template.h"

class BarKesabaran;
class HargaMieAyam;
namespace platform {
class Animator;
class GameObject;
}  // namespace platform

class Pembeli final : public platform::Component {
 public:
  static constexpr int kPeluangDasar = 30;  // in 100, at rating 0
  static constexpr int kBatasBungkus = 5;   // d of 0 to 5 (of 0 to 9) takes it away
  static constexpr double kHapusLewat = 15.0;
  static constexpr double kHapusMarah = 10.0;
  static constexpr float kRatingTurun = 0.02f;
  static constexpr float kRatingNaik = 0.005f;

  float lamaMakan = 0.0f;
  float lamaNunggu = 0.0f;
  bool marah = false;
  bool kecewa = false;
  float speed = 0.0f;
  bool NiatBeli = false;
  bool Mengantri = false;
  bool Beli = false;
  bool Bungkus = false;
  bool SuksesMembeli = false;
  bool SuksesBungkus = false;
  bool sedangMakan = false;
  bool selesaiMakan = false;
  bool JalanKanan = false;
  int indexresep = -1;
  int hargaBeli = 0;
  platform::Animator* anim = nullptr;
  platform::GameObject* triggerBeli = nullptr;
  // Children of the customer, hidden on the template.
  platform::GameObject* bungkusan = nullptr;
  platform::GameObject* gameManager = nullptr;
  platform::Template uangPrefab;
  platform::GameObject* emotMarah = nullptr;
  // The patience bar over the head while queued, when the customer has one.
  BarKesabaran* barKesabaran = nullptr;

  void OnCreate() override;
  void Update() override;
  void OnTriggerStart(platform::GameObject& other) override;

  // Seated by the spawner: eat for `lamaMakan`, then pay.
  void Makan();
  // Served take-away by the spawner: pay and walk off with the bag.
  void SuksesMembungkus();
  // Queued by the spawner: give up after `lamaNunggu` plus "LevelSabar" seconds.
  void TungguAntrian();

 private:
  platform::Routine SelesaiMakan();
  platform::Routine Nunggu(float sabar);
  float LamaSabar() const;
  void Jalan();
  int HitungHarga() const;
  void Bayar();
  void TurunkanRating();
  void Cermin();
  void TidakCermin();

  float rating = 0.0f;
  float maxRating = 5.0f;
  HargaMieAyam* hargaMieAyam = nullptr;
};
