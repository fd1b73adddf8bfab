// What the window draws, decided without a window: the world's draw order,
// where a sprite lands, the looks of buttons, the sprite textures and the
// figures of --stats.
#ifdef NOODLECART_HAS_WINDOW

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/SpriteRenderer.h"
#include "platform/data/AssetsDir.h"
#include "platform/sdl/DrawTally.h"
#include "platform/sdl/FillCache.h"
#include "platform/sdl/FrameStats.h"
#include "platform/sdl/RasterCache.h"
#include "platform/sdl/SpriteCache.h"
#include "platform/sdl/UiLook.h"
#include "platform/sdl/WorldDrawList.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/DataEdits.h"
#include "support/TestWorld.h"

namespace {

using platform::GameObject;
using platform::Scene;
using platform::SpriteRenderer;
using platform::sdl::Letterbox;
using platform::sdl::UiLook;
using testing_support::TestWorld;

// Builds one world sprite with a fixed draw order and z. The sprite name is filled in because a
// renderer with an empty one is left out of the draw list, and z is set after parenting, through
// SetPosition.
GameObject& Sprite(Scene& scene, const char* name, int order, float z,
                   GameObject* parent = nullptr) {
  GameObject& object = scene.CreateObject(name, parent);
  object.SetPosition({0.0f, 0.0f, z});
  auto& renderer = object.AddComponent<SpriteRenderer>();
  renderer.sprite = {"white"};
  renderer.order = order;
  return object;
}

// Reduces the draw list to object names in drawing order, first drawn first, so one comparison
// checks both the order and what was left out.
std::vector<std::string> DrawnNames(const Scene& scene) {
  std::vector<std::string> names;
  for (const auto& item : platform::sdl::WorldDrawList(scene)) names.push_back(item.object->Name());
  return names;
}

// The order field outranks z: "front" has the highest z of the visible sprites, 5, yet is drawn
// last because its order is 2. Within order 0 the z values run 3, 1, 1, -1, and the twins at 1
// keep the order they were created in.
TEST(WorldDrawList, OrderThenLowerZLaterThenCreationOrder) {
  TestWorld world;
  world.Start([](Scene& scene) {
    Sprite(scene, "front", 2, 5.0f);
    Sprite(scene, "farBack", 0, 3.0f);
    Sprite(scene, "nearBack", 0, -1.0f);
    Sprite(scene, "firstTwin", 0, 1.0f);
    Sprite(scene, "secondTwin", 0, 1.0f);
    GameObject& folder = scene.CreateObject("folder");
    // This sprite is active itself and is hidden through its parent alone. It and the other two
    // excluded sprites have order 9, so if one slipped through it would show up at the end of the
    // list.
    Sprite(scene, "inHiddenFolder", 9, 0.0f, &folder);
    folder.SetActive(false);
    Sprite(scene, "hidden", 9, 0.0f).SetActive(false);
    scene.CreateObject("noSprite");
    Sprite(scene, "emptySprite", 9, 0.0f).GetComponent<SpriteRenderer>()->sprite = {};
  });
  EXPECT_EQ(DrawnNames(world.GetScene()),
            (std::vector<std::string>{"farBack", "firstTwin", "secondTwin", "nearBack", "front"}));
}

TEST(PlaceSprite, SizeScaleMirrorAndTurnThroughTheCamera) {
  struct Case {
    const char* what;
    platform::Vec3 position;
    platform::Vec2 scale;
    float rotation;
    platform::Rect rect;  // output pixels at 1280 x 720: 72 pixels a world unit
    // Opposite in sign to the object's rotation: the world turns counter-clockwise for positive
    // angles, SDL clockwise, so 30 in the world becomes -30 here.
    float angle;
    // A negative scale ends up in these flags. The rect keeps a positive width and height and the
    // same centre, as the mirrored and upside-down cases show.
    bool flipX;
    bool flipY;
  } cases[] = {
      {"centre of the world", {0, 0, 0}, {1, 1}, 0, {640 - 72, 360 - 36, 144, 72}, 0, false, false},
      {"y grows upwards", {2, 1, 0}, {1, 1}, 0, {784 - 72, 288 - 36, 144, 72}, 0, false, false},
      {"scaled", {0, 0, 0}, {0.5f, 2}, 0, {640 - 36, 360 - 72, 72, 144}, 0, false, false},
      {"mirrored", {0, 0, 0}, {-1, 1}, 0, {640 - 72, 360 - 36, 144, 72}, 0, true, false},
      {"upside down", {0, 0, 0}, {1, -1}, 0, {640 - 72, 360 - 36, 144, 72}, 0, false, true},
      {"counter-clockwise in the world",
       {0, 0, 0},
       {1, 1},
       30,
       {640 - 72, 360 - 36, 144, 72},
       -30,
       false,
       false},
  };
  // The sprite is 2 by 1 units, so unscaled it covers 144 x 72 pixels round its centre. At (2, 1)
  // that centre is 640 + 2 * 72 = 784 across and 360 - 72 = 288 down, since screen y grows the
  // other way.
  for (const Case& check : cases) {
    TestWorld world;
    world.Start([&](Scene& scene) {
      GameObject& object = scene.CreateObject("bowl");
      object.SetPosition(check.position);
      object.SetLocalScale(check.scale);
      object.SetRotation(check.rotation);
      object.AddComponent<SpriteRenderer>().size = {2.0f, 1.0f};
    });
    GameObject& object = *world.GetScene().Find("bowl");
    auto placement = platform::sdl::PlaceSprite(object, *object.GetComponent<SpriteRenderer>(),
                                                Letterbox::Fit(1280, 720));
    EXPECT_NEAR(placement.rect.x, check.rect.x, 0.01f) << check.what;
    EXPECT_NEAR(placement.rect.y, check.rect.y, 0.01f) << check.what;
    EXPECT_NEAR(placement.rect.width, check.rect.width, 0.01f) << check.what;
    EXPECT_NEAR(placement.rect.height, check.rect.height, 0.01f) << check.what;
    EXPECT_FLOAT_EQ(placement.angle, check.angle) << check.what;
    EXPECT_EQ(placement.flipX, check.flipX) << check.what;
    EXPECT_EQ(placement.flipY, check.flipY) << check.what;
  }
}

// The bag's own scale is positive, so its flip comes from the customer. Local x 1 under scale -2
// puts it at world x -2. At 1080 high a unit is 108 pixels, so the centre lands at 960 - 216 =
// 744, and a default sprite one unit wide grows to 1 * 2 * 108 = 216.
TEST(PlaceSprite, AParentsMirrorAndScaleCarryToItsChildren) {
  TestWorld world;
  world.Start([](Scene& scene) {
    GameObject& customer = scene.CreateObject("customer");
    customer.SetLocalScale({-2.0f, 2.0f});
    GameObject& bag = scene.CreateObject("bag", &customer);
    bag.SetLocalPosition({1.0f, 0.0f, 0.0f});
    bag.AddComponent<SpriteRenderer>();
  });
  GameObject& bag = *world.GetScene().Find("bag");
  auto placement = platform::sdl::PlaceSprite(bag, *bag.GetComponent<SpriteRenderer>(),
                                              Letterbox::Fit(1920, 1080));
  EXPECT_TRUE(placement.flipX);
  EXPECT_NEAR(placement.rect.width, 216.0f, 0.01f);
  EXPECT_NEAR(placement.rect.Centre().x, 960.0f - 2 * 108.0f, 0.01f) << "held in the other hand";
}

// A small UI tree for the look tests: a panel holds the button "buy", which holds a caption
// without a button and a badge that is a button itself. A look is worked out from an object's
// place in this tree, so the nesting is what the tests depend on. The button pointers refer to
// components of the scene and are valid while the world lives.
class UiLookTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.Start([this](Scene& scene) {
      GameObject& canvas = scene.CreateUi("Canvas", nullptr, {0, 0, 1920, 1080});
      GameObject& panel = scene.CreateUi("panel", &canvas, {0, 0, 800, 600});
      panel.AddComponent<platform::Image>();
      GameObject& buy = scene.CreateUi("buy", &panel, {10, 10, 200, 80});
      buy.AddComponent<platform::Image>();
      button = &buy.AddComponent<platform::Button>();
      GameObject& caption = scene.CreateUi("caption", &buy, {0, 0, 200, 80});
      caption.AddComponent<platform::Text>();
      GameObject& badge = scene.CreateUi("badge", &buy, {150, 0, 50, 50});
      inner = &badge.AddComponent<platform::Button>();
    });
  }
  // Looks the object up again on each call, so the result reflects the button state at that
  // moment. The name must exist in the tree, as the found pointer is dereferenced unchecked.
  UiLook LookOf(const char* name) { return UiLook::Of(*world.GetScene().Find(name)); }

  TestWorld world;
  platform::Button* button = nullptr;
  platform::Button* inner = nullptr;
};

