#include "Scripts/Others/MangkokKotor.h"

#include "Scripts/Others/Kursi.h"
#include "platform/core/GameObject.h"

void MangkokKotor::OnTap() {
  Object().SetActive(false);
  kursi->sedangKotor = false;
}
