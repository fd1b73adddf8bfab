/*
 * Turns one scene into SDL draw calls for a frame. Draw first stores the letterbox and the world
 * tint, since the helpers read both from members; it then clears if it must, blits the world
 * sprites, walks the UI objects and ends with the focus ring and pad badges. Sprites, labels and
 * see-through fills come from caches as textures that may be copied many times, so opacity and
 * sampling are set again before a copy. UI boxes start in reference pixels and pass through the
 * letterbox before they are rounded to output pixels.
 */
#include "platform/sdl/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace platform::sdl {

namespace {

// The bars' colour clears the whole output when the canvas leaves a margin; the canvas colour
// shows wherever no world sprite or control paints over it.
constexpr Color kBars{0.0f, 0.0f, 0.0f, 1.0f};
constexpr Color kCanvas{0.16f, 0.17f, 0.2f, 1.0f};
constexpr Color kSliderTrack{0.2f, 0.18f, 0.16f, 0.55f};
constexpr Color kSliderFill{0.96f, 0.66f, 0.2f, 1.0f};
constexpr Color kSliderKnob{1.0f, 0.98f, 0.94f, 1.0f};
constexpr Color kSliderKnobEdge{0.3f, 0.22f, 0.16f, 1.0f};
constexpr float kTrackThickness = 0.4f;  // of the slider's height

// Clamping comes before the cast, so a value above 1 saturates at 255 instead of wrapping round.
// 0.5 gives 127.5, rounded to 128; anything under half a step gives 0, which callers take as
// invisible.
Uint8 Channel(float value) {
  return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

// The tint the sprite cache multiplies into its copy.
SDL_Color Tint(Color color) {
  // Alpha stays at 255 because opacity is set on the texture at draw time; a sprite that fades
  // therefore asks the cache for the same tint throughout.
  return {Channel(color.r), Channel(color.g), Channel(color.b), 255};
}

// Whole pixels, the size rounded on its own so that a sprite moving by part of
// a pixel keeps its size (and its texture).
SDL_Rect Pixels(const Rect& rect) {
  // A sprite 20.4 wide is 20 pixels both at x 10.6 and at x 10.4; rounding its right edge instead
  // would give 20, then 21. The minimum of 1 keeps a thin shape visible, so callers must drop
  // empty ones beforehand.
  return {static_cast<int>(std::lround(rect.x)), static_cast<int>(std::lround(rect.y)),
          std::max(1, static_cast<int>(std::lround(rect.width))),
          std::max(1, static_cast<int>(std::lround(rect.height)))};
}

// Whether a sprite turned about its centre can touch the canvas.
bool MayBeSeen(const Rect& rect, const Rect& canvas) {
  // Half the diagonal is the furthest a corner reaches at any angle: 25 for a sprite of 30 by 40.
  // The test may pass a sprite that just misses the canvas, which costs one needless copy, but it
  // does not drop one that shows.
  float radius = std::hypot(rect.width, rect.height) / 2.0f;
  Vec2 centre = rect.Centre();
  return centre.x + radius >= canvas.x && centre.x - radius <= canvas.x + canvas.width &&
         centre.y + radius >= canvas.y && centre.y - radius <= canvas.y + canvas.height;
}

// A copy at the texture's own size puts each texel on one pixel, where nearest
// sampling is exact and a software GL (a browser without a GPU) samples several
// times faster than linear; a stretched or turned copy keeps linear's smoothing.
void SampleFor(SDL_Texture* texture, bool exact) {
  SDL_ScaleMode wanted = exact ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
  SDL_ScaleMode current;
  // The scale mode is state kept on the texture, so it is changed only when it differs. `current`
  // is set only if the query succeeds, hence the order of the two tests.
  if (SDL_GetTextureScaleMode(texture, &current) == 0 && current == wanted) return;
  SDL_SetTextureScaleMode(texture, wanted);
}

}  // namespace

// Labels and groups are built from the `fonts` member, so it must stay declared above them in the
// class: members are initialised in declaration order, whatever this list says.
SceneRenderer::SceneRenderer(SDL_Renderer* renderer, std::filesystem::path spritesDir, Log& log,
                             FontFiles fontFiles, RasterCache rasters)
    : renderer(renderer),
      sprites(renderer, std::move(spritesDir), log, std::move(rasters)),
      fonts(std::move(fontFiles)),
      labels(renderer, fonts),
      groups(fonts),
      fills(renderer) {}

void SceneRenderer::Draw(const Scene& scene, const Letterbox& fitted) {
  // Both members must be set before CoversCanvas and Prepare run, as those place and tint sprites
  // with them.
  letterbox = fitted;
  worldTint = scene.worldTint;
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer, &width, &height);
  SDL_Rect canvas = Pixels(letterbox.Canvas());
  // A canvas of 1920x1080 in an output of 1920x1200 is shorter than the output, so there are bars;
  // one that matches or exceeds it both ways has none.
  bool bars = canvas.w < width || canvas.h < height;
  tally.Start(canvas, width, height);
  std::vector<WorldSprite> world = WorldDrawList(scene);
  // A street that covers the whole output leaves nothing to clear.
  if (bars || !CoversCanvas(world)) {
    // Clearing is the cheapest fill; with no bars it paints the canvas itself.
    Color clear = bars ? kBars : kCanvas;
    SDL_SetRenderDrawColor(renderer, Channel(clear.r), Channel(clear.g), Channel(clear.b), 255);
    SDL_RenderClear(renderer);
    tally.AddClear();
  }
  // Keeps sprites and controls that hang over the canvas edge off the bars. The clip is renderer
  // state, so it is lifted again at the end for whatever is drawn next.
  SDL_RenderSetClipRect(renderer, &canvas);
  // With bars the clear has painted everything in their colour, so the canvas needs a fill of its
  // own.
  if (bars) FillRect(letterbox.Canvas(), kCanvas);
  for (const WorldSprite& item : world) {
    if (std::optional<WorldBlit> blit = Prepare(item)) {
      Blit(*blit->sprite, nullptr, blit->target, blit->alpha, blit->angle, blit->flip);
    }
  }
  // Must finish before the first label is drawn: a group's size depends on all its members,
  // including those later in the draw order.
  GatherGroups(scene);
  for (const GameObject* object : scene.UiDrawOrder()) {
    if (object->ActiveInHierarchy() && !object->IsRemoved()) DrawUiObject(*object);
  }
  // Ring and badges come after the UI loop so that no control covers them.
  if (scene.GetEngine().FocusShown()) DrawFocusRing(scene);
  if (scene.GetEngine().LastDevice() == InputDevice::Pad) DrawPadBadges(scene);
  SDL_RenderSetClipRect(renderer, nullptr);
}

