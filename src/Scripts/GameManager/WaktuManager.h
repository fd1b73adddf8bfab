// The day clock: one in-game minute per `waktu` seconds from 07:00, the night
// tint from 18:00, closing at 22:00, the day-change panel once the street is
// empty, and the dice for the street visitors.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/ObjectRef.h"
#include "platform/core/Template.h"

namespace platform {
class GameObject;
class Text;
}  // namespace platform

class WaktuManager : public platform::Component {
 public:
  static constexpr int kJamBuka = 7;
  static constexpr int kJamMalam = 18;
  static constexpr int kJamTutup = 22;
  static constexpr double kPeriodeTamu = 120.0;
  static constexpr platform::Color kWarnaMalam{85.0f / 255.0f, 95.0f / 255.0f, 125.0f / 255.0f,
                                               1.0f};
  static constexpr platform::Color kWarnaSiang{225.0f / 255.0f, 225.0f / 255.0f, 225.0f / 255.0f,
                                               1.0f};
  // The street's tint at night: the background's own day colour under it
  // comes to kWarnaMalam, and the people, the cart and the tables darken with it.
  static constexpr platform::Color kTintMalam{kWarnaMalam.r / kWarnaSiang.r,
                                              kWarnaMalam.g / kWarnaSiang.g,
                                              kWarnaMalam.b / kWarnaSiang.b, 1.0f};

  int jam = 7;
  int menit = 0;
  float waktu = 1.0f;
  bool tokoTerbuka = false;
  platform::Text* jamText = nullptr;
  platform::Text* menitText = nullptr;
  // The street's background, drawn in kWarnaSiang under the scene's tint.
  platform::GameObject* background = nullptr;
  platform::GameObject* panelGantiHari = nullptr;
  // The "Closed" sign on the cart, shown while the shop is closed.
  platform::GameObject* papanTutup = nullptr;
  std::vector<platform::ObjectRef> pembeli;
  platform::Template pengemisPrefab;
  platform::Template tuyulPrefab;
  std::vector<platform::Vec3> PositionSpawn;

  void OnCreate() override;
  void Update() override;

  // Starts the next day at 07:00; bound to the day-change panel's button.
  void GantiHari();

 private:
  void UpdateWaktu();
  void SpawnRandomNpc();
  void SetTintJalan(platform::Color tint);

  // The scene's list of shown customers, and the clock's labels as last
  // written, so a frame looks nothing up and allocates nothing while nothing changes.
  const std::vector<platform::GameObject*>* pembeliTampil = nullptr;
  int jamTertulis = -1;
  int menitTertulis = -1;
};
