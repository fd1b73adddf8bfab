// The customer spawner and the queue at the cart: creates customers while the
// shop is open, and every frame serves take-away buyers, seats eat-in buyers at
// free chairs or queues them, and drops those who ran out of patience.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/ObjectRef.h"
#include "platform/core/Template.h"

class Kursi;
class Pembeli;
class SpawnPembeli;
class WaktuManager;
namespace platform {
class GameObject;
}

class PembeliManager : public platform::Component {
 public:
  static constexpr double kJedaSpawn = 2.0;

  std::vector<platform::Template> PembeliPrefab;
  std::vector<platform::Vec3> PositionSpawn;
  float WaktuSpawn = 4.0f;
  // Active chairs, found by tag every frame; chairs are never removed.
  std::vector<platform::GameObject*> kursi;
  std::vector<platform::ObjectRef> pembeli;
  // Eat-in buyers waiting for a chair, head first.
  std::vector<platform::ObjectRef> antrian;
  // Every customer seated so far, in the order of seating, while it exists.
  std::vector<platform::ObjectRef> pembeliAktif;
  // The queue stands in a line leftwards from this object, at its height,
  // jarakAntrian apart (wider than a customer, so nobody overlaps).
  float jarakAntrian = 1.0f;
  bool jeda = false;
  WaktuManager* waktuManager = nullptr;
  // The spawn-speed upgrade panel; qualified because the operation below shares its name.
  ::SpawnPembeli* spawnPembeli = nullptr;

  void OnCreate() override;
  void Update() override;

  // One extra customer, at most one every 2 seconds; called by a tap on the street.
  void SpawnPembeli();

 private:
  struct Calon {
    platform::GameObject* objek;
    Pembeli* pembeli;
  };

  platform::Routine SpawnTerus();
  void BuatPembeli(int indexPrefab, int indexPosisi);
  void ResetJeda();
  void AturPosisiAntrian();

  void LayaniAtauAntrikan(const std::vector<Calon>& calon);
  void DudukkanKepalaAntrian(Kursi& tempat);
  static bool SudahMarah(const platform::ObjectRef& ref);
  // Gone from the street, or giving up: out of the queue.
  static bool SudahPergi(const platform::ObjectRef& ref);
  void LayaniAtauDudukkan(const std::vector<Calon>& calon, Kursi& tempat);
  void Bungkuskan(Pembeli& pelanggan);
  void Dudukkan(platform::GameObject& objek, Pembeli& pelanggan, Kursi& tempat, bool dariAntrian);
  void BuangYangMarah();

  // The scene's lists of shown chairs and customers.
  const std::vector<platform::GameObject*>* kursiAktif = nullptr;
  const std::vector<platform::GameObject*>* pembeliAktifSemua = nullptr;
  // Reused every frame; the spawn level is read again only after a store write.
  std::vector<Calon> calon;
  std::uint64_t tulisanTerbaca = 0;
  bool levelTerbaca = false;
};