// Call it after Draw. No texture pointer is held here from one Draw to the next, so the caches are
// free to drop entries at this point.
void SceneRenderer::EndFrame() {
  sprites.EndFrame();
  fills.EndFrame();
  fonts.EndFrame();
  labels.EndFrame();
}

// The tests run before the cache is asked, so a sprite that is clear, tiny or off the canvas never
// requests a texture.
std::optional<SceneRenderer::WorldBlit> SceneRenderer::Prepare(const WorldSprite& item) {
  Color color = item.renderer->color;
  // The tint multiplies opacity as well: a sprite at 0.5 under a world tint at 0.5 ends at 0.25,
  // an alpha of 64.
  color = {color.r * worldTint.r, color.g * worldTint.g, color.b * worldTint.b,
           color.a * worldTint.a};
  Uint8 alpha = Channel(color.a);
  if (alpha == 0) return std::nullopt;
  SpritePlacement placement = PlaceSprite(*item.object, *item.renderer, letterbox);
  // Under half a pixel counts as nothing. Without this test Pixels would raise such a sprite to a
  // full pixel.
  if (placement.rect.width < 0.5f || placement.rect.height < 0.5f) return std::nullopt;
  if (!MayBeSeen(placement.rect, letterbox.Canvas())) return std::nullopt;
  SDL_Rect target = Pixels(placement.rect);
  const SpriteTexture* sprite =
      sprites.Get(item.renderer->sprite.name, target.w, target.h, false, Tint(color));
  if (!sprite) return std::nullopt;
  // The flags are joined as an int because combining two enum values with | gives an int in C++;
  // the cast below turns it back.
  int flip =
      (placement.flipX ? SDL_FLIP_HORIZONTAL : 0) | (placement.flipY ? SDL_FLIP_VERTICAL : 0);
  return WorldBlit{sprite, target, alpha, placement.angle, static_cast<SDL_RendererFlip>(flip)};
}

