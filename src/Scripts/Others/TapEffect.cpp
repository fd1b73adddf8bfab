#include "Scripts/Others/TapEffect.h"

#include "Scripts/GameManager/PembeliManager.h"
#include "platform/core/Engine.h"

void TapEffect::Update() {
  const platform::Input& input = GetEngine().GetInput();
  // The call asked for by a key or a pad ripples at the middle of the street.
  if (input.streetCall) {
    ShowTapEffect(tapArea->ScreenRect().Centre());
    pembeliManager->SpawnPembeli();
    return;
  }
  // A press that a button, a slider or a blocking panel took is not a tap on the street.
  if (!input.pointerDown || GetScene().PressTakenByUi()) return;
  platform::Vec2 tapPosition = input.pointerPosition;
  if (!IsTapInArea(tapPosition)) return;
  ShowTapEffect(tapPosition);
  pembeliManager->SpawnPembeli();
}

bool TapEffect::IsTapInArea(platform::Vec2 tapPosition) const {
  return tapArea->ScreenRect().Contains(tapPosition);
}

// The ripple's rectangle is centred on the tap, in its parent's coordinates.
void TapEffect::ShowTapEffect(platform::Vec2 position) {
  platform::GameObject& riak = tapEffectImage->Object();
  platform::Rect rect = riak.UiRect().value_or(platform::Rect{});
  // Placed at the tap in screen pixels: no anchor may move it again.
  riak.SetAnchor(platform::UiAnchor::Pinned);
  platform::Rect parent = riak.Parent() ? riak.Parent()->ScreenRect() : platform::Rect{};
  float scale = GetScene().GetUiScale();
  rect.x = (position.x - parent.x) / scale - rect.width / 2.0f;
  rect.y = (position.y - parent.y) / scale - rect.height / 2.0f;
  riak.SetUiRect(rect);
  tapEffectImage->enabled = true;
  Invoke("HideTapEffect", kLamaRiak, &TapEffect::HideTapEffect);
}

void TapEffect::HideTapEffect() {
  tapEffectImage->enabled = false;
}