TEST_F(UiLookTest, APressedButtonAndItsCaptionSinkAndDarken) {
  // The press goes straight to the component, without hit testing or a frame in between; the look
  // follows from the button's state alone. The caption has no button of its own and takes the look
  // of "buy" above it.
  button->OnPointerDown({20, 20});
  for (const char* name : {"buy", "caption"}) {
    UiLook look = LookOf(name);
    EXPECT_GT(look.offsetY, 0.0f) << name;
    EXPECT_LT(look.shade, 1.0f) << name;
    EXPECT_FALSE(look.grey) << name;
  }
  EXPECT_EQ(LookOf("panel").offsetY, 0.0f) << "the panel behind is not pressed";
  EXPECT_EQ(LookOf("badge").offsetY, 0.0f) << "a button inside has its own look";
  button->OnPointerUp({20, 20}, true);
  EXPECT_EQ(LookOf("caption").offsetY, 0.0f);
}

TEST_F(UiLookTest, AButtonThatIsNotInteractableTurnsGrey) {
  button->interactable = false;
  // The press is sent on purpose: the zero offset below then shows that a button which is not
  // interactable ignores it, not merely that nobody pressed.
  button->OnPointerDown({20, 20});
  UiLook look = LookOf("caption");
  EXPECT_TRUE(look.grey);
  EXPECT_EQ(look.offsetY, 0.0f) << "a greyed button does not move";
  // Equal red, green and blue are what makes the result grey, whatever its brightness. The input
  // has three different channels so that an unchanged colour would fail.
  platform::Color shown = look.Apply({1.0f, 0.5f, 0.0f, 1.0f});
  EXPECT_FLOAT_EQ(shown.r, shown.g);
  EXPECT_FLOAT_EQ(shown.g, shown.b);
  // Light words on a dark face swap over: dark grey words on a pale grey face.
  platform::Color caption = look.ApplyToText({1.0f, 0.98f, 0.92f, 1.0f});
  platform::Color face = look.Apply({0.18f, 0.49f, 0.2f, 1.0f});
  // Text and face go through different functions because one mapping for both would lose the
  // contrast: the dark green face is lifted to at least kPaleFloor, while the near-white words
  // must come out at less than half the face's brightness.
  EXPECT_GE(face.r, UiLook::kPaleFloor);
  EXPECT_LT(caption.r, face.r / 2.0f);
  // The badge lies inside the greyed button but is a button of its own, so greyness stops there
  // just as sinking does.
  EXPECT_FALSE(LookOf("badge").grey);
}

// A dimmed button (an action the money does not cover yet) looks grey but
// still takes the press, so it sinks as any pressed button does.
TEST_F(UiLookTest, ADimmedButtonTurnsGreyAndStillSinksWhenPressed) {
  // Unlike clearing interactable, this changes the look but not the input: grey appears before the
  // press, and the offset follows the press as usual.
  button->dimmed = true;
  UiLook look = LookOf("caption");
  EXPECT_TRUE(look.grey);
  EXPECT_EQ(look.offsetY, 0.0f);
  button->OnPointerDown({20, 20});
  look = LookOf("caption");
  EXPECT_TRUE(look.grey);
  EXPECT_GT(look.offsetY, 0.0f);
  button->OnPointerUp({20, 20}, true);
}

