/*
 * Builds a small scene with the mini games and the objects they depend on, then plays it through
 * simulated pointer input and reads back texts, sprites and sounds. Start must run first: it fills
 * the pointers and parts that the tests use. The Open methods and Press go through PressWith,
 * which finds its target by name among the shown objects and runs real engine frames, so a press
 * works only on what is active at that moment.
 */
#include "support/MiniGameFixture.h"

#include <gtest/gtest.h>

#include "platform/data/AssetsDir.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/AudioObjects.h"
#include "scenes/SlotBuilder.h"

namespace testing_support {

using platform::GameObject;

// The locale is remembered for Restart. The pointers set in the scene callback refer to components
// of that scene and are replaced at the next Start.
void MiniGameFixture::Start(int locale) {
  this->locale = locale;
  world.GetLocalization().Load(platform::AssetsDir() / "text");
  world.GetLocalization().SelectLocale(locale);
  values = scenes::LoadMiniGameValues();
  world.Start([this](platform::Scene& scene) {
    scenes::UiFactory ui(scene);
    audio = &scenes::MakeAudioManager(scene, scenes::AudioValues{});
    GameObject& canvas = ui.Canvas();
    GameObject& hud = ui.Image(canvas, "hud", {0, 0, 1920, 1080}, "", {1, 1, 1, 0});
    parts = scenes::BuildMiniGames(ui, canvas, hud, values, audio);
    GameObject& dapur = scene.CreateObject("bahanManager");
    bahanManager = &dapur.AddComponent<BahanManager>();
    // One default cart, so that the list is not empty.
    bahanManager->listGerobak = {Gerobak{}};
    dapur.SetActive(false);
    GameObject& album = scene.CreateObject("koleksiManager");
    koleksiManager = &album.AddComponent<KoleksiManager>();
    // Filled from the slot machine's own table, so the album knows each prize name the machine can
    // give.
    koleksiManager->itemNames.assign(std::begin(SlotMachine::kItemKoleksi),
                                     std::end(SlotMachine::kItemKoleksi));
    album.SetActive(false);
    scenes::BuildSlot(ui, canvas, values, parts, {bahanManager, koleksiManager, audio});
    // Last, once the builders have put their buttons into the scene.
    scenes::AddButtonSounds(scene, *audio);
  });
  world.Frames(1);
}

void MiniGameFixture::Restart() {
  // The old scene is shut down before the new one is built; pointers a test took from it must be
  // fetched again.
  world.GetEngine().Shutdown();
  Start(locale);
}

void MiniGameFixture::OpenMemory() {
  // The menu comes first because the game's own button has to be shown before Press can find it.
  Press("bukaMiniGame");
  Press("bukaMemory");
}

void MiniGameFixture::OpenSuit() {
  Press("bukaMiniGame");
  Press("bukaSuit");
}

void MiniGameFixture::OpenSlot() {
  Press("bukaMiniGame");
  Press("bukaSlot");
}

GameObject* MiniGameFixture::Shown(std::string_view name) {
  for (GameObject* object : world.GetScene().Objects()) {
    // Matches the end of the path, so a name shared by several objects can be narrowed with its
    // parent's. The first active match in scene order wins.
    if (object->ActiveInHierarchy() && object->PathEndsWith(name)) return object;
  }
  return nullptr;
}

void MiniGameFixture::Press(std::string_view name) {
  PressWith(name, [] {});
}

void MiniGameFixture::PressWith(std::string_view name, const std::function<void()>& between) {
  GameObject* object = Shown(name);
  if (!object || !object->IsUi()) {
    ADD_FAILURE() << "no shown UI element named '" << name << "'";
    return;
  }
  // Taken once, so the release lands on the same point even if `between` moves or hides the
  // element.
  platform::Vec2 at = object->ScreenRect().Centre();
  platform::Input down;
  down.pointerDown = true;
  down.pointerHeld = true;
  down.pointerPosition = at;
  // Press and release need a frame each. `between` runs while the pointer is still held, which
  // lets a test look at or change the state in mid-press.
  world.GetEngine().RunFrame(TestWorld::kFrame, down);
  between();
  platform::Input up;
  up.pointerUp = true;
  up.pointerPosition = at;
  world.GetEngine().RunFrame(TestWorld::kFrame, up);
}

std::string MiniGameFixture::TextOf(std::string_view name) {
  GameObject* object = Shown(name);
  platform::Text* text = object ? object->GetComponent<platform::Text>() : nullptr;
  // A shown object without a Text gives "<hidden>" as well.
  return text ? text->text : "<hidden>";
}

bool MiniGameFixture::Interactable(std::string_view name) {
  GameObject* object = Shown(name);
  platform::Button* button = object ? object->GetComponent<platform::Button>() : nullptr;
  EXPECT_NE(button, nullptr) << "no shown button named '" << name << "'";
  return button && button->interactable;
}

std::string MiniGameFixture::SpriteOf(std::string_view name) {
  for (GameObject* object : world.GetScene().Objects()) {
    // Unlike Shown, this also looks at hidden objects, and it passes over matches that have no
    // Image.
    if (!object->PathEndsWith(name)) continue;
    if (auto* image = object->GetComponent<platform::Image>()) return image->sprite.name;
  }
  ADD_FAILURE() << "no image named '" << name << "'";
  return "";
}

std::vector<std::string> MiniGameFixture::TakeEffects() {
  std::vector<std::string> out;
  std::vector<platform::RecordingAudio::Played> effects = world.GetAudio().Effects();
  // effectsSeen marks how far earlier calls have read. If it is 3 and six effects are now
  // recorded, entries 3 to 5 are examined and the mark moves to 6. Button clicks are left out,
  // since a press may add one, but they still count towards the mark.
  for (std::size_t i = effectsSeen; i < effects.size(); ++i) {
    if (effects[i].clip != "button") out.push_back(effects[i].clip);
  }
  effectsSeen = effects.size();
  return out;
}

}  // namespace testing_support
