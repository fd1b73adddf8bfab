// The save's notice on screen: a restored backup, a fresh start after damage, progress that is
// not being saved. It shows the oldest notice the store holds, in the player's language, until
// the player taps it away; then the next one, if any.
#pragma once

#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/data/Localization.h"
#include "platform/save/SaveNotice.h"

namespace platform {
class GameObject;
class Text;
}  // namespace platform

class PesanSimpanan : public platform::Component {
 public:
  // The notice ("saveNotice"), hidden while there is none, and its label.
  platform::GameObject* panel = nullptr;
  platform::Text* label = nullptr;

  void Update() override;
  // The player's tap.
  void Tutup();

  // The `UI` table entry of each kind.
  static const char* Entri(platform::SaveNotice::Kind kind);
  // The entry's words with each {placeholder} given its value.
  static std::string Kalimat(const platform::SaveNotice& pesan, const platform::Localization& kata);

 private:
  std::optional<platform::SaveNotice> tampil;
  int localeTampil = -1;
};