// A sprite cache on SDL's software renderer drawing into a plain surface: no
// window needed.
class SpriteCacheTest : public ::testing::Test {
 protected:
  // Writes the small pictures that the tests ask for by file name without extension, then builds
  // the renderer and the cache on them. The process id in the folder name keeps test processes
  // running side by side out of each other's files.
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() /
          ("noodlecart_sprites_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // Red on the left, blue on the right, so a pixel read back tells which half it came from. At
    // 200 x 100 it is also the largest valid picture written here.
    std::ofstream(dir / "halves.svg")
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"100\">"
           "<rect x=\"0\" y=\"0\" width=\"100\" height=\"100\" fill=\"#ff0000\"/>"
           "<rect x=\"100\" y=\"0\" width=\"100\" height=\"100\" fill=\"#0000ff\"/></svg>";
    std::ofstream(dir / "block.svg")
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\">"
           "<rect x=\"0\" y=\"0\" width=\"10\" height=\"10\" fill=\"#808080\"/></svg>";
    std::ofstream(dir / "plate.svg")
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"30\" height=\"20\">"
           "<rect x=\"0\" y=\"0\" width=\"30\" height=\"20\" fill=\"#808080\"/></svg>";
    // Two blocks with a clear strip from x 14 to 16 between them: the outer edges are covered like
    // the plate's, but the inside is see-through.
    std::ofstream(dir / "gapped.svg")
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"30\" height=\"20\">"
           "<rect x=\"0\" y=\"0\" width=\"14\" height=\"20\" fill=\"#808080\"/>"
           "<rect x=\"16\" y=\"0\" width=\"14\" height=\"20\" fill=\"#808080\"/></svg>";
    // The circle of radius 4 leaves the corners of its 10 x 10 box clear, so this sprite has to be
    // blended.
    std::ofstream(dir / "dot.svg") << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" "
                                      "height=\"10\"><circle cx=\"5\" cy=\"5\" r=\"4\"/></svg>";
    std::ofstream(dir / "broken.svg") << "not a picture";
    // A shipped sprite cut off halfway, as an interrupted copy leaves it.
    std::string cart = testsupport::Shipped("sprites/cart.svg");
    std::ofstream(dir / "truncated.svg") << cart.substr(0, cart.size() / 2);
    // Well-formed SVG whose stated size cannot be turned into a raster; "flat" below does the same
    // with a negative width and a zero height.
    std::ofstream(dir / "huge.svg")
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1e30\" height=\"1e30\">"
           "<rect x=\"0\" y=\"0\" width=\"10\" height=\"10\" fill=\"#808080\"/></svg>";
    std::ofstream(dir / "flat.svg")
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"-5\" height=\"0\">"
           "<rect x=\"0\" y=\"0\" width=\"10\" height=\"10\" fill=\"#808080\"/></svg>";
    SDL_Surface* photo = SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 32, SDL_PIXELFORMAT_ARGB8888);
    IMG_SavePNG(photo, (dir / "photo.png").c_str());
    SDL_FreeSurface(photo);
    // The software renderer draws straight into this surface, so tests read results from its
    // pixels. Those reads compute y * 64 + x, so changing the width here means changing them too.
    target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = SDL_CreateSoftwareRenderer(target);
    log.SetEcho(false);
    cache = std::make_unique<platform::sdl::SpriteCache>(renderer, dir, log);
  }
  // The order matters. The cache holds textures of the renderer, and SDL frees a renderer's
  // textures with it, so the cache goes first. The renderer draws into the surface, so the surface
  // goes after it.
  void TearDown() override {
    cache.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
    std::filesystem::remove_all(dir);
  }
  // Matches by substring, so a line counts whatever its wording as long as it contains the name.
  // The names passed in must not be part of one another or of other messages.
  int LogLinesAbout(const std::string& name) const {
    int count = 0;
    for (const auto& line : log.Lines()) count += line.text.find(name) != std::string::npos;
    return count;
  }
  // EndFrame is the cache's clock: settling, keeping and the decode budget are counted in these
  // calls, so tests can let frames pass without drawing or sleeping.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) cache->EndFrame();
  }

  std::filesystem::path dir;
  SDL_Surface* target = nullptr;
  SDL_Renderer* renderer = nullptr;
  platform::Log log;
  std::unique_ptr<platform::sdl::SpriteCache> cache;
};

TEST_F(SpriteCacheTest, DecodesAtExactlyTheDrawnSizeWhateverTheProportions) {
  struct Size {
    int width;
    int height;
  } sizes[] = {{101, 50}, {60, 60}, {10, 80}};
  for (const Size& size : sizes) {
    // Without this pause the second and third size would be answered by a texture of an earlier
    // size standing in, and the width check would fail.
    Frames(platform::sdl::SpriteCache::kSettleFrames);
    const auto* sprite = cache->Get("halves", size.width, size.height);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->width, size.width);
    EXPECT_EQ(sprite->height, size.height);
  }
  EXPECT_TRUE(cache->Get("block", 33, 17)->opaque);
  EXPECT_FALSE(cache->Get("dot", 10, 10)->opaque);
  // Asked for 500 x 500, the 8 x 4 picture comes back in its own size; scaling it up is left to
  // the copy.
  const auto* photo = cache->Get("photo", 500, 500);
  ASSERT_NE(photo, nullptr);
  EXPECT_EQ(photo->width, 8) << "a PNG is drawn as it is";
}

