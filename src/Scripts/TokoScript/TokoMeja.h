// One row of the table shop, bound to one table record of the table manager:
// the table's number and price, and a buy button until the table is bought.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class MejaManager;
struct Meja;

class TokoMeja : public platform::Component {
 public:
  MejaManager* mejaManager = nullptr;
  // Position of the row's table in the manager's list, 0 to 3.
  int index = 0;
  platform::Text* nama = nullptr;
  platform::Text* harga = nullptr;
  platform::Text* telahDibeli = nullptr;
  platform::Button* buyButton = nullptr;
  platform::GameObject* paneltidakckupUang = nullptr;
  platform::GameObject* uang = nullptr;
  // Optional: the lock on the money icon while the price is out of reach.
  platform::GameObject* gembok = nullptr;

  void OnCreate() override;
  void Update() override;

  // Each pays for the row's own table and writes its fixed key; a row's buy
  // button is bound to the one numbered index + 1.
  void BeliMeja1() { Beli(1); }
  void BeliMeja2() { Beli(2); }
  void BeliMeja3() { Beli(3); }
  void BeliMeja4() { Beli(4); }

 private:
  void Beli(int nomor);
  std::string FormatHarga(float hargaBeli) const;

  Meja* meja = nullptr;
};
