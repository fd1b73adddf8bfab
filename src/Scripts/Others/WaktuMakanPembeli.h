// The eating time: a base time shortened by the levels of three pieces of
// equipment. Customers read it at their creation, chairs every frame.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/Component.h"

struct Peralatan {
  std::string namaPeralatan;
  int level = 0;
  int hargaUpgrade = 0;
  float waktuMakanDikurangi = 0.0f;
  float waktuMakanDikurangiPerLevel = 0.0f;
  // What each level costs: the next level's price is level × this.
  int hargaUpgradePerLevel = 0;

  float GetWaktuMakanDikurangi() const {
    return waktuMakanDikurangiPerLevel * static_cast<float>(level);
  }
  // The equipment's upgrade bears this name too.
  void UpgradeBahan() { level += 1; }
};

class WaktuMakanPembeli : public platform::Component {
 public:
  static constexpr int kJumlahPeralatan = 3;
  // Text-table entries of the table, bench and utensils; also the suffix of
  // their level keys.
  static constexpr std::array<const char*, kJumlahPeralatan> kEntriPeralatan{"meja", "bangku",
                                                                             "alatmakan"};

  float waktuMakanDasar = 30.0f;
  std::vector<Peralatan> listPeralatan;

  void OnCreate() override;

  // Seconds; not bounded below (the equipment's maximum levels keep it positive).
  float GetWaktuMakan() const { return HitungWaktuMakan(); }
  void MuatDataBarang();
  void SimpanDataBarang();

 private:
  // Here, not out of line: every chair asks in every frame.
  float HitungWaktuMakan() const {
    float waktu = waktuMakanDasar;
    for (const Peralatan& peralatan : listPeralatan) {
      waktu -= peralatan.waktuMakanDikurangiPerLevel * static_cast<float>(peralatan.level);
    }
    return waktu;
  }
};
