// Plays a small scene in the window, for the window tests and for measuring
// the desktop backend: `check` puts known colours at known places, `busy` is a
// street of 60 sprites (walking customers, tables, bowls, rising pop-ups) and
// 40 UI elements.
// `night` is `check` under the street's night tint.
//   window_scene check|night|busy [--script FILE] [--stats] [--size WIDTHxHEIGHT]
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <string>

#include "platform/audio/RecordingAudio.h"
#include "platform/core/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/QuitSignal.h"
#include "platform/core/SpriteRenderer.h"
#include "platform/runner/Runner.h"
#include "platform/runner/Script.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace {

using platform::Color;
using platform::GameObject;
using platform::Scene;

constexpr Color kInk{0.15f, 0.12f, 0.1f, 1.0f};

// The position is set before the caller can add components, so a component that reads it on
// creation, as MoneyPopup does, gets the final place. The object is returned so that callers can
// chain a scale, an active flag or a component onto it.
GameObject& AddSprite(Scene& scene, const char* name, const char* sprite, platform::Vec3 position,
                      platform::Vec2 size, Color color = {}, int order = 0) {
  GameObject& object = scene.CreateObject(name);
  object.SetPosition(position);
  auto& renderer = object.AddComponent<platform::SpriteRenderer>();
  renderer.sprite = {sprite};
  renderer.size = size;
  renderer.color = color;
  renderer.order = order;
  return object;
}

// Returns the image component, not its object. Callers switch it off through enabled, or go
// through Object() to add a button beside it.
platform::Image& AddImage(Scene& scene, const char* name, GameObject* parent, platform::Rect rect,
                          const char* sprite, Color color = {}) {
  auto& image = scene.CreateUi(name, parent, rect).AddComponent<platform::Image>();
  image.sprite = {sprite};
  image.color = color;
  return image;
}

platform::Text& AddLabel(Scene& scene, const char* name, GameObject* parent, platform::Rect rect,
                         const char* words, float size, Color color = {}) {
  auto& label = scene.CreateUi(name, parent, rect).AddComponent<platform::Text>();
  label.text = words;
  label.fontSize = size;
  label.color = color;
  return label;
}

// Known colours at known places; window_test reads them back from a screenshot.
void BuildDrawingChecks(Scene& scene) {
  // The sprite is mirrored by a negative x scale, while its size stays positive.
  AddSprite(scene, "mirrored", "halves", {-5.0f, 2.0f, 0.0f}, {2.0f, 1.0f})
      .SetLocalScale({-1.0f, 1.0f});
  AddSprite(scene, "tinted", "white", {5.0f, 2.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f, 0.0f, 1.0f});
  // Both squares share one place and depth. The red one is created first but has the higher order,
  // so red shows only if order outranks creation order.
  AddSprite(scene, "onTop", "white", {0.0f, 2.0f, 0.0f}, {1.0f, 1.0f}, {1.0f, 0.0f, 0.0f, 1.0f}, 1);
  AddSprite(scene, "below", "white", {0.0f, 2.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f, 1.0f, 1.0f});
  // Same place and same order, but different z. The nearer magenta square is created first, so
  // creation order alone would leave the yellow one on top.
  AddSprite(scene, "nearer", "white", {0.0f, -2.0f, 0.0f}, {1.0f, 1.0f}, {1.0f, 0.0f, 1.0f, 1.0f});
  AddSprite(scene, "farther", "white", {0.0f, -2.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 1.0f, 0.0f, 1.0f});
  AddSprite(scene, "hidden", "white", {-5.0f, -2.0f, 0.0f}, {1.0f, 1.0f}).SetActive(false);
  AddSprite(scene, "missing", "no_such_sprite", {5.0f, -2.0f, 0.0f}, {1.0f, 1.0f});
  // The half-transparent square. Under the night tint of 0.5 its colour 0.88, 0.6, 0.4 becomes
  // 0.44, 0.3, 0.2, while the tint's alpha of 1 leaves its own alpha at 0.5.
  AddSprite(scene, "fadingAtDusk", "white", {-6.5f, -3.5f, 0.0f}, {1.0f, 1.0f},
            {0.88f, 0.6f, 0.4f, 0.5f});

  GameObject& canvas = scene.CreateUi("Canvas", nullptr, {0, 0, 1920, 1080});
  // 240 by 135 is an eighth of the canvas in each direction, so these blocks keep the canvas's
  // proportions.
  AddImage(scene, "red", &canvas, {0, 0, 240, 135}, "", {1.0f, 0.0f, 0.0f, 1.0f});
  // Only the image component is off here and its object stays active, unlike the "hidden" sprite,
  // whose whole object is inactive.
  AddImage(scene, "disabled", &canvas, {240, 0, 240, 135}, "", {0.0f, 1.0f, 0.0f, 1.0f}).enabled =
      false;
  auto& greyed =
      AddImage(scene, "greyed", &canvas, {1680, 0, 240, 135}, "", {0.2f, 0.4f, 1.0f, 1.0f});
  // The button must sit on the image's own object, so that its non-interactable state applies to
  // that image.
  greyed.Object().AddComponent<platform::Button>().interactable = false;
  AddLabel(scene, "title", &canvas, {0, 900, 1920, 180}, "Noodle cart", 96.0f).color = {1, 1, 1, 1};
  // Words that cannot fit their box even at the smallest size: cut at the box.
  AddLabel(scene, "crammed", &canvas, {1680, 510, 150, 45},
           "far too many words for so small a box, however small they are drawn", 40.0f)
      .color = {1, 1, 1, 1};
  auto& slider =
      scene.CreateUi("volume", &canvas, {600, 700, 720, 60}).AddComponent<platform::Slider>();
  slider.SetValue(0.5f);
}