// Opaque art drawn out of its proportions leaves its last row or column partly
// covered; copied with a blend (and a background with a clear before it) it
// would cost a whole extra pass. See-through pixels inside keep the blend.
TEST_F(SpriteCacheTest, OpaqueArtStaysOpaqueAtSizesOutOfItsProportions) {
  struct Case {
    const char* sprite;
    int width;
    int height;
    bool opaque;
  } cases[] = {
      {"plate", 40, 27, true}, {"plate", 41, 27, true},   {"plate", 47, 31, true},
      {"plate", 59, 40, true}, {"gapped", 30, 20, false}, {"gapped", 40, 27, false},
      {"dot", 10, 10, false},  {"dot", 40, 27, false},
  };
  // At 40 x 27 the plate's own proportions give a height of 40 * 20 / 30 = 26.67, so the last row
  // is only two-thirds covered and would count as see-through if left like that. The gapped sprite
  // has clear columns even at its natural 30 x 20, and those must survive.
  for (const Case& c : cases) {
    Frames(platform::sdl::SpriteCache::kSettleFrames);
    const auto* sprite = cache->Get(c.sprite, c.width, c.height);
    ASSERT_NE(sprite, nullptr) << c.sprite;
    EXPECT_EQ(sprite->opaque, c.opaque) << c.sprite << " at " << c.width << " x " << c.height;
  }
}

// The street is the first thing drawn; opaque, it is copied without a clear or
// a blend at the sizes windows and phones draw it (1080 high is the reference).
TEST_F(SpriteCacheTest, TheStreetIsOpaqueWhereverItIsDrawn) {
  // A second cache, on the shipped sprites. Its frames have to be ended on it directly in the
  // loop, since the Frames helper moves only the fixture's cache.
  platform::sdl::SpriteCache shipped(renderer, platform::AssetsDir() / "sprites", log);
  for (int height : {360, 390, 720, 780, 1080, 1170, 1440}) {
    // The street is 2580 wide at a height of 1080; adding 540, half the divisor, rounds to the
    // nearest pixel. For 390 the exact width is 931.67 and this gives 932.
    int width = (height * 2580 + 540) / 1080;
    for (int wider : {0, 1}) {
      for (int i = 0; i < platform::sdl::SpriteCache::kSettleFrames; ++i) shipped.EndFrame();
      const auto* street = shipped.Get("street_day", width + wider, height);
      ASSERT_NE(street, nullptr);
      EXPECT_TRUE(street->opaque) << width + wider << " x " << height;
    }
  }
}

TEST_F(SpriteCacheTest, ASizeThatKeepsChangingIsNotDecodedEveryFrame) {
  const auto* first = cache->Get("halves", 100, 50);
  const platform::sdl::SpriteTexture* shown = first;
  int width = 100;
  int frames = 0;
  while (shown == first && frames < 100) {
    Frames(1);
    ++frames;
    shown = cache->Get("halves", ++width, 50);
  }
  EXPECT_EQ(frames, platform::sdl::SpriteCache::kSettleFrames) << "the nearest size stands in";
  EXPECT_EQ(shown->width, width);
  // Just the first size and the settled one were decoded; the widths in between left nothing
  // behind.
  EXPECT_EQ(cache->TextureCount(), 2u);
  Frames(platform::sdl::SpriteCache::kKeepFrames + 2);
  EXPECT_EQ(cache->TextureCount(), 0u) << "textures not drawn for long are freed";
}

TEST_F(SpriteCacheTest, MissingOrBrokenSpritesAreLoggedOnceAndDrawNothing) {
  // Each round asks for the faulty files at a new size and lets the cache settle in between, so a
  // failure remembered per size would log three lines instead of one.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(cache->Get("no_such_sprite", 10, 10), nullptr);
    EXPECT_EQ(cache->Get("broken", 10, 10 + i), nullptr);
    EXPECT_EQ(cache->Get("truncated", 10, 10 + i), nullptr);
    EXPECT_EQ(cache->Get("huge", 10, 10 + i), nullptr);
    EXPECT_EQ(cache->Get("flat", 10, 10 + i), nullptr);
    Frames(platform::sdl::SpriteCache::kSettleFrames);
  }
  EXPECT_FALSE(cache->Has("also_missing"));
  EXPECT_EQ(LogLinesAbout("no_such_sprite"), 1);
  EXPECT_EQ(LogLinesAbout("broken"), 1);
  EXPECT_EQ(LogLinesAbout("truncated.svg"), 1);
  EXPECT_EQ(LogLinesAbout("huge.svg"), 1);
  EXPECT_EQ(LogLinesAbout("flat.svg"), 1);
  EXPECT_EQ(LogLinesAbout("also_missing"), 0) << "asking whether a sprite exists never logs";
}

TEST_F(SpriteCacheTest, WithADecodeBudgetNewSpritesWaitForALaterFrame) {
  // The steps below depend on their order. The decode of "halves" uses up the frame, so "block"
  // gets null and must be asked for again later. Null here means "not yet", unlike for a broken
  // sprite, and a caller simply draws nothing this frame.
  cache->LimitDecodesPerFrame(1e-9);  // spent by any one decode
  ASSERT_NE(cache->Get("halves", 40, 20), nullptr) << "a frame's first decode always runs";
  EXPECT_EQ(cache->Get("block", 10, 10), nullptr) << "the budget is spent";
  EXPECT_NE(cache->Get("halves", 40, 20), nullptr) << "what was decoded is drawn";
  const auto* standIn = cache->Get("halves", 60, 30);
  ASSERT_NE(standIn, nullptr) << "another size stands in";
  EXPECT_EQ(standIn->width, 40);
  // Ending the frame renews the budget. Again one decode fits, so "block" is served and "dot" has
  // to wait for the frame after.
  Frames(1);
  EXPECT_NE(cache->Get("block", 10, 10), nullptr);
  EXPECT_EQ(cache->Get("dot", 10, 10), nullptr);
  Frames(1);
  EXPECT_NE(cache->Get("dot", 10, 10), nullptr);
  EXPECT_TRUE(log.Lines().empty()) << "a sprite that waits is not reported missing";
}

