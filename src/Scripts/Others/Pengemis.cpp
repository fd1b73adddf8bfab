/*
 * Runs a walk, wait and leave sequence through three flags that Update reads each frame. Touching
 * the trigger sets nunggu, which halts the walk and starts the timed wait. Either the wait runs
 * out or Diberi is called first; each exit sets its own leaving flag, hides the panel and
 * schedules the removal.
 */
#include "Scripts/Others/Pengemis.h"

#include <cmath>

#include "platform/core/Animator.h"
#include "platform/core/Engine.h"

void Pengemis::OnCreate() {
  mintapanel->SetActive(false);
  diberi = false;
  nunggu = false;
  tidakdiberi = false;
  anim = Object().GetComponent<platform::Animator>();
  triggerNgemis = GetScene().FindWithTag("Trigger Ngemis");
  // The side is read once, from the position at creation. A start exactly level with the trigger
  // counts as coming from the right, because the comparison is strict.
  JalanKanan = Object().Position().x < triggerNgemis->Position().x;
  if (!JalanKanan) Cermin();
  anim->SetBool("isJalan", true);
}

void Pengemis::Update() {
  if (!nunggu && !tidakdiberi) Jalan(JalanKanan ? 1.0f : -1.0f);
  // Leaving is always to the right, whichever side the beggar came from.
  if (tidakdiberi || diberi) Jalan(1.0f);
}

void Pengemis::OnTriggerStart(platform::GameObject& other) {
  // Once set here, nunggu is not cleared again, so crossing the trigger on the way out cannot
  // start a second wait.
  if (other.Tag() != "Trigger Ngemis" || nunggu) return;
  nunggu = true;
  anim->SetBool("isJalan", false);
  anim->SetBool("isMinta", true);
  AturPosisiMinta();
  StartRoutine(Nunggu());
}

void Pengemis::AturPosisiMinta() {
  // At the spot the beggar faces left, whichever side it came from.
  if (JalanKanan) Cermin();
  Object().SetPosition(kPosisiMinta);
  mintapanel->SetActive(true);
}

platform::Routine Pengemis::Nunggu() {
  co_await platform::WaitSeconds{kLamaNunggu};
  // A gift has already turned the beggar and scheduled its removal.
  if (diberi) co_return;
  tidakdiberi = true;
  anim->SetBool("isMinta", false);
  anim->SetBool("isJalan", true);
  GetScene().Remove(Object(), kHapusPergi);
  mintapanel->SetActive(false);
  TidakCermin();
}

void Pengemis::Diberi() {
  diberi = true;
  mintapanel->SetActive(false);
  anim->SetBool("isMinta", false);
  anim->SetBool("isJalan", true);
  GetScene().Remove(Object(), kHapusPergi);
  TidakCermin();
}

void Pengemis::Jalan(float arah) {
  platform::Vec3 posisi = Object().Position();
  posisi.x += arah * speed * DeltaTime();
  Object().SetPosition(posisi);
}

void Pengemis::Cermin() {
  platform::Vec2 skala = Object().LocalScale();
  // Taking the absolute value first makes the call repeatable: an object already mirrored stays
  // mirrored instead of flipping back.
  Object().SetLocalScale({-std::fabs(skala.x), skala.y});
}

void Pengemis::TidakCermin() {
  platform::Vec2 skala = Object().LocalScale();
  Object().SetLocalScale({std::fabs(skala.x), skala.y});
}
