/*
 * Turns the visitor values into street objects. The begging spot, the porch and the cat are
 * created in the scene at once, while the beggar and the thief become templates whose functions
 * build one visitor on the root object they are given. Those functions keep their own copy of the
 * values but only a pointer to the street words layer. So BuildStreetWords comes first, and its
 * layer has to outlive the beggar's template.
 */
#include "scenes/VisitorBuilder.h"

#include <string>
#include <vector>

#include "Scripts/Others/KedipTuyul.h"
#include "Scripts/Others/Kucing.h"
#include "Scripts/Others/Pengemis.h"
#include "Scripts/Others/PengemisUang.h"
#include "Scripts/Others/Tuyul.h"
#include "platform/core/Animator.h"
#include "platform/core/Camera.h"
#include "platform/core/Scene.h"
#include "platform/core/SharedTint.h"
#include "platform/core/SpriteRenderer.h"
#include "platform/ui/ScreenAnchor.h"
#include "scenes/UiFactory.h"
#include "scenes/VisitorValues.h"
#include "scenes/WorldFactory.h"

namespace scenes {

namespace {

using platform::GameObject;
using platform::Scene;
using platform::Vec2;

// The street draws, back to front: background -10, tables 0, cart and chairs 1,
// customers 2, bowls 3, pop-ups 5. The beggar stands behind the cart and the
// customers, on the shop's front step; the thief creeps among the customers;
// the ask panel is on top.
constexpr int kOrderPorch = -1;
constexpr int kOrderBeggar = 0;
constexpr int kOrderCat = 1;
// Equal to kOrderCustomer, so the order number alone does not put the thief in front of a customer
// or behind one.
constexpr int kOrderThief = 2;
constexpr int kOrderPanel = 5;
// One above the panel the coin hangs on, so the panel's picture does not cover it.
constexpr int kOrderCoin = 6;

// The word on the ask panel, a UI label that follows the panel.
void PanelWord(GameObject& streetWords, GameObject& panel, const VisitorValues::Beggar& beggar) {
  Scene& scene = streetWords.GetScene();
  Vec2 size = beggar.labelSize;
  // The anchor is a child of the words layer, not of the panel, so only the ScreenAnchor below
  // ties the word to the bubble. The label fills the anchor, hence the same size and a zero
  // corner.
  GameObject& anchor = scene.CreateUi("askWord", &streetWords, {0, 0, size.x, size.y});
  UiFactory(scene).Label(anchor, "label", {0, 0, size.x, size.y}, "mintaSedekah", beggar.labelFont);
  auto& follow = anchor.AddComponent<platform::ScreenAnchor>();
  follow.target = panel.Ref();
  follow.offset = beggar.labelOffset;
}

// The lambda copies `beggar` because it runs when a visitor is instantiated, when the caller's
// values may be gone.
platform::Template PengemisPrefab(const VisitorValues::Beggar& beggar, GameObject& streetWords) {
  GameObject* words = &streetWords;
  return platform::Template("pengemis", [beggar, words](GameObject& root) {
    WalkerArea(root, beggar.trigger);
    // The first walking frame is also the resting picture, so `walk` must not be empty.
    AddSprite(root, beggar.walk.front(), beggar.size, kOrderBeggar);
    auto& anim = root.AddComponent<platform::Animator>();
    anim.states = {AnimationState("isMinta", {beggar.ask}, 6.0f),
                   AnimationState("isJalan", beggar.walk, 4.0f),
                   AnimationState("", {beggar.walk.front()}, 6.0f)};
    GameObject& panel = AttachPicture(root, "mintapanel", beggar.mintapanel, kOrderPanel);
    // The coin is a child of the panel, not of the root, so its offset counts from the panel's
    // centre point and it moves along with the panel.
    GameObject& uang = AttachPicture(panel, "pengemisUang", beggar.coin, kOrderCoin);
    uang.tapArea = platform::TapArea{beggar.coinTap, {}};
    auto& pengemis = root.AddComponent<Pengemis>();
    pengemis.mintapanel = &panel;
    // The panel, the beggar and the coin refer to one another by plain pointers. That holds
    // because they belong to the same visitor, so keep them under one root.
    uang.AddComponent<PengemisUang>().pengemis = &pengemis;
    PanelWord(*words, panel, beggar);
  });
}

// Needs at least one `creep` frame, which serves as both the first sprite and the fallback state.
// The tap area has a size of its own, apart from the sprite and the trigger.
platform::Template TuyulPrefab(const VisitorValues::Thief& thief) {
  return platform::Template("tuyul", [thief](GameObject& root) {
    WalkerArea(root, thief.trigger);
    root.tapArea = platform::TapArea{thief.tap, {}};
    AddSprite(root, thief.creep.front(), thief.size, kOrderThief);
    auto& anim = root.AddComponent<platform::Animator>();
    anim.states = {AnimationState("isLari", thief.run, 8.0f),
                   AnimationState("isJalan", thief.creep, 3.0f),
                   AnimationState("", {thief.creep.front()}, 6.0f)};
    root.AddComponent<Tuyul>();
    root.AddComponent<KedipTuyul>();
  });
}

}  // namespace

GameObject& BuildStreetWords(Scene& scene, GameObject& canvas) {
  return scene.CreateUi("streetWords", &canvas, platform::Camera::kReferenceCanvas);
}

// Only the spot gets a trigger area here; the porch and the cat are pictures that no walker meets.
// The porch keeps a pointer to `background` for its tint, so that object must stay alive as long
// as the porch.
VisitorParts BuildVisitors(Scene& scene, const VisitorValues& values, GameObject& background,
                           GameObject& streetWords) {
  const Placement& spot = values.beggingSpot;
  GameObject& spotObject = scene.CreateObject("triggerNgemis");
  spotObject.SetTag("Trigger Ngemis");
  spotObject.SetPosition(spot.position);
  SpotArea(spotObject, spot.size);

  GameObject& porch = scene.CreateObject("porch");
  porch.SetPosition(values.porchPosition);
  AddSprite(porch, values.porch.sprite, values.porch.size, kOrderPorch);
  porch.AddComponent<platform::SharedTint>().source = &background;

  GameObject& cat = scene.CreateObject("kucing");
  cat.SetPosition(values.catPosition);
  AddSprite(cat, values.cat.sprite, values.cat.size, kOrderCat);
  cat.AddComponent<Kucing>();

  return {PengemisPrefab(values.beggar, streetWords), TuyulPrefab(values.thief)};
}

}  // namespace scenes
