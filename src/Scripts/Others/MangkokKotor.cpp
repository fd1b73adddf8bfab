#include "Scripts/Others/MangkokKotor.h"

#include "Scripts/Others/Kursi.h"
#include "platform/GameObject.h"

void MangkokKotor::OnTap() {
  Object().SetActive(false);
  kursi->sedangKotor = false;
}
