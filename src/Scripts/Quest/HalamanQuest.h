// Pages of the quest panel: the cards whose reward has not been taken, in
// list order, placed in the panel's slots a page at a time; a claimed card
// leaves the list and the cards after it move up. The panel opens at the first
// page with a reward waiting, and a dot on either pager button says that such
// a page lies that way.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class MyQuest;

class HalamanQuest : public platform::Component {
 public:
  // In list order; made before this component, so their frame call runs first.
  std::vector<MyQuest*> cards;
  // One rectangle per card place on a page, relative to the cards' parent.
  std::vector<platform::Rect> slots;
  platform::Text* halamanText = nullptr;
  // Bound to the two operations below and named after them, as every bound
  // control is.
  platform::Button* tombolSebelumnya = nullptr;
  platform::Button* tombolBerikutnya = nullptr;
  // Shown once every reward has been taken.
  platform::GameObject* semuaSelesai = nullptr;
  // Optional: the dots on the two pager buttons.
  platform::GameObject* tandaSebelumnya = nullptr;
  platform::GameObject* tandaBerikutnya = nullptr;
  int halaman = 0;

  void OnShow() override;
  void Update() override { Atur(); }

  void HalamanSebelumnya();
  void HalamanBerikutnya();

 private:
  void Atur();
  static bool Selesai(const MyQuest& card);
  static bool Menunggu(const MyQuest& card);
  void TandaiArah(const std::vector<MyQuest*>& tersisa);
  std::vector<MyQuest*> Tersisa() const;
  int JumlahHalaman(int jumlahKartu) const;
};
