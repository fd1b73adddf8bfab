#include "platform/sdl/SceneRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Scene.h"
#include "platform/Slider.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"
#include "platform/sdl/WorldDrawList.h"

namespace platform::sdl {

namespace {

constexpr Color kBars{0.0f, 0.0f, 0.0f, 1.0f};
constexpr Color kCanvas{0.16f, 0.17f, 0.2f, 1.0f};
constexpr Color kSliderTrack{0.2f, 0.18f, 0.16f, 0.55f};
constexpr Color kSliderFill{0.96f, 0.66f, 0.2f, 1.0f};
constexpr Color kSliderKnob{1.0f, 0.98f, 0.94f, 1.0f};
constexpr Color kSliderKnobEdge{0.3f, 0.22f, 0.16f, 1.0f};
constexpr float kTrackThickness = 0.4f;  // of the slider's height

Uint8 Channel(float value) {
  return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

SDL_FRect ToSdl(const Rect& rect) {
  return {rect.x, rect.y, rect.width, rect.height};
}

SDL_Rect Pixels(const Rect& rect) {
  int left = static_cast<int>(std::lround(rect.x));
  int top = static_cast<int>(std::lround(rect.y));
  return {left, top, static_cast<int>(std::lround(rect.x + rect.width)) - left,
          static_cast<int>(std::lround(rect.y + rect.height)) - top};
}

int PixelSize(float pixels) {
  return static_cast<int>(std::ceil(pixels - 0.01f));
}

// Whether a sprite turned about its centre can touch the canvas.
bool MayBeSeen(const Rect& rect, const Rect& canvas) {
  float radius = std::hypot(rect.width, rect.height) / 2.0f;
  Vec2 centre = rect.Centre();
  return centre.x + radius >= canvas.x && centre.x - radius <= canvas.x + canvas.width &&
         centre.y + radius >= canvas.y && centre.y - radius <= canvas.y + canvas.height;
}

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, std::filesystem::path spritesDir, Log& log,
                             FontFiles fontFiles)
    : renderer(renderer),
      sprites(renderer, std::move(spritesDir), log),
      fonts(std::move(fontFiles)),
      labels(renderer, fonts) {}

void SceneRenderer::Draw(const Scene& scene, const Letterbox& fitted) {
  letterbox = fitted;
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, Channel(kBars.r), Channel(kBars.g), Channel(kBars.b), 255);
  SDL_RenderClear(renderer);
  SDL_Rect canvas = Pixels(letterbox.Canvas());
  SDL_RenderSetClipRect(renderer, &canvas);
  FillRect(letterbox.Canvas(), kCanvas);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  DrawWorld(scene);
  for (const GameObject* object : scene.UiDrawOrder()) {
    if (object->ActiveInHierarchy() && !object->IsRemoved()) DrawUiObject(*object);
  }
  SDL_RenderSetClipRect(renderer, nullptr);
}

void SceneRenderer::EndFrame() {
  sprites.EndFrame();
  fonts.EndFrame();
  labels.EndFrame();
}

void SceneRenderer::DrawWorld(const Scene& scene) {
  Rect canvas = letterbox.Canvas();
  for (const WorldSprite& item : WorldDrawList(scene)) {
    SpritePlacement placement = PlaceSprite(*item.object, *item.renderer, letterbox);
    if (placement.rect.width < 0.5f || placement.rect.height < 0.5f) continue;
    if (!MayBeSeen(placement.rect, canvas)) continue;
    SDL_Texture* texture = sprites.Get(item.renderer->sprite.name, PixelSize(placement.rect.width),
                                       PixelSize(placement.rect.height));
    if (!texture) continue;
    SetTint(texture, item.renderer->color);
    int flip =
        (placement.flipX ? SDL_FLIP_HORIZONTAL : 0) | (placement.flipY ? SDL_FLIP_VERTICAL : 0);
    SDL_FRect target = ToSdl(placement.rect);
    SDL_RenderCopyExF(renderer, texture, nullptr, &target, placement.angle, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
  }
}

void SceneRenderer::DrawUiObject(const GameObject& object) {
  UiLook look = UiLook::Of(object);
  Rect reference = object.ScreenRect();
  reference.y += look.offsetY;
  Rect rect = letterbox.ToOutput(reference);
  for (const auto& component : object.Components()) {
    if (const auto* image = dynamic_cast<const Image*>(component.get())) {
      DrawImage(*image, rect, look);
    } else if (const auto* text = dynamic_cast<const Text*>(component.get())) {
      DrawText(*text, rect, look);
    } else if (const auto* slider = dynamic_cast<const Slider*>(component.get())) {
      DrawSlider(*slider, rect);
    }
  }
}

void SceneRenderer::DrawImage(const Image& image, const Rect& rect, const UiLook& look) {
  if (!image.enabled) return;
  DrawSpriteOrFill(image.sprite.name, rect, look.Apply(image.color), look.grey);
}

void SceneRenderer::DrawText(const Text& text, const Rect& rect, const UiLook& look) {
  int pixelSize = static_cast<int>(std::lround(text.fontSize * letterbox.scale));
  int boxWidth = static_cast<int>(std::lround(rect.width));
  const TextTexture* label = labels.Get(text.text, pixelSize, text.bold, boxWidth, text.align);
  if (!label) return;
  float x = rect.x;
  if (text.align == Text::Align::Centre) x += (rect.width - label->width) / 2.0f;
  if (text.align == Text::Align::Right) x += rect.width - label->width;
  float y = rect.y + (rect.height - label->height) / 2.0f;
  // Whole pixels keep the glyphs as sharp as they were rendered.
  SDL_Rect target{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), label->width,
                  label->height};
  SetTint(label->texture, look.Apply(text.color));
  SDL_RenderCopy(renderer, label->texture, nullptr, &target);
}

void SceneRenderer::DrawSlider(const Slider& slider, const Rect& rect) {
  float fraction = std::clamp(slider.NormalizedValue(), 0.0f, 1.0f);
  float thickness = rect.height * kTrackThickness;
  Rect track{rect.x, rect.y + (rect.height - thickness) / 2.0f, rect.width, thickness};
  DrawSliderPart("ui_slider_track", track, kSliderTrack, 1.0f);
  DrawSliderPart("ui_slider_fill", track, kSliderFill, fraction);
  float side = rect.height;
  Rect knob{rect.x + rect.width * fraction - side / 2.0f, rect.y, side, side};
  if (sprites.Has("ui_slider_knob")) {
    DrawSpriteOrFill("ui_slider_knob", knob, Color{}, false);
    return;
  }
  FillRect(knob, kSliderKnobEdge);
  float edge = std::max(2.0f, side * 0.12f);
  FillRect({knob.x + edge, knob.y + edge, side - 2 * edge, side - 2 * edge}, kSliderKnob);
}

void SceneRenderer::DrawSliderPart(std::string_view sprite, const Rect& rect, Color plain,
                                   float visibleFraction) {
  if (sprites.Has(sprite)) {
    DrawSpriteOrFill(sprite, rect, Color{}, false, visibleFraction);
  } else {
    DrawSpriteOrFill("", rect, plain, false, visibleFraction);
  }
}

void SceneRenderer::DrawSpriteOrFill(std::string_view sprite, const Rect& rect, Color color,
                                     bool grey, float visibleFraction) {
  if (sprite.empty()) {
    FillRect({rect.x, rect.y, rect.width * visibleFraction, rect.height}, color);
    return;
  }
  SDL_Texture* texture = sprites.Get(sprite, PixelSize(rect.width), PixelSize(rect.height), grey);
  if (!texture) return;
  SetTint(texture, color);
  SDL_FRect target = ToSdl(rect);
  if (visibleFraction >= 1.0f) {
    SDL_RenderCopyF(renderer, texture, nullptr, &target);
    return;
  }
  int width = 0;
  int height = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
  SDL_Rect source{0, 0, static_cast<int>(std::lround(width * visibleFraction)), height};
  target.w = rect.width * visibleFraction;
  if (source.w > 0) SDL_RenderCopyF(renderer, texture, &source, &target);
}

void SceneRenderer::FillRect(const Rect& rect, Color color) {
  if (color.a <= 0.0f) return;
  SDL_SetRenderDrawColor(renderer, Channel(color.r), Channel(color.g), Channel(color.b),
                         Channel(color.a));
  SDL_FRect target = ToSdl(rect);
  SDL_RenderFillRectF(renderer, &target);
}

void SceneRenderer::SetTint(SDL_Texture* texture, Color color) {
  SDL_SetTextureColorMod(texture, Channel(color.r), Channel(color.g), Channel(color.b));
  SDL_SetTextureAlphaMod(texture, Channel(color.a));
}

}  // namespace platform::sdl