TEST_F(SpriteCacheTest, GreySpritesKeepTheirShapeInGrey) {
  const auto* grey = cache->Get("halves", 64, 32, true);
  ASSERT_NE(grey, nullptr);
  // Grey and coloured versions are separate textures under the same name and size, so drawing one
  // does not change the other.
  EXPECT_NE(grey, cache->Get("halves", 64, 32, false));
  SDL_Rect whole{0, 0, 64, 32};
  SDL_RenderCopy(renderer, grey->texture, nullptr, &whole);
  SDL_RenderPresent(renderer);
  // The picture is 64 wide here, so x 10 lies in the former red half and x 50 in the former blue
  // one. The check that red is above 0 rules out black, which would also pass as equal channels.
  for (int x : {10, 50}) {
    Uint8 r, g, b;
    SDL_GetRGB(static_cast<Uint32*>(target->pixels)[16 * 64 + x], target->format, &r, &g, &b);
    EXPECT_EQ(r, g) << x;
    EXPECT_EQ(g, b) << x;
    EXPECT_GT(r, 0) << x;
  }
}

// What the output shows after one sprite is copied at the top left, the way
// the scene renderer copies it: without blending when it is opaque.
class TintTest : public SpriteCacheTest {
 protected:
  // Clears to a fixed backdrop, so pixels outside the sprite are equal between calls, and returns
  // a copy of the whole surface that stays valid after the next drawing. The copy takes the rows
  // as lying directly behind one another, which holds for 64 pixels of 4 bytes.
  std::vector<Uint32> Shown(const platform::sdl::SpriteTexture& sprite, SDL_Color colourMod) {
    SDL_SetRenderDrawColor(renderer, 40, 60, 80, 255);
    SDL_RenderClear(renderer);
    SDL_SetTextureColorMod(sprite.texture, colourMod.r, colourMod.g, colourMod.b);
    SDL_SetTextureBlendMode(sprite.texture,
                            sprite.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_Rect whole{0, 0, sprite.width, sprite.height};
    SDL_RenderCopy(renderer, sprite.texture, nullptr, &whole);
    SDL_RenderPresent(renderer);
    // The texture belongs to the cache and may be handed out again, so the modulation is set back
    // to neutral before returning.
    SDL_SetTextureColorMod(sprite.texture, 255, 255, 255);
    const auto* pixels = static_cast<const Uint32*>(target->pixels);
    return {pixels, pixels + target->w * target->h};
  }
  // Compares blue, green and red at bits 0, 8 and 16 and leaves alpha out. The result is the worst
  // single channel: 0 means the pictures are identical in colour. Both vectors must have the same
  // length, as the index runs over the first.
  static int LargestDifference(const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
    int largest = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
      for (int shift : {0, 8, 16}) {
        int difference = static_cast<int>((a[i] >> shift) & 0xff) - ((b[i] >> shift) & 0xff);
        largest = std::max(largest, std::abs(difference));
      }
    }
    return largest;
  }
};

TEST_F(TintTest, ATintedCopyLooksAsSdlsOwnColourModulation) {
  struct Case {
    const char* sprite;
    bool grey;
    SDL_Color tint;
    // Zero for the opaque sprites, which are copied without a blend and must match exactly; one
    // step is allowed for the dot, whose soft edge is blended.
    int tolerance;  // blending rounds its edges its own way
  } cases[] = {
      {"halves", false, {225, 225, 225, 255}, 0}, {"halves", false, {85, 95, 125, 255}, 0},
      {"halves", true, {200, 120, 60, 255}, 0},   {"block", false, {1, 254, 128, 255}, 0},
      {"dot", false, {85, 95, 125, 255}, 1},
  };
  for (const Case& check : cases) {
    const auto* plain = cache->Get(check.sprite, 64, 32, check.grey);
    const auto* tinted = cache->Get(check.sprite, 64, 32, check.grey, check.tint);
    ASSERT_NE(plain, nullptr) << check.sprite;
    ASSERT_NE(tinted, nullptr) << check.sprite;
    EXPECT_EQ(tinted->opaque, plain->opaque) << check.sprite;
    // Two routes to the same picture: the plain sprite tinted by SDL while copying, and the
    // cache's tinted copy drawn with neutral modulation. For the grey case the tint goes on top of
    // the greyed sprite in both.
    std::vector<Uint32> modulated = Shown(*plain, check.tint);
    std::vector<Uint32> copied = Shown(*tinted, platform::sdl::SpriteCache::kUntinted);
    EXPECT_LE(LargestDifference(modulated, copied), check.tolerance)
        << check.sprite << " tinted " << int{check.tint.r} << "," << int{check.tint.g} << ","
        << int{check.tint.b};
  }
}

TEST_F(TintTest, TintsDrawnInOneFrameEachKeepTheirOwnCopy) {
  SDL_Color red{255, 0, 0, 255};
  SDL_Color blue{0, 0, 255, 255};
  // Both pointers are used after the second request, as a renderer does within one frame. Reusing
  // the first copy's texture for the second tint would turn the first sprite blue.
  const auto* first = cache->Get("block", 16, 16, false, red);
  const auto* second = cache->Get("block", 16, 16, false, blue);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  Uint8 r, g, b;
  SDL_GetRGB(Shown(*first, platform::sdl::SpriteCache::kUntinted)[8 * 64 + 8], target->format, &r,
             &g, &b);
  // The block is 0x80 in each channel; a tint of 255 leaves a channel at 0x80 and a tint of 0
  // clears it. The pixel at (8, 8) is the middle of the 16 x 16 copy.
  EXPECT_EQ(r, 0x80) << "the later tint wrote over a copy handed out this frame";
  EXPECT_EQ(b, 0);
  SDL_GetRGB(Shown(*second, platform::sdl::SpriteCache::kUntinted)[8 * 64 + 8], target->format, &r,
             &g, &b);
  EXPECT_EQ(r, 0);
  EXPECT_EQ(b, 0x80);
}