// Looks only at the front of the list, the sprite Draw paints first. Two sprites that cover the
// canvas between them still give false, which costs a clear and nothing else.
bool SceneRenderer::CoversCanvas(const std::vector<WorldSprite>& world) {
  if (world.empty()) return false;
  std::optional<WorldBlit> first = Prepare(world.front());
  // Each of these would let pixels from behind show through: a texture with transparent parts, a
  // fade, or the corners left by a turn. With no clear those pixels would be undefined, so any
  // doubt must give false.
  if (!first || !first->sprite->opaque || first->alpha != 255 || first->angle != 0.0f) return false;
  SDL_Rect canvas = Pixels(letterbox.Canvas());
  const SDL_Rect& target = first->target;
  return target.x <= canvas.x && target.y <= canvas.y &&
         target.x + target.w >= canvas.x + canvas.w && target.y + target.h >= canvas.y + canvas.h;
}

// Skips the same hidden and removed objects as the UI loop in Draw, so a label that is not drawn
// has no say in its group's size.
void SceneRenderer::GatherGroups(const Scene& scene) {
  groups.Clear();
  for (const GameObject* object : scene.UiDrawOrder()) {
    if (!object->ActiveInHierarchy() || object->IsRemoved()) continue;
    const Text* text = object->GetComponent<Text>();
    if (!text || text->sizeGroup.empty()) continue;
    Rect rect = letterbox.ToOutput(object->ScreenRect());
    // As DrawLabel sizes it.
    int pixelSize =
        static_cast<int>(std::lround(text->fontSize * object->DrawnScale() * letterbox.scale));
    groups.Add(text->sizeGroup, text->text, pixelSize, text->bold,
               static_cast<int>(std::lround(rect.width)),
               static_cast<int>(std::lround(rect.height)));
  }
}

void SceneRenderer::DrawUiObject(const GameObject& object) {
  UiLook look = UiLook::Of(object);
  Rect reference = object.ScreenRect();
  // The shift is added in reference pixels, before the conversion, so it scales with the output: 4
  // becomes 2 at a letterbox scale of 0.5.
  reference.y += look.offsetY;
  Rect rect = letterbox.ToOutput(reference);
  // Components are drawn in the order the object holds them, so an image has to come before a text
  // to lie behind it. Other component types are passed over.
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
  // A clear image only groups or catches presses; blending it would cost a
  // software renderer a pass over its whole area.
  if (!image.enabled || image.color.a <= 0.0f) return;
  DrawSpriteOrFill(image.sprite.name, rect, look.Apply(image.color), look.grey);
}

void SceneRenderer::DrawText(const Text& text, const Rect& rect, const UiLook& look) {
  DrawLabel(text, rect, look, text.Object().DrawnScale());
}

