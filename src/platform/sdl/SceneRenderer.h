// Draws a scene: the world through the camera, sorted by draw order, then the
// UI canvas on top in its draw order, all letterboxed in the output.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <optional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/sdl/DrawTally.h"
#include "platform/sdl/FillCache.h"
#include "platform/sdl/FontCache.h"
#include "platform/sdl/LabelGroups.h"
#include "platform/sdl/Letterbox.h"
#include "platform/sdl/SpriteCache.h"
#include "platform/sdl/TextCache.h"
#include "platform/sdl/UiLook.h"
#include "platform/sdl/WorldDrawList.h"

namespace platform {
class GameObject;
class Image;
class Log;
class Scene;
class Slider;
class Text;
}  // namespace platform

namespace platform::sdl {

class SceneRenderer {
 public:
  SceneRenderer(SDL_Renderer* renderer, std::filesystem::path spritesDir, Log& log, FontFiles fonts,
                RasterCache rasters = RasterCache());

  // Draws into the output's back buffer; the caller presents it.
  void Draw(const Scene& scene, const Letterbox& letterbox);
  // Lets the caches free what was not drawn lately.
  void EndFrame();

  SpriteCache& Sprites() { return sprites; }
  TextCache& Labels() { return labels; }
  // What the last Draw drew.
  const DrawTally& Tally() const { return tally; }
  // The size groups of the labels last drawn.
  const LabelGroups& Groups() const { return groups; }

 private:
  struct WorldBlit {
    const SpriteTexture* sprite = nullptr;
    SDL_Rect target{};
    Uint8 alpha = 255;
    float angle = 0.0f;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
  };

  // How a world sprite is drawn, or nothing when it cannot be seen.
  std::optional<WorldBlit> Prepare(const WorldSprite& item);
  // Whether the first sprite drawn hides the whole canvas.
  bool CoversCanvas(const std::vector<WorldSprite>& world);
  // Gathers the size groups of the labels about to be drawn.
  void GatherGroups(const Scene& scene);
  void DrawUiObject(const GameObject& object);
  // What keys and a pad need to see: the ring around the focused control or
  // target, and while a pad drives, its button pictures on the controls it reaches.
  void DrawFocusRing(const Scene& scene);
  void DrawPadBadges(const Scene& scene);
  void DrawBadge(Vec2 centre, const std::string& label, float uiScale);
  void DrawDisc(Vec2 centre, float radius, Color color);
  void DrawImage(const Image& image, const Rect& rect, const UiLook& look);
  void DrawText(const Text& text, const Rect& rect, const UiLook& look);
  // A label at the UI's scale, for one with no object of its own (a badge) too.
  void DrawLabel(const Text& text, const Rect& rect, const UiLook& look, float uiScale);
  void DrawSlider(const Slider& slider, const Rect& rect);
  // The slider's own sprite when the game has one, else a plain shape.
  void DrawSliderPart(std::string_view sprite, const Rect& rect, Color plain,
                      float visibleFraction);
  // A sprite stretched to `rect` (output pixels), or a filled rectangle when it
  // has no sprite; `visibleFraction` crops it from the left.
  void DrawSpriteOrFill(std::string_view sprite, const Rect& rect, Color color, bool grey,
                        float visibleFraction = 1.0f);
  // The sprite comes tinted from the cache; only its opacity is applied here.
  void Blit(const SpriteTexture& sprite, const SDL_Rect* source, const SDL_Rect& target,
            Uint8 alpha, float angle = 0.0f, SDL_RendererFlip flip = SDL_FLIP_NONE);
  void FillRect(const Rect& rect, Color color);

  SDL_Renderer* renderer;
  SpriteCache sprites;
  FontCache fonts;
  TextCache labels;
  LabelGroups groups;
  FillCache fills;
  Letterbox letterbox;
  Color worldTint;
  DrawTally tally;
};

}  // namespace platform::sdl