// Walks across the street and turns round at its ends.
class Walker : public platform::Component {
 public:
  // The sign is the direction: positive walks right, negative left.
  float speed = 1.5f;
  void Update() override {
    platform::Vec3 position = Object().Position();
    position.x += speed * DeltaTime();
    // The turn changes only the sign, so the new direction moves the walker from the next frame,
    // while the mirroring below already follows it in this one.
    if (position.x > 8.5f || position.x < -8.5f) speed = -speed;
    Object().SetPosition(position);
    platform::Vec2 scale = Object().LocalScale();
    // Taking the absolute value first makes the mirroring depend on the direction alone. Negating
    // the current scale would flip the sprite on every frame.
    Object().SetLocalScale({speed < 0.0f ? -std::abs(scale.x) : std::abs(scale.x), scale.y});
  }
};

// Rises and fades over two seconds, then starts again, as the money pop-up does.
class MoneyPopup : public platform::Component {
 public:
  // Public so that the builder can start each pop-up at a different point of its cycle.
  float age = 0.0f;
  void OnCreate() override { start = Object().Position(); }
  void Update() override {
    // The remainder carries over at the wrap, so 1.99 plus 0.02 becomes 0.01 and the rhythm does
    // not slip.
    age = std::fmod(age + DeltaTime(), 2.0f);
    // Computed from the stored start rather than the last position, so nothing builds up over the
    // cycles. At age 1.5 the sprite is 1.2 higher and its alpha is 0.25.
    Object().SetPosition({start.x, start.y + 0.8f * age, start.z});
    // Needs a SpriteRenderer on the same object, which AddSprite provides.
    Object().GetComponent<platform::SpriteRenderer>()->color.a = 1.0f - age / 2.0f;
  }

 private:
  platform::Vec3 start;
};

class Spinner : public platform::Component {
 public:
  // Scaled by the frame time, so it adds 90 a second at any frame rate.
  void Update() override { Object().SetRotation(Object().Rotation() + 90.0f * DeltaTime()); }
};

// The money label changes twice a second, as the game's counter does.
class MoneyCounter : public platform::Component {
 public:
  // Not owned, and Tick uses it without a check, so it must be set as soon as the component is
  // added.
  platform::Text* label = nullptr;
  void OnCreate() override { InvokeRepeating("Tick", 0.0, 0.5, &MoneyCounter::Tick); }
  void Tick() {
    money += 1250;
    label->text = "Rp " + std::to_string(money);
  }

 private:
  int money = 0;
};

