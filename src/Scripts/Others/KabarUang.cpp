#include "Scripts/Others/KabarUang.h"

#include "Scripts/Others/UangPopUp.h"
#include "platform/core/Camera.h"
#include "platform/core/Scene.h"

void KabarUang::Tampilkan(int jumlah, platform::Vec3 posisi) {
  if (jumlah == 0 || uangPrefab.Empty()) return;
  platform::GameObject& popUp = GetScene().Instantiate(uangPrefab, posisi);
  auto* uang = popUp.GetComponent<UangPopUp>();
  if (!uang) return;
  uang->jumlah = jumlah;
  if (jumlah < 0 && uang->jumlahText) uang->jumlahText->color = warnaRugi;
}

void KabarUang::TampilkanDiLayar(int jumlah, platform::Vec2 layar) {
  platform::Vec2 dunia = platform::Camera::ScreenToWorld(layar);
  Tampilkan(jumlah, {dunia.x, dunia.y, 0.0f});
}
