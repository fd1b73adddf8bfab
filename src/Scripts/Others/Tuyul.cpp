#include "Scripts/Others/Tuyul.h"

#include <cmath>

#include "Scripts/Audio/AudioManager.h"
#include "Scripts/Others/KabarUang.h"
#include "Scripts/Others/SaveSchema.h"
#include "platform/core/Animator.h"
#include "platform/core/Engine.h"

void Tuyul::OnCreate() {
  HP = kHPAwal;
  triggerGerobak = GetScene().FindWithTag("Trigger Beli");
  audioManager = GetScene().FindComponent<AudioManager>();
  rb = &Object();
  anim = Object().GetComponent<platform::Animator>();
  JalanKanan = Object().Position().x < triggerGerobak->Position().x;
  if (!JalanKanan) Cermin();
  anim->SetBool("isJalan", true);
}

void Tuyul::Update() {
  // The thief never turns: after the theft it runs on through the cart.
  platform::Vec3 posisi = Object().Position();
  float langkah = speed * DeltaTime();
  posisi.x += JalanKanan ? langkah : -langkah;
  Object().SetPosition(posisi);
  // Comes after the step, so the running speed first applies in the following frame.
  if (berhasilCuri) speed = kSpeedLari;
  if (HP <= 0.0f) GetScene().Remove(Object());
}

void Tuyul::OnTriggerStart(platform::GameObject& other) {
  if (other.Tag() != "Trigger Beli") return;
  platform::Store& store = GetEngine().GetStore();
  int uang = keys::Uang.Get(store);
  int curian = static_cast<int>(static_cast<float>(uang) * kBagianCuri);
  keys::Uang.Set(store, uang - curian);
  // Saved at once: a kill must not undo the theft.
  store.Save();
  // The loss is told over the cart, as the thief runs off with it.
  if (auto* kabar = GetScene().FindComponent<KabarUang>()) {
    kabar->Tampilkan(-curian, other.Position());
  }
  berhasilCuri = true;
  anim->SetBool("isJalan", false);
  anim->SetBool("isLari", true);
  GetScene().Remove(Object(), kHapusLari);
}

void Tuyul::OnTap() {
  if (berhasilCuri) return;
  audioManager->PlaySFX(audioManager->tuyulDipukul, Object());
  HP -= kPukulan;
}

void Tuyul::Cermin() {
  platform::Vec2 skala = Object().LocalScale();
  Object().SetLocalScale({-std::fabs(skala.x), skala.y});
}