// Makes 1 background, 24 walkers, 12 tables, 19 bowls and 4 pop-ups, which is the 60 sprites
// promised above. Keep the sum when changing a loop, or measurements stop being comparable.
void BuildStreetSprites(Scene& scene) {
  AddSprite(scene, "street", "street", {0.0f, 0.0f, 10.0f}, {17.78f, 10.0f});
  platform::Animator::State walking{"", {{"walker_a"}, {"walker_b"}}, 6.0f};
  for (int i = 0; i < 24; ++i) {
    // Runs from -8.0 to 8.1, inside the walkers' turning points at 8.5 either way.
    float x = -8.0f + 0.7f * i;
    // Six rows from -1.0 down to -1.6. The row's y is also used as z, so a walker lower on the
    // street counts as nearer and covers those behind.
    float y = -1.0f - 0.12f * (i % 6);
    GameObject& walker =
        AddSprite(scene, "customer", "walker_a", {x, y, y}, {1.0f, 1.7f}, {1, 1, 1, 1}, 2);
    // Odd walkers go right and even ones left, at speeds from 1.0 to 1.4. Walker 7, for example,
    // gets 1.2 to the right.
    walker.AddComponent<Walker>().speed = (i % 2 ? 1.0f : -1.0f) * (1.0f + 0.1f * (i % 5));
    walker.AddComponent<platform::Animator>().states = {walking};
  }
  for (int i = 0; i < 12; ++i) {
    AddSprite(scene, "table", "white", {-7.0f + 1.25f * i, -2.6f, 0.0f}, {0.9f, 0.3f},
              {0.55f, 0.35f, 0.2f, 1.0f}, 1);
  }
  for (int i = 0; i < 19; ++i) {
    GameObject& bowl =
        AddSprite(scene, "bowl", "bowl", {-7.5f + 0.8f * i, -3.6f, 0.0f}, {0.8f, 0.55f}, {}, 3);
    // Bowls 0, 6, 12 and 18 turn, so rotated and plain sprites are drawn together.
    if (i % 6 == 0) bowl.AddComponent<Spinner>();
  }
  // Starting ages of 0, 0.5, 1.0 and 1.5 spread the pop-ups over the two-second cycle, so they are
  // never all at the same height or alpha.
  for (int i = 0; i < 4; ++i) {
    AddSprite(scene, "moneyPopup", "coin", {-6.0f + 4.0f * i, 0.0f, 0.0f}, {0.6f, 0.6f}, {}, 4)
        .AddComponent<MoneyPopup>()
        .age = 0.5f * i;
  }
}

// Counting the canvas, this makes 40 elements: 9 up to the shop panel, 24 in its eight rows, 6 for
// the tabs and the slider. Child rectangles are relative to their parent.
void BuildStreetUi(Scene& scene) {
  GameObject& canvas = scene.CreateUi("Canvas", nullptr, {0, 0, 1920, 1080});
  GameObject& hud = scene.CreateUi("hud", &canvas, {0, 0, 1920, 120});
  hud.AddComponent<platform::Image>().color = {0.1f, 0.08f, 0.06f, 0.6f};
  const char* names[] = {"uang", "rating", "terjual"};
  for (int i = 0; i < 3; ++i) {
    float left = 40.0f + 420.0f * i;
    AddImage(scene, names[i], &hud, {left, 20, 80, 80}, "coin");
    auto& label =
        AddLabel(scene, "value", &hud, {left + 100, 20, 300, 80}, "0", 44.0f, {1, 1, 1, 1});
    label.align = platform::Text::Align::Left;
    // Only the first value changes. The other two labels keep their "0".
    if (i == 0) hud.AddComponent<MoneyCounter>().label = &label;
  }
  GameObject& shop = scene.CreateUi("shop", &canvas, {1380, 160, 500, 860});
  shop.AddComponent<platform::Image>().color = {1.0f, 0.96f, 0.88f, 0.92f};
  for (int i = 0; i < 8; ++i) {
    // The last row starts at 755 and ends at 845, just inside the panel's height of 860.
    float top = 20.0f + 105.0f * i;
    auto& item = AddLabel(scene, "item", &shop, {20, top, 220, 90},
                          i % 2 ? "Mie ayam bakso spesial" : "Sawi", 30.0f, kInk);
    item.bold = i % 3 == 0;
    GameObject& buy = scene.CreateUi(i == 0 ? "TambahUang" : "Beli", &shop, {250, top, 230, 90});
    buy.AddComponent<platform::Image>().sprite = {"button"};
    auto& button = buy.AddComponent<platform::Button>();
    // Rows 3 and 7 cannot be pressed, so both button states are on screen.
    button.interactable = i % 4 != 3;
    if (i == 0) {
      // Adds to the store only. MoneyCounter keeps its own sum, so a press does not show in the
      // label at the top.
      button.AddListener([&scene] { scene.GetEngine().GetStore().AddIntSaturating("Uang", 1); });
    }
    AddLabel(scene, "price", &buy, {0, 0, 230, 86}, "Rp 1.500", 32.0f, {1, 1, 1, 1}).bold = true;
  }
  const char* tabs[] = {"Toko", "Quest", "Album"};
  for (int i = 0; i < 3; ++i) {
    GameObject& tab = scene.CreateUi(tabs[i], &canvas, {760.0f + 200.0f * i, 960, 180, 90});
    tab.AddComponent<platform::Image>().sprite = {"button"};
    tab.AddComponent<platform::Button>();
    AddLabel(scene, "caption", &tab, {0, 0, 180, 86}, tabs[i], 30.0f, {1, 1, 1, 1});
  }
  auto& slider =
      scene.CreateUi("volume", &canvas, {60, 980, 600, 50}).AddComponent<platform::Slider>();
  slider.SetValue(0.7f);
}

