/*
 * Shows a gain or loss of money as a pop-up, either in the world or inside a UI screen. The world
 * route instantiates uangPrefab and fills in its UangPopUp, with TampilkanDiLayar converting a
 * canvas point first. The panel route needs no prefab: it builds a plate and text itself and hands
 * both to a UangPopUpPanel.
 */
#include "Scripts/Others/KabarUang.h"

#include <cstdlib>
#include <string>

#include "Scripts/GameManager/TampilanUang.h"
#include "Scripts/Others/FormatAngka.h"
#include "Scripts/Others/UangPopUp.h"
#include "Scripts/Others/UangPopUpPanel.h"
#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

void KabarUang::Tampilkan(int jumlah, platform::Vec3 posisi) {
  if (jumlah == 0 || uangPrefab.Empty()) return;
  platform::GameObject& popUp = GetScene().Instantiate(uangPrefab, posisi);
  // Named apart from a sale's, so a script can wait for the one it means.
  popUp.SetName(jumlah < 0 ? "uangRugiPopUp" : "uangKabarPopUp");
  auto* uang = popUp.GetComponent<UangPopUp>();
  if (!uang) return;
  uang->jumlah = jumlah;
  // Only a loss is recoloured; a gain keeps the colour the prefab came with.
  if (jumlah < 0 && uang->jumlahText) uang->jumlahText->color = warnaRugi;
}

void KabarUang::TampilkanDiLayar(int jumlah, platform::Vec2 layar) {
  platform::Vec2 dunia = GetScene().GetCamera().ScreenToWorld(layar);
  Tampilkan(jumlah, {dunia.x, dunia.y, 0.0f});
}

void KabarUang::TampilkanDiPanel(int jumlah, platform::GameObject& dari) {
  // The search starts at the given object itself and climbs parent by parent; running past the
  // root leaves null, and nothing is shown.
  platform::GameObject* layar = &dari;
  while (layar && !layar->GetComponent<TampilanUang>()) layar = layar->Parent();
  if (jumlah == 0 || !layar) return;
  auto* tampilan = layar->GetComponent<TampilanUang>();
  platform::GameObject* pelat =
      tampilan->uangText ? tampilan->uangText->Object().Parent() : nullptr;
  if (!pelat || !pelat->UiRect()) return;
  // A child of the plate, just under it: it moves with the plate on any shape of screen.
  const platform::Rect ukuranPelat = *pelat->UiRect();
  // Coordinates are relative to the plate: centred across it, with a gap of half the pop-up's
  // height below. For a plate 400 by 80 and a pop-up 300 by 70, x is 50 and y is 80 + 35 = 115.
  platform::Rect tempat{(ukuranPelat.width - ukuranPanel.x) / 2,
                        ukuranPelat.height + ukuranPanel.y / 2, ukuranPanel.x, ukuranPanel.y};
  platform::Scene& scene = GetScene();
  platform::GameObject& objek = scene.CreateUi("uangPopUpPanel", pelat, tempat);
  auto& plat = objek.AddComponent<platform::Image>();
  plat.sprite = {"ui_hud_bar"};
  platform::GameObject& kata =
      scene.CreateUi("jumlahText", &objek, {0, 0, ukuranPanel.x, ukuranPanel.y});
  auto& teks = kata.AddComponent<platform::Text>();
  teks.fontSize = ukuranHuruf;
  teks.bold = true;
  teks.color = jumlah < 0 ? warnaRugi : warnaUntung;
  // The sign is written apart and the amount formatted without it, because FormatUang scales only
  // positive values: -1500 would otherwise miss its thousands form.
  teks.text = std::string(1, jumlah < 0 ? '-' : '+');
  teks.text +=
      FormatAngka::FormatUang(static_cast<float>(std::abs(jumlah)), GetEngine().GetLocalization());
  auto& popUp = objek.AddComponent<UangPopUpPanel>();
  popUp.plat = &plat;
  popUp.jumlahText = &teks;
}

void KabarUang::KabarkanDiPanel(platform::GameObject& dari, int jumlah) {
  if (auto* kabar = dari.GetScene().FindComponent<KabarUang>())
    kabar->TampilkanDiPanel(jumlah, dari);
}