TEST_F(TintTest, OnlyTheTintsDrawnLastAreKept) {
  std::vector<std::size_t> bytes;
  for (int minute = 0; minute < 120; ++minute) {
    // Runs from 225 down to 106, so each of the 120 frames has a tint of its own and none can be
    // served from an earlier one.
    auto shade = static_cast<Uint8>(225 - minute);
    ASSERT_NE(cache->Get("halves", 200, 100, false, {shade, shade, 225, 255}), nullptr);
    Frames(1);
    bytes.push_back(cache->Bytes());
  }
  EXPECT_GT(bytes.front(), 0u);
  // The first frame already holds the sprite and one tint. If no later frame exceeds it, each new
  // tint has taken the place of the last instead of adding to it.
  EXPECT_EQ(*std::max_element(bytes.begin(), bytes.end()), bytes.front())
      << "a tint that keeps changing takes more memory";
  for (Uint8 shade : {10, 20, 30}) cache->Get("halves", 200, 100, false, {shade, 0, 0, 255});
  Frames(1);
  EXPECT_GT(cache->Bytes(), bytes.front()) << "three tints in one frame are three copies";
  // One of the three tints is drawn again and the other two are not, so by the end of this frame
  // the size is back to that of a single tint.
  cache->Get("halves", 200, 100, false, {10, 0, 0, 255});
  Frames(1);
  EXPECT_EQ(cache->Bytes(), bytes.front()) << "the tints no longer drawn are let go";
  EXPECT_EQ(cache->TextureCount(), 1u);
  Frames(platform::sdl::SpriteCache::kKeepFrames + 2);
  EXPECT_EQ(cache->Bytes(), 0u) << "a sprite not drawn for long is freed with its tinted copy";
}

// Rasters kept on disk between runs: each run is a new sprite cache on the
// same folder.
class RasterCacheTest : public TintTest {
 protected:
  // Lies inside the fixture's own folder, so TearDown removes it and one test's rasters cannot
  // reach the next.
  std::filesystem::path Folder() const { return dir / "rasters"; }
  // A fresh object on each call: whatever one run passes to the next goes through the files on
  // disk, not through memory.
  platform::sdl::RasterCache Rasters() const { return platform::sdl::RasterCache(Folder()); }
  std::unique_ptr<platform::sdl::SpriteCache> NextRun() {
    return std::make_unique<platform::sdl::SpriteCache>(renderer, dir, log, Rasters());
  }
  // Reads the file anew on each call, because a raster is identified by the bytes of its source.
  // After a test rewrites halves.svg, this names a different source.
  platform::sdl::RasterSource Halves() const {
    std::ifstream in(dir / "halves.svg", std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    return platform::sdl::RasterCache::Identify(bytes);
  }
  // Returns copied pixels, so callers may pass a temporary run that is gone by the time they
  // compare.
  std::vector<Uint32> HalvesShown(platform::sdl::SpriteCache& run) {
    const auto* sprite = run.Get("halves", 40, 20);
    EXPECT_NE(sprite, nullptr);
    return sprite ? Shown(*sprite, {255, 255, 255, 255}) : std::vector<Uint32>{};
  }
  // Drops the alpha byte so that a result compares directly with a 0xRRGGBB number; at() throws if
  // the position lies outside the surface.
  static Uint32 At(const std::vector<Uint32>& shown, int x, int y) {
    return shown.at(static_cast<std::size_t>(y * 64 + x)) & 0xffffff;
  }
};

TEST_F(RasterCacheTest, ALaterRunDrawsTheKeptRasterAndAnEditedSpriteAfresh) {
  std::vector<Uint32> first = HalvesShown(*NextRun());
  // Load gives null when there is no usable entry; a surface it returns is the caller's to free.
  SDL_Surface* kept = Rasters().Load(Halves(), 40, 20);
  ASSERT_TRUE(kept) << "the first run kept its raster";
  SDL_FreeSurface(kept);
  EXPECT_EQ(HalvesShown(*NextRun()), first);

  // What is kept is what is drawn: a green raster under the sprite's name shows green.
  SDL_Surface* green = SDL_CreateRGBSurfaceWithFormat(0, 40, 20, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(green, nullptr, 0xff00ff00u);
  // Replaces the entry that the first run wrote for the same source and size.
  Rasters().Keep(Halves(), *green);
  SDL_FreeSurface(green);
  // At width 40 the blue half begins at x 20, so a freshly decoded sprite would be blue at x 30.
  // Green can come only from the file.
  EXPECT_EQ(At(HalvesShown(*NextRun()), 30, 10), 0x00ff00u);

  // Another file of the same name is another entry, never the old raster.
  std::ofstream(dir / "halves.svg")
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"100\">"
         "<rect x=\"0\" y=\"0\" width=\"200\" height=\"100\" fill=\"#ffff00\"/></svg>";
  EXPECT_EQ(At(HalvesShown(*NextRun()), 30, 10), 0xffff00u);
  EXPECT_EQ(At(first, 5, 10), 0xff0000u);
  EXPECT_EQ(At(first, 35, 10), 0x0000ffu);
}

TEST_F(RasterCacheTest, ADamagedEntryIsIgnoredAndWrittenAgain) {
  std::vector<Uint32> expected = HalvesShown(*NextRun());
  const std::filesystem::path entry = Rasters().EntryFile(Halves(), 40, 20);
  const auto size = std::filesystem::file_size(entry);
  struct Damage {
    const char* what;
    std::function<void(std::fstream&)> apply;
    // The length the file is cut to after the damage. The full size means no cut, so the entry
    // with an extra byte really ends up one byte longer than this.
    std::uintmax_t length;
  } damages[] = {
      {"a pixel flipped", [](std::fstream& f) { f.seekp(-7, std::ios::end), f.put('\x5a'); }, size},
      {"the header overwritten", [](std::fstream& f) { f.write("garbage!", 8); }, size},
      {"cut short", [](std::fstream&) {}, size / 2},
      {"bytes after the pixels", [](std::fstream& f) { f.seekp(0, std::ios::end), f.put('x'); },
       size},
      {"empty", [](std::fstream&) {}, 0},
  };
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.what);
    {
      // Opened for reading and writing, which keeps the existing content instead of truncating it.
      // The block closes the file, so the change is on disk before the resize and the load that
      // follow.
      std::fstream file(entry, std::ios::in | std::ios::out | std::ios::binary);
      damage.apply(file);
    }
    if (damage.length != size) std::filesystem::resize_file(entry, damage.length);
    EXPECT_FALSE(Rasters().Load(Halves(), 40, 20));
    EXPECT_EQ(HalvesShown(*NextRun()), expected);
    // The run just above met the bad entry, decoded the sprite again and wrote a good one. That
    // also restores the file for the next kind of damage, which starts from an intact entry.
    SDL_Surface* rewritten = Rasters().Load(Halves(), 40, 20);
    EXPECT_TRUE(rewritten) << "the entry was written again";
    SDL_FreeSurface(rewritten);
  }
  // A bad cache entry costs a decode and nothing else, so it is not reported.
  EXPECT_TRUE(log.Lines().empty());
}

