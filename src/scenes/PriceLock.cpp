/*
 * Makes the lock pictures that mark a price as out of reach, each hidden when it is created.
 * LockWhileShort also attaches a GembokHarga to the button and gives it the price and the lock to
 * work with.
 */
#include "scenes/PriceLock.h"

#include "Scripts/TokoScript/GembokHarga.h"

namespace scenes {

namespace {

// Over the coin's lower right corner.
platform::Rect OverCorner(platform::Rect coin) {
  // A 50 by 50 coin at (0, 0) gets a 37.5 square lock at (20, 17.5), reaching 7.5 past the right
  // edge and 5 past the bottom.
  return {coin.x + coin.width * 0.4f, coin.y + coin.height * 0.35f, coin.width * 0.75f,
          coin.height * 0.75f};
}

}  // namespace

platform::GameObject& PriceLock(UiFactory& ui, platform::GameObject& coin) {
  // The lock is the coin's child, so only the coin's size counts here and the corner is taken from
  // (0, 0).
  platform::Rect at = coin.UiRect().value_or(platform::Rect{});
  platform::GameObject& gembok =
      ui.Image(coin, "gembok", OverCorner({0, 0, at.width, at.height}), "icon_lock");
  gembok.SetActive(false);
  return gembok;
}

platform::GameObject& ButtonLock(UiFactory& ui, platform::Button& button, const std::string& name,
                                 platform::Rect rect) {
  platform::GameObject& object = button.Object();
  platform::Rect at = object.UiRect().value_or(platform::Rect{});
  // As the button's sibling the lock needs `rect` moved by the button's own position, which Within
  // does.
  platform::GameObject& gembok = ui.Image(*object.Parent(), name, Within(at, rect), "icon_lock");
  gembok.SetActive(false);
  return gembok;
}

void LockWhileShort(UiFactory& ui, platform::Button& button, platform::Rect coin, int price) {
  auto& watch = button.Object().AddComponent<GembokHarga>();
  watch.harga = price;
  watch.gembok = &ButtonLock(ui, button, button.Object().Name() + "Gembok", OverCorner(coin));
}

}  // namespace scenes
