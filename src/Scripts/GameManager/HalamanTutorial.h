// Pages of the how-to-play panel: one page shown at a time, with its number,
// and the back and next controls shown only where there is a page to go to.
// Every showing of the panel starts at the first page.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

class HalamanTutorial : public platform::Component {
 public:
  std::vector<platform::GameObject*> halaman;
  platform::Text* halamanTutorialText = nullptr;
  // Bound to the two operations below and named after them.
  platform::GameObject* tombolSebelumnya = nullptr;
  platform::GameObject* tombolBerikutnya = nullptr;
  int halamanAktif = 0;

  void OnShow() override { Tampilkan(0); }

  void HalamanTutorialSebelumnya() { Tampilkan(halamanAktif - 1); }
  void HalamanTutorialBerikutnya() { Tampilkan(halamanAktif + 1); }

 private:
  void Tampilkan(int nomor);
};