// The first frame's tinted sprites are kept as drawn, each tint its own entry,
// and read back tinted on the next start; a tint first drawn later is not kept.
TEST_F(RasterCacheTest, TheFirstFramesTintsAreKeptAsDrawnAndReadBack) {
  const SDL_Color dusk{200, 120, 60, 255};
  // The same tint as dusk, packed as 0xRRGGBB: 200 is c8, 120 is 78 and 60 is 3c. The flag beside
  // it is grey, so the two looks name two entries.
  const platform::sdl::RasterLook duskLook{0xc8783c, false};
  const platform::sdl::RasterLook greyDusk{0xc8783c, true};
  auto shownTinted = [&](platform::sdl::SpriteCache& run, bool grey) {
    const auto* sprite = run.Get("halves", 40, 20, grey, dusk);
    EXPECT_NE(sprite, nullptr);
    return sprite ? Shown(*sprite, {255, 255, 255, 255}) : std::vector<Uint32>{};
  };
  std::vector<Uint32> tinted, greyTinted;
  {
    auto first = NextRun();
    tinted = shownTinted(*first, false);
    greyTinted = shownTinted(*first, true);
    // Draws the line between kept and not kept: both dusk sprites were drawn before this call, and
    // the tint requested after it belongs to the second frame.
    first->EndFrame();
    ASSERT_NE(first->Get("halves", 40, 20, false, {10, 20, 30, 255}), nullptr);
  }
  EXPECT_NE(tinted, greyTinted);
  for (platform::sdl::RasterLook look : {duskLook, greyDusk}) {
    SDL_Surface* kept = Rasters().Load(Halves(), 40, 20, look);
    ASSERT_TRUE(kept) << "the first frame kept tint " << look.rgb << " grey " << look.grey;
    SDL_FreeSurface(kept);
  }
  // 0x0a141e is the later tint of 10, 20, 30. The path is only worked out, so asking for it does
  // not create the file.
  EXPECT_FALSE(std::filesystem::exists(Rasters().EntryFile(Halves(), 40, 20, {0x0a141e, false})))
      << "a tint of a later frame is not kept";

  {
    auto second = NextRun();
    EXPECT_EQ(shownTinted(*second, false), tinted);
    EXPECT_EQ(shownTinted(*second, true), greyTinted);
  }
  // What is read back is the kept copy, not the sprite tinted again.
  SDL_Surface* green = SDL_CreateRGBSurfaceWithFormat(0, 40, 20, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(green, nullptr, 0xff00ff00u);
  Rasters().Keep(Halves(), *green, duskLook);
  SDL_FreeSurface(green);
  EXPECT_EQ(At(shownTinted(*NextRun(), false), 30, 10), 0x00ff00u);

  // A damaged tinted entry is tinted afresh and written again.
  const std::filesystem::path entry = Rasters().EntryFile(Halves(), 40, 20, duskLook);
  {
    std::fstream file(entry, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(-7, std::ios::end);
    file.put('\x5a');
  }
  // The first of these runs finds the damaged entry, tints the sprite again and writes it back;
  // the second reads what was written. Both must look like the very first run.
  EXPECT_EQ(shownTinted(*NextRun(), false), tinted);
  EXPECT_EQ(shownTinted(*NextRun(), false), tinted);
  EXPECT_TRUE(log.Lines().empty());
}

TEST(RasterCacheFolder, FollowsXdgCacheHomeElseHome) {
  const char* savedCache = std::getenv("XDG_CACHE_HOME");
  const char* savedHome = std::getenv("HOME");
  // Copied before anything is changed, since setenv and unsetenv may invalidate what getenv
  // returned. The pointers are used afterwards just to tell whether a variable was set at all.
  std::string cacheValue = savedCache ? savedCache : "";
  std::string homeValue = savedHome ? savedHome : "";
  setenv("XDG_CACHE_HOME", "/c", 1);
  setenv("HOME", "/h", 1);
  EXPECT_EQ(platform::sdl::RasterCache::DefaultFolder(), "/c/noodlecart/sprites");
  setenv("XDG_CACHE_HOME", "relative", 1);  // ignored, as the base directory rules say
  EXPECT_EQ(platform::sdl::RasterCache::DefaultFolder(), "/h/.cache/noodlecart/sprites");
  unsetenv("XDG_CACHE_HOME");
  unsetenv("HOME");
  // With neither variable there is no place for the cache, and an empty path says so instead of
  // falling back to the working directory.
  EXPECT_TRUE(platform::sdl::RasterCache::DefaultFolder().empty());
  // Both variables are unset at this point, so one that was missing at the start needs no further
  // step.
  if (savedCache) setenv("XDG_CACHE_HOME", cacheValue.c_str(), 1);
  if (savedHome) setenv("HOME", homeValue.c_str(), 1);
}

// A translucent fill is a blended rectangle in the first frame it is drawn and
// a texture from its next; either way it looks the same over what is beneath.
TEST(FillCache, AFillsFirstFrameAndItsTextureLookAlike) {
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  ASSERT_NE(renderer, nullptr);
  // Paints the same opaque backdrop before each drawing and returns the top left pixel. One pixel
  // is enough because both ways of filling cover the whole surface evenly.
  auto shown = [&](const std::function<void()>& draw) {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 200, 90, 30, 255);
    SDL_RenderClear(renderer);
    draw();
    return *static_cast<const Uint32*>(target->pixels);
  };
  const SDL_Rect whole{0, 0, 8, 8};
  struct Case {
    SDL_Color colour;
  } cases[] = {{{0, 0, 0, 140}}, {{255, 255, 255, 1}}, {{20, 200, 120, 254}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int{c.colour.a});
    // A new cache for each colour, so that each one goes through its own first frame.
    platform::sdl::FillCache fills(renderer);
    // A null result tells the caller to draw the rectangle itself in this frame. The request still
    // counts: after EndFrame the same size and colour gets a texture.
    EXPECT_EQ(fills.Get(8, 8, c.colour), nullptr) << "the first frame makes no texture";
    const Uint32 rectangle = shown([&] {
      SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
      SDL_SetRenderDrawColor(renderer, c.colour.r, c.colour.g, c.colour.b, c.colour.a);
      SDL_RenderFillRect(renderer, &whole);
    });
    fills.EndFrame();
    SDL_Texture* texture = fills.Get(8, 8, c.colour);
    ASSERT_NE(texture, nullptr) << "drawn again, it has its texture";
    EXPECT_EQ(fills.Get(8, 8, c.colour), texture);
    const Uint32 copied = shown([&] {
      // The texture carries the colour without its transparency, so whoever copies it must set the
      // alpha first. Its blend mode is not set here and has to come from the cache.
      SDL_SetTextureAlphaMod(texture, c.colour.a);
      SDL_RenderCopy(renderer, texture, nullptr, &whole);
    });
    // Each blend rounds its own way: by two units at most.
    for (int shift : {0, 8, 16}) {
      EXPECT_NEAR(static_cast<int>((rectangle >> shift) & 0xff),
                  static_cast<int>((copied >> shift) & 0xff), 2)
          << "channel at bit " << shift;
    }
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
}

TEST(FrameStats, NearestRankPercentiles) {
  std::vector<double> values;
  // Filled from high to low, so the right answers also show that Percentile does not rely on
  // sorted input.
  for (int i = 100; i >= 1; --i) values.push_back(i);
  EXPECT_EQ(platform::sdl::Percentile(values, 50), 50);
  EXPECT_EQ(platform::sdl::Percentile(values, 99), 99);
  // With a single value any rank rounds up to the first, and an empty list gives 0 instead of
  // reading past the end.
  EXPECT_EQ(platform::sdl::Percentile({7.0}, 95), 7.0);
  EXPECT_EQ(platform::sdl::Percentile({}, 50), 0.0);
}

// The window's line stays as it was; the page's adds the time between frames.
TEST(FrameStats, ReportsTheIntervalOnlyWhereItWasMeasured) {
  platform::sdl::FrameStats window;
  window.AddFrameWork(0.002);
  EXPECT_EQ(window.Report(10.0).find("interval"), std::string::npos) << window.Report(10.0);
  // The copy takes the recorded frame work along, so the page's line must show both figures.
  platform::sdl::FrameStats page = window;
  for (double seconds : {0.016, 0.017, 0.050}) page.AddFrameInterval(seconds);
  std::string line = page.Report(10.0);
  EXPECT_NE(line.find("frame work median 2.00 ms"), std::string::npos) << line;
  // Times go in as seconds and come out as milliseconds. Of the three intervals the median is the
  // second, 17; the 95th percentile has rank 0.95 * 3 = 2.85, rounded up to the third, 50.
  EXPECT_NE(line.find("frame interval median 17.00 ms, 95th 50.00 ms"), std::string::npos) << line;
}

// The fill cost of a frame: only what lands inside the canvas counts.
TEST(DrawTally, CountsThePixelsCoveredInsideTheCanvas) {
  struct Case {
    SDL_Rect target;
    // A share of the whole output, bars included: 200 x 100 is 20000 pixels. The rectangle over
    // the corner reaches from -50 to 50 both ways, so a quarter of it, 50 x 50 = 2500, is counted.
    double screens;
  } cases[] = {
      {{10, 0, 50, 50}, 2500.0 / 20000.0},       // inside
      {{-50, -50, 100, 100}, 2500.0 / 20000.0},  // over a corner
      {{150, 0, 100, 100}, 0.0},                 // in the bars beside the canvas
      {{0, 0, 0, 0}, 0.0},
  };
  for (const Case& c : cases) {
    platform::sdl::DrawTally tally;
    tally.Start({0, 0, 100, 100}, 200, 100);  // bars to the right of the canvas
    tally.Add(c.target);
    EXPECT_DOUBLE_EQ(tally.Screens(), c.screens) << c.target.x << ", " << c.target.y;
    // A draw call is counted even when it covers no pixel, since it is issued all the same.
    EXPECT_EQ(tally.Draws(), 1);
  }
  platform::sdl::DrawTally frame;
  frame.Start({0, 0, 100, 100}, 100, 100);
  frame.AddClear();
  frame.Add({0, 0, 100, 50});
  // The clear counts as one full screen and the upper half of the canvas as 100 * 50 / 10000 =
  // 0.5.
  EXPECT_DOUBLE_EQ(frame.Screens(), 1.5);
  frame.Start({0, 0, 100, 100}, 100, 100);
  EXPECT_EQ(frame.Screens(), 0.0) << "a new frame starts afresh";
  EXPECT_EQ(frame.Draws(), 0);
}

TEST(FrameStats, ReportsTheDrawingOnlyWhereItWasTallied) {
  platform::sdl::FrameStats stats;
  stats.AddFrameWork(0.002);
  EXPECT_EQ(stats.Report(10.0).find("screens"), std::string::npos);
  // The median of the three is 1.5, while their mean would be about 2.23, so one heavy frame does
  // not move the reported figure.
  for (double screens : {1.2, 1.5, 4.0}) stats.AddFrameDrawing(screens, 40);
  std::string line = stats.Report(10.0);
  EXPECT_NE(line.find("drawn median 1.50 screens in 40 draws a frame"), std::string::npos) << line;
}

}  // namespace

#endif  // NOODLECART_HAS_WINDOW