void SceneRenderer::DrawLabel(const Text& text, const Rect& rect, const UiLook& look,
                              float uiScale) {
  int pixelSize = static_cast<int>(std::lround(text.fontSize * uiScale * letterbox.scale));
  int boxWidth = static_cast<int>(std::lround(rect.width));
  int boxHeight = static_cast<int>(std::lround(rect.height));
  Color colour = look.ApplyToText(text.color);
  // Tested after rounding and before the lookup, so text faded to nothing requests no texture.
  if (Channel(colour.a) == 0) return;
  SDL_Color rgb{Channel(colour.r), Channel(colour.g), Channel(colour.b), 255};
  // A member of a size group is drawn at its group's size.
  int groupSize = text.sizeGroup.empty() ? 0 : groups.Size(text.sizeGroup);
  // When the group reports no size, the label falls back to its own.
  const TextTexture* label = labels.Get(text.text, groupSize > 0 ? groupSize : pixelSize, text.bold,
                                        rgb, boxWidth, boxHeight, text.align, groupSize > 0);
  if (!label) return;
  float x = rect.x;
  // In a box at x 100 and 200 wide, a label of 80 starts at 160 when centred and at 220 when
  // right-aligned. One wider than its box sticks out, and is cut below.
  if (text.align == Text::Align::Centre) x += (rect.width - label->width) / 2.0f;
  if (text.align == Text::Align::Right) x += rect.width - label->width;
  float y = rect.y + (rect.height - label->height) / 2.0f;
  // Whole pixels keep the glyphs as sharp as they were rendered.
  SDL_Rect target{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), label->width,
                  label->height};
  // What even the smallest size could not fit is cut at the box (a pixel of
  // slack for rounding), never drawn over its neighbours.
  int left = static_cast<int>(std::floor(rect.x)) - 1;
  int top = static_cast<int>(std::floor(rect.y)) - 1;
  // The width is taken from the rounded edges, not from the rounded width. A box at 10.4 and 50
  // wide has left 9 and right 62, so it is 53 pixels wide and holds the text with slack on both
  // sides.
  SDL_Rect box{left, top, static_cast<int>(std::ceil(rect.x + rect.width)) + 1 - left,
               static_cast<int>(std::ceil(rect.y + rect.height)) + 1 - top};
  SDL_Rect shown;
  if (!SDL_IntersectRect(&target, &box, &shown)) return;
  // The label is copied one texel to one pixel, so the part cut off in the output is also the
  // offset in the texture: a target at 5 shown from 9 starts at texel 4. This equal size is what
  // allows exact sampling.
  SDL_Rect source{shown.x - target.x, shown.y - target.y, shown.w, shown.h};
  SDL_SetTextureAlphaMod(label->texture, Channel(colour.a));
  SampleFor(label->texture, true);
  SDL_RenderCopy(renderer, label->texture, &source, &shown);
  tally.Add(shown);
}

void SceneRenderer::DrawSlider(const Slider& slider, const Rect& rect) {
  float fraction = std::clamp(slider.NormalizedValue(), 0.0f, 1.0f);
  if (!slider.interactable) {
    // A progress bar: the whole height, no knob.
    DrawSliderPart("ui_bar_back", rect, kSliderTrack, 1.0f);
    DrawSliderPart("ui_bar_fill", rect, kSliderFill, fraction);
    return;
  }
  // A slider 40 high gets a track 16 thick, starting 12 below its top; the knob keeps the full
  // height.
  float thickness = rect.height * kTrackThickness;
  Rect track{rect.x, rect.y + (rect.height - thickness) / 2.0f, rect.width, thickness};
  DrawSliderPart("ui_slider_track", track, kSliderTrack, 1.0f);
  DrawSliderPart("ui_slider_fill", track, kSliderFill, fraction);
  float side = rect.height;
  // The knob is centred on the value, so at either end half of it reaches past the track.
  Rect knob{rect.x + rect.width * fraction - side / 2.0f, rect.y, side, side};
  if (sprites.Has("ui_slider_knob")) {
    DrawSpriteOrFill("ui_slider_knob", knob, Color{}, false);
    return;
  }
  FillRect(knob, kSliderKnobEdge);
  // The edge is a full square with a smaller one laid over it: a side of 40 gives an edge of 4.8
  // and an inner square of 30.4. At a side of 4 or less nothing is left inside, and FillRect then
  // draws no inner square.
  float edge = std::max(2.0f, side * 0.12f);
  FillRect({knob.x + edge, knob.y + edge, side - 2 * edge, side - 2 * edge}, kSliderKnob);
}

