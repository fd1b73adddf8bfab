// The day's summary on the day-change panel: the day number and what the open
// day brought. The counts live in the store, so a restart within the day keeps
// them; the day change starts them again from zero.
#pragma once

#include "platform/core/Component.h"

namespace platform {
class Store;
class Text;
}  // namespace platform

class RingkasanHari : public platform::Component {
 public:
  platform::Text* hariText = nullptr;
  platform::Text* terjualText = nullptr;
  platform::Text* uangText = nullptr;
  platform::Text* hilangStokText = nullptr;
  platform::Text* hilangSabarText = nullptr;
  platform::Text* ratingText = nullptr;

  void Update() override;

  // The day being played: 1 until the first day change writes the key.
  static int Hari(const platform::Store& store);
  // A save with no opening rating yet takes the rating it opens with.
  static void CatatPembukaan(platform::Store& store);
  static void CatatJual(platform::Store& store, int harga);
  static void CatatHilangStok(platform::Store& store);
  static void CatatHilangSabar(platform::Store& store);
  // The next day: its number, counts from zero, the rating it opens with.
  static void MulaiHariBaru(platform::Store& store);
};