void BuildBusyStreet(Scene& scene) {
  BuildStreetSprites(scene);
  BuildStreetUi(scene);
}

// An empty build means that no known scene was named, and an empty script means that the window
// runs without one.
struct Options {
  std::function<void(Scene&)> build;
  std::string script;
  platform::sdl::WindowOptions window;
};

// The checks at night: the scene's tint halves every world sprite and no UI element.
void BuildNightChecks(Scene& scene) {
  BuildDrawingChecks(scene);
  scene.worldTint = {0.5f, 0.5f, 0.5f, 1.0f};
}

// Both numbers must be read and be positive: "1280x720" passes, "1280" and "0x720" fail. The
// window may already be changed on failure, so the options must not be used after a false result.
bool ParseSize(const char* text, platform::sdl::WindowOptions& window) {
  return std::sscanf(text, "%dx%d", &window.width, &window.height) == 2 && window.width > 0 &&
         window.height > 0;
}

// An unknown scene name is not refused at once. It leaves build empty, which the last line turns
// into false.
bool Parse(int argc, char** argv, Options& options) {
  if (argc < 2) return false;
  if (std::strcmp(argv[1], "check") == 0) options.build = BuildDrawingChecks;
  if (std::strcmp(argv[1], "night") == 0) options.build = BuildNightChecks;
  if (std::strcmp(argv[1], "busy") == 0) options.build = BuildBusyStreet;
  for (int i = 2; i < argc; ++i) {
    // A flag that needs a value but comes last matches no branch and ends in the final else, so
    // "check --script" is refused.
    bool hasValue = i + 1 < argc;
    if (std::strcmp(argv[i], "--stats") == 0) {
      options.window.stats = true;
    } else if (std::strcmp(argv[i], "--script") == 0 && hasValue) {
      options.script = argv[++i];
    } else if (std::strcmp(argv[i], "--size") == 0 && hasValue) {
      if (!ParseSize(argv[++i], options.window)) return false;
    } else {
      return false;
    }
  }
  return static_cast<bool>(options.build);
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!Parse(argc, argv, options)) {
    std::fputs("usage: window_scene check|night|busy [--script FILE] [--stats] [--size WxH]\n",
               stderr);
    return 2;
  }
  // The last argument 0 keeps a value already in the environment, so a caller can point the scene
  // at other assets.
  setenv("NOODLECART_ASSETS", NOODLECART_TEST_DATA "/window", 0);
  // Stays empty without a script, and Run then gets a null pointer.
  std::optional<platform::Runner> runner;
  if (!options.script.empty()) {
    platform::Script script;
    std::string error;
    if (!platform::Script::Load(options.script, script, error)) {
      std::fprintf(stderr, "window_scene: %s\n", error.c_str());
      return 2;
    }
    runner.emplace(std::move(script), platform::Runner::Options{true, {}, stdout});
  }
  // The engine is given plain pointers to these objects, so they are declared before it and
  // outlive it. The store is in memory and the random seed fixed, so no run depends on an earlier
  // one.
  auto store = platform::Store::InMemory();
  platform::Localization localization;
  platform::SeededRandom random(7);
  platform::Log log;
  platform::RecordingAudio audio;
  platform::Engine engine({store.get(), &localization, &random, &log, &audio}, {});
  platform::InstallQuitSignals();
  // Parse has already made sure that build is not empty.
  engine.BootWith(options.build);
  return platform::sdl::Run(engine, runner ? &*runner : nullptr, options.window);
}