// `plain` is used only without a sprite; the empty name is what sends DrawSpriteOrFill to its
// rectangle.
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
  Uint8 alpha = Channel(color.a);
  if (alpha == 0) return;
  SDL_Rect target = Pixels(rect);
  // Requested at the full size even when only part is shown, so a bar that fills up keeps one
  // texture instead of needing one for each width.
  const SpriteTexture* texture = sprites.Get(sprite, target.w, target.h, grey, Tint(color));
  if (!texture) return;
  if (visibleFraction >= 1.0f) {
    Blit(*texture, nullptr, target, alpha);
    return;
  }
  // Texture and target are cropped by the same fraction, so the picture is cut and not squeezed:
  // at 0.25, a 200 pixel texture on a 200 pixel target copies 50 to 50.
  SDL_Rect source{0, 0, static_cast<int>(std::lround(texture->width * visibleFraction)),
                  texture->height};
  target.w = static_cast<int>(std::lround(target.w * visibleFraction));
  // A fraction near zero can round either width to 0, and then there is nothing to copy.
  if (source.w > 0 && target.w > 0) Blit(*texture, &source, target, alpha);
}

void SceneRenderer::Blit(const SpriteTexture& sprite, const SDL_Rect* source,
                         const SDL_Rect& target, Uint8 alpha, float angle, SDL_RendererFlip flip) {
  // Opacity and blend mode stay on the texture after a copy, and the same texture may serve
  // several sprites, so both are set every time.
  SDL_SetTextureAlphaMod(sprite.texture, alpha);
  // Copying without blending is much cheaper in software; a turned sprite has
  // see-through corners, so only an unturned, untransparent one may.
  bool solid = sprite.opaque && alpha == 255 && angle == 0.0f;
  SDL_SetTextureBlendMode(sprite.texture, solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  int width = source ? source->w : sprite.width;
  int height = source ? source->h : sprite.height;
  SampleFor(sprite.texture, angle == 0.0f && width == target.w && height == target.h);
  tally.Add(target);
  if (angle == 0.0f && flip == SDL_FLIP_NONE) {
    SDL_RenderCopy(renderer, sprite.texture, source, &target);
  } else {
    // The null centre turns the sprite about the middle of its target, which is what MayBeSeen
    // assumes.
    SDL_RenderCopyEx(renderer, sprite.texture, source, &target, angle, nullptr, flip);
  }
}

namespace {

constexpr Color kRing{1.0f, 0.86f, 0.2f, 1.0f};
constexpr float kRingGap = 8.0f;        // reference pixels between a control and its ring
constexpr float kRingThickness = 6.0f;  // reference pixels
// Radius and font are reference pixels before the UI scale: at a scale of 1.5 both become 39, so
// the letter keeps its proportion to the disc.
constexpr float kBadgeRadius = 26.0f;
constexpr float kBadgeFont = 26.0f;
constexpr Color kBadgeBack{0.12f, 0.1f, 0.1f, 0.9f};
constexpr int kDiscSegments = 24;

// The focused thing's box on the canvas: a control's rectangle, a target's tap area.
Rect FocusBox(const GameObject& object) {
  // A control's rectangle is used as it stands. Anything else that takes focus must have a tap
  // area, as its size is read directly below.
  if (object.IsUi()) return object.ScreenRect();
  Vec2 centre = object.GetScene().GetEngine().GetCamera().WorldToScreen(Scene::TapCentre(object));
  Vec2 scale = object.WorldScale();
  // A mirrored object has a negative scale, which without fabs would turn the box inside out.
  float width = object.tapArea->size.x * std::fabs(scale.x) * Camera::kPixelsPerUnit;
  float height = object.tapArea->size.y * std::fabs(scale.y) * Camera::kPixelsPerUnit;
  return {centre.x - width / 2.0f, centre.y - height / 2.0f, width, height};
}

bool IsTabNamed(const std::string& name, const std::string& tab) {
  // With the tab name "Tab", "Tab[0]" matches while "Tab" and "Tabs[0]" do not. The length test
  // keeps the index in range, and an empty tab name matches nothing.
  return !tab.empty() && name.size() > tab.size() && name.compare(0, tab.size(), tab) == 0 &&
         name[tab.size()] == '[';
}

// The root counts as being under itself. A null root gives false for every object, so the caller
// must check for "no panel" first.
bool Under(const GameObject& object, const GameObject* root) {
  for (const GameObject* at = &object; at; at = at->Parent()) {
    if (at == root) return true;
  }
  return false;
}

bool Listed(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

void SceneRenderer::DrawFocusRing(const Scene& scene) {
  const GameObject* focused = scene.GetFocus().Focused();
  if (!focused || !focused->ActiveInHierarchy()) return;
  Rect box = FocusBox(*focused);
  // The ring is made of nested outlines, grown by 8, 9 and so on up to 13 reference pixels, which
  // leaves the gap next to the control free.
  for (float inset = 0.0f; inset < kRingThickness; inset += 1.0f) {
    float grow = kRingGap + inset;
    Rect ring = letterbox.ToOutput(
        Rect{box.x - grow, box.y - grow, box.width + 2 * grow, box.height + 2 * grow});
    SDL_Rect pixels = Pixels(ring);
    // The draw blend mode is shared by the whole renderer and may be left on blending by an
    // earlier fill.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, Channel(kRing.r), Channel(kRing.g), Channel(kRing.b), 255);
    SDL_RenderDrawRect(renderer, &pixels);
  }
}

// Letters in circles, or for pads whose faces carry shapes, the shapes' signs.
void SceneRenderer::DrawPadBadges(const Scene& scene) {
  const Engine& engine = scene.GetEngine();
  const FocusNames& names = engine.focusNames;
  bool shapes = engine.PadShapes();
  const float scale = scene.GetUiScale();
  const std::string close = shapes ? "\u25CB" : "B";
  const std::string left = shapes ? "L1" : "LB";
  const std::string right = shapes ? "R1" : "RB";
  // The last tab is known only once the loop ends, so both tabs are remembered and get their
  // badges afterwards.
  const GameObject* firstTab = nullptr;
  const GameObject* lastTab = nullptr;
  // Only what the buttons reach: the controls of the panel on top, when one is.
  const GameObject* top = scene.GetFocus().TopPanel();
  for (const GameObject* object : scene.UiDrawOrder()) {
    if (!object->ActiveInHierarchy() || object->IsRemoved()) continue;
    if (top && !Under(*object, top)) continue;
    const std::string& name = object->Name();
    Rect rect = object->ScreenRect();
    Vec2 corner{rect.x + rect.width, rect.y};
    if (name == names.close) DrawBadge(corner, close, scale);
    if (Listed(names.previousPage, name)) DrawBadge(corner, left, scale);
    if (Listed(names.nextPage, name)) DrawBadge(corner, right, scale);
    if (IsTabNamed(name, names.tab)) {
      if (!firstTab) firstTab = object;
      lastTab = object;
    }
    // With a panel on top the button does not reach the street, so the badge is left out even if
    // the area lies within that panel.
    if (name == names.streetArea && !top) {
      DrawBadge({rect.x + rect.width / 2.0f, rect.y + rect.height - kBadgeRadius},
                shapes ? "\u25A1" : "X", scale);
    }
  }
  if (firstTab) DrawBadge({firstTab->ScreenRect().x, firstTab->ScreenRect().y}, left, scale);
  // A single tab is both first and last, and gets the left badge only.
  if (lastTab && lastTab != firstTab) {
    Rect rect = lastTab->ScreenRect();
    DrawBadge({rect.x + rect.width, rect.y}, right, scale);
  }
}

void SceneRenderer::DrawBadge(Vec2 centre, const std::string& label, float uiScale) {
  const float radius = kBadgeRadius * uiScale;
  DrawDisc(centre, radius, kBadgeBack);
  // This text belongs to no object, so it goes straight to DrawLabel with the scale passed in;
  // DrawText would ask its object for one.
  Text text;
  text.text = label;
  text.fontSize = kBadgeFont;
  text.bold = true;
  text.align = Text::Align::Centre;
  text.color = {1.0f, 1.0f, 1.0f, 1.0f};
  Rect box = letterbox.ToOutput(Rect{centre.x - radius, centre.y - radius, 2 * radius, 2 * radius});
  DrawLabel(text, box, UiLook{}, uiScale);
}

void SceneRenderer::DrawDisc(Vec2 centre, float radius, Color color) {
  Vec2 middle = letterbox.ToOutput(centre);
  float scaled = radius * letterbox.scale;
  SDL_Color rgba{Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
  std::vector<SDL_Vertex> fan;
  // Separate triangles with no index list: 24 segments of three corners make 72 vertices.
  fan.reserve(kDiscSegments * 3);
  for (int i = 0; i < kDiscSegments; ++i) {
    // Each segment spans 15 degrees. Its end angle is computed just like the next one's start, so
    // neighbours share a rim point and leave no gap.
    float a0 = 2.0f * 3.14159265f * static_cast<float>(i) / kDiscSegments;
    float a1 = 2.0f * 3.14159265f * static_cast<float>(i + 1) / kDiscSegments;
    fan.push_back({{middle.x, middle.y}, rgba, {0, 0}});
    fan.push_back(
        {{middle.x + scaled * std::cos(a0), middle.y + scaled * std::sin(a0)}, rgba, {0, 0}});
    fan.push_back(
        {{middle.x + scaled * std::cos(a1), middle.y + scaled * std::sin(a1)}, rgba, {0, 0}});
  }
  int side = static_cast<int>(std::ceil(2.0f * scaled));
  // The tally gets the square around the disc, not the disc's own area.
  tally.Add({static_cast<int>(middle.x - scaled), static_cast<int>(middle.y - scaled), side, side});
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer, nullptr, fan.data(), static_cast<int>(fan.size()), nullptr, 0);
}

void SceneRenderer::FillRect(const Rect& rect, Color color) {
  Uint8 alpha = Channel(color.a);
  // Empty rectangles must stop here, since Pixels would make them at least one pixel wide and
  // high.
  if (alpha == 0 || rect.width <= 0.0f || rect.height <= 0.0f) return;
  SDL_Rect target = Pixels(rect);
  tally.Add(target);
  SDL_Color rgb{Channel(color.r), Channel(color.g), Channel(color.b), 255};
  if (alpha == 255) {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, rgb.r, rgb.g, rgb.b, 255);
    SDL_RenderFillRect(renderer, &target);
    return;
  }
  // The fill's texture is looked up by size and colour without opacity, so a fading panel can go
  // on using the same one. If there is none, the blended fill below does the job.
  if (SDL_Texture* fill = fills.Get(target.w, target.h, rgb)) {
    SDL_SetTextureAlphaMod(fill, alpha);
    SampleFor(fill, true);  // one colour: exact at any size
    SDL_RenderCopy(renderer, fill, nullptr, &target);
    return;
  }
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer, rgb.r, rgb.g, rgb.b, alpha);
  SDL_RenderFillRect(renderer, &target);
}

}  // namespace platform::sdl
