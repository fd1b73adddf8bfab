/*
 * Builds the playable street from several data files. Prepare reads them into value structs; Build
 * brings the save into range, sets up focus names and layout, and runs a short-lived Builder whose
 * steps create objects and hand each other's components around through its pointer members. Those
 * pointers are null until their step has run, so the sequence in BuildAll is a dependency order as
 * well as a drawing order. Customers and money pop-ups are not created here but described as
 * templates, which the managers receive for later use.
 */
#include "scenes/MainScene.h"

#include <string>

#include "Scripts/GameManager/BahanManager.h"
#include "Scripts/GameManager/CanvasManager.h"
#include "Scripts/GameManager/GameManager.h"
#include "Scripts/GameManager/MejaManager.h"
#include "Scripts/GameManager/PembeliManager.h"
#include "Scripts/GameManager/PesanSimpanan.h"
#include "Scripts/GameManager/WaktuManager.h"
#include "Scripts/Others/BarKesabaran.h"
#include "Scripts/Others/HargaMieAyam.h"
#include "Scripts/Others/KabarUang.h"
#include "Scripts/Others/Kursi.h"
#include "Scripts/Others/MangkokKotor.h"
#include "Scripts/Others/Pembeli.h"
#include "Scripts/Others/SaveSchema.h"
#include "Scripts/Others/TapEffect.h"
#include "Scripts/Others/UangPopUp.h"
#include "Scripts/Others/WaktuMakanPembeli.h"
#include "platform/core/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/SpriteRenderer.h"
#include "platform/data/AssetsDir.h"
#include "platform/ui/Pulse.h"
#include "platform/ui/ScreenAnchor.h"
#include "scenes/AdsBuilder.h"
#include "scenes/AudioObjects.h"
#include "scenes/DaySummaryBuilder.h"
#include "scenes/HudBuilder.h"
#include "scenes/HudValues.h"
#include "scenes/MainSceneValues.h"
#include "scenes/MiniGameBuilder.h"
#include "scenes/QuestBuilder.h"
#include "scenes/SaveBounds.h"
#include "scenes/ShopBuilder.h"
#include "scenes/SlotBuilder.h"
#include "scenes/UiFactory.h"
#include "scenes/VisitorBuilder.h"
#include "scenes/VisitorValues.h"
#include "scenes/WorldFactory.h"

namespace scenes {

namespace {

using platform::GameObject;
using platform::Rect;
using platform::Scene;
using platform::Text;
using platform::Vec2;
using platform::Vec3;

// The starter pack's halo: how far it reaches past the button, and its glow.
constexpr float kHaloMargin = 6.0f;
constexpr float kHaloGrowth = 0.08f;
constexpr platform::Color kHaloColour{1.0f, 0.86f, 0.3f, 0.95f};

// How much wider a screen's money pop-up is than the street's.
constexpr float kPanelPopUpWidening = 1.3f;
// How much of a stock plate's icon its warning badge covers.
constexpr float kMarkShare = 0.55f;

// Indexed together with layout.stock, HargaMieAyam::kEntriBahan and the labels array in Stock, so
// all four must list the ingredients in the same order, and this one needs an entry for each index
// below kJumlahBahan.
const char* const kStockLabels[] = {"stokMieText", "stokBumbuText", "stokAyamText", "stokSawiText"};

// The pop-up's sprite, and the amount paid as a label on the street's word
// layer that follows it.
platform::Template MoneyPopupTemplate(Picture picture, const MainSceneValues::Layout& layout,
                                      GameObject& streetWords) {
  // Locals keep the closure small: capturing `layout` by value would copy the whole structure. The
  // word layer is held as a pointer for another reason, since every pop-up must attach to that
  // same object, which therefore has to outlive the template.
  Rect text = layout.moneyPopupText;
  float font = layout.moneyPopupFont;
  platform::Color color = layout.moneyPopupColor;
  GameObject* words = &streetWords;
  return platform::Template("uangPopUp", [=](GameObject& root) {
    AddSprite(root, picture.sprite, picture.size, kOrderTop);
    auto& popUp = root.AddComponent<UangPopUp>();
    Scene& scene = root.GetScene();
    // The words are a separate UI object, not a child of the sprite in the world. ScreenAnchor
    // ties the two together, with text.x and text.y serving as the offset from the target while
    // the rectangle itself starts at 0, 0.
    GameObject& anchor = scene.CreateUi("uangPopUpText", words, {0, 0, text.width, text.height});
    auto& follow = anchor.AddComponent<platform::ScreenAnchor>();
    follow.target = root.Ref();
    follow.offset = {text.x, text.y};
    UiFactory ui(scene);
    GameObject& plate = ui.Image(anchor, "plate", {0, 0, text.width, text.height}, "ui_hud_bar");
    popUp.jumlahPlat = plate.GetComponent<platform::Image>();
    popUp.jumlahText = &ui.Label(plate, "jumlahText", {0, 0, text.width, text.height}, "", font,
                                 Text::Align::Centre, color);
    popUp.jumlahText->bold = true;
  });
}

// Over the head, hidden until the customer queues.
void PatienceBar(GameObject& root, Pembeli& pembeli, const Picture& bar) {
  // The fill is a child of the back plate and is drawn one order above it, so showing or hiding
  // the plate takes the fill along. Bar and customer each keep a pointer to the other, and lebar
  // records the full width of the plate.
  GameObject& back = AttachPicture(root, "barKesabaran", bar, kOrderTop);
  GameObject& fill =
      AttachPicture(back, "isi", {"patience_fill", {0.0f, 0.0f}, bar.size}, kOrderTop + 1);
  auto& kesabaran = back.AddComponent<BarKesabaran>();
  kesabaran.pembeli = &pembeli;
  kesabaran.isi = &fill;
  kesabaran.lebar = bar.size.x;
  pembeli.barKesabaran = &kesabaran;
  back.SetActive(false);
}

// The closure copies the look, the pictures and the pop-up template, so a customer can be made
// long after this call without reaching back into `v`. Everything inside the lambda runs once for
// each object made from the template.
platform::Template CustomerTemplate(const CustomerValues& look, const MainSceneValues& v,
                                    const platform::Template& uangPrefab) {
  Vec2 trigger = v.customerTrigger;
  Picture bag = v.bungkusan;
  Picture emote = v.emotMarah;
  Picture bar = v.patienceBar;
  return platform::Template(look.name, [=](GameObject& root) {
    root.SetTag("Pembeli");
    WalkerArea(root, trigger);
    const std::string& s = look.sprite;
    AddSprite(root, s + "_walk0", look.size, kOrderCustomer);
    auto& anim = root.AddComponent<platform::Animator>();
    // Frame names are derived from the look's sprite name: "c1" would give c1_eat, c1_stand,
    // c1_walk0 and c1_walk1. Walking is the one state with two frames; the others hold a single
    // picture.
    anim.states = {AnimationState("isMakan", {s + "_eat"}, 6.0f),
                   AnimationState("isBerdiri", {s + "_stand"}, 6.0f),
                   AnimationState("isJalan", {s + "_walk0", s + "_walk1"}, 6.0f),
                   AnimationState("", {s + "_stand"}, 6.0f)};
    GameObject& bungkusan = AttachPicture(root, "bungkusan", bag, kOrderCustomer);
    bungkusan.SetActive(false);
    GameObject& emotMarah = AttachPicture(root, "emotMarah", emote, kOrderTop);
    emotMarah.SetActive(false);
    // Added once the bag and the angry mark exist, so both pointers can be set straight away.
    // PatienceBar comes after it because the bar needs the finished Pembeli to link to.
    auto& pembeli = root.AddComponent<Pembeli>();
    pembeli.speed = look.speed;
    pembeli.lamaNunggu = look.lamaNunggu;
    pembeli.uangPrefab = uangPrefab;
    pembeli.bungkusan = &bungkusan;
    pembeli.emotMarah = &emotMarah;
    PatienceBar(root, pembeli, bar);
  });
}

// Builds the scene part by part, in the order the components need: what others
// read at creation (kitchen, clock) first, the chairs before the spawner that
// reads them every frame.
class Builder {
 public:
  // Keeps references to all the value structs, so they must outlive the builder. The builder
  // itself is a temporary in MainScene::Build; callbacks that stay in the scene must therefore
  // capture components or objects, never `this`.
  Builder(Scene& scene, const MainSceneValues& values, const HudValues& hudValues,
          const AudioValues& audioValues, const ShopValues& shopValues,
          const QuestValues& questValues, const MiniGameValues& miniGameValues,
          const VisitorValues& visitorValues)
      : scene(scene),
        ui(scene),
        v(values),
        layout(values.layout),
        hudValues(hudValues),
        audioValues(audioValues),
        shopValues(shopValues),
        questValues(questValues),
        miniGameValues(miniGameValues),
        visitorValues(visitorValues) {}

  // Reordering needs care, as later steps dereference what earlier ones store. BuildHud takes
  // hargaMieAyam from Kitchen, Stock and Clock draw on hud, and BuildShops wants the managers made
  // by Stock, Kitchen and Tables.
  void BuildAll() {
    AudioManager& audio = MakeAudioManager(scene, audioValues);
    canvas = &ui.Canvas();
    streetWords = &BuildStreetWords(scene, *canvas);
    Background();
    Kitchen();
    HudParts parts = BuildHud(ui, *canvas, hudValues, hargaMieAyam);
    hud = parts.hud;
    // The HUD shows the tutorial from its first frame when it is due; hidden
    // until then, it does not catch a press made before that frame.
    parts.canvasManager->panelTutorial->SetActive(false);
    VolumeSliders(parts);
    Stock(*parts.canvasManager);
    Cart();
    Clock();
    for (const SeatValues& seat : v.seats) Seat(nullptr, seat);
    Tables();
    Spawner();
    ShopParts shops = BuildShops(ui, *canvas, *hud, shopValues,
                                 {hargaMieAyam, bahanManager, waktuMakanPembeli, mejaManager});
    // The spawner has to exist by now, while the spawn object comes out of BuildShops. This link
    // can therefore be made only after both steps.
    pembeliManager->spawnPembeli = shops.spawnPembeli;
    ShopButtonRing();
    for (GameObject* screen : {shops.panelTokoBahan, shops.panelTokoMeja, shops.panelUpgrade}) {
      BuildMoneyPlate(ui, *screen, hudValues);
    }
    MiniGameParts miniGames = BuildMiniGames(ui, *canvas, *hud, miniGameValues, &audio);
    // questParts.koleksiManager takes the album items the slot machine hands out.
    questParts = BuildQuests(ui, *canvas, *hud, questValues);
    BuildSlot(ui, *canvas, miniGameValues, miniGames,
              {bahanManager, questParts.koleksiManager, &audio});
    // Every screen that takes or pays money keeps the money in sight: they
    // cover the HUD's own plate.
    for (GameObject* screen :
         {miniGames.panelMemory, miniGames.panelSuit, miniGames.panelSlot, questParts.panelQuest}) {
      BuildMoneyPlate(ui, *screen, hudValues);
    }
    StreetTaps();
    DayChangePanel();
    // The tutorial covers every screen, the save's notice covers the tutorial, and the back
    // key's quit panel covers them all.
    parts.canvasManager->panelTutorial->SetAsLastSibling();
    SaveNotice();
    parts.canvasManager->panelQuit->SetAsLastSibling();
    AddButtonSounds(scene, audio);
  }

 private:
  // The icon of a HUD plate; returns the rectangle left for its label.
  Rect PlateIcon(GameObject& back, Rect plate, const MainSceneValues::Layout::PlateInsets& at,
                 const std::string& icon) {
    // The icon is a square, as tall as the plate less iconY above and below. For a 100 by 40 plate
    // with iconX 8, iconY 5, labelGap 6 and labelRightMargin 10, the icon is 30 wide at (8, 5).
    // The label then starts at 44 and is 100 - 44 - 10 = 46 wide, over the plate's full height.
    float size = plate.height - 2 * at.iconY;
    ui.Image(back, "icon", {at.iconX, at.iconY, size, size}, icon);
    float labelX = at.iconX + size + at.labelGap;
    return {labelX, 0, plate.width - labelX - at.labelRightMargin, plate.height};
  }

  // A badge on the corner of a stock plate's icon, hidden while the stock is fine.
  platform::Image* StockMark(GameObject& back, Rect plate) {
    // Repeats the icon size from PlateIcon, so both must use stockInsets. With plate height 40,
    // iconX 8 and iconY 5 the icon is 30 and the badge 16.5, placed at x 8 + 30 - 13.2 = 24.8 and
    // y 18.5. Its bottom is level with the icon's, while a fifth of its width sticks out to the
    // right.
    const auto& at = layout.stockInsets;
    float icon = plate.height - 2 * at.iconY;
    float size = icon * kMarkShare;
    GameObject& mark =
        ui.Image(back, "tanda", {at.iconX + icon - size * 0.8f, at.iconY + icon - size, size, size},
                 "mark_low");
    auto* image = mark.GetComponent<platform::Image>();
    // Only the Image component is switched off; the object stays active, so whoever holds the
    // returned pointer shows the badge by enabling it again.
    image->enabled = false;
    return image;
  }

  // Clock later finds this object by the name "background" and passes it to the visitors, so the
  // name and the early call both matter. The tint starts at the daytime colour.
  void Background() {
    GameObject& background = PlaceObject(scene, "background", nullptr, v.background.position);
    AddSprite(background, v.backgroundSprite, v.background.size, kOrderBackground).color =
        WaktuManager::kWarnaSiang;
  }

  // Prices, eating times and the game manager share one tagged object. The game manager is still
  // incomplete after this step: Clock sets its waktuManager and Spawner its pembeliManager.
  void Kitchen() {
    GameObject& object = scene.CreateObject("gameManager");
    object.SetTag("Game Manager");
    hargaMieAyam = &object.AddComponent<HargaMieAyam>();
    hargaMieAyam->hargaDasarMieAyam = v.hargaDasarMieAyam;
    hargaMieAyam->listBahan = v.listBahan;
    waktuMakanPembeli = &object.AddComponent<WaktuMakanPembeli>();
    waktuMakanPembeli->waktuMakanDasar = v.waktuMakanDasar;
    waktuMakanPembeli->listPeralatan = v.listPeralatan;
    gameManager = &object.AddComponent<GameManager>();
  }

  void Stock(CanvasManager& canvasManager) {
    auto& manager = scene.CreateObject("bahanManager").AddComponent<BahanManager>();
    bahanManager = &manager;
    manager.hargaMieAyam = hargaMieAyam;
    manager.listGerobak = {v.gerobak};
    // Addresses of the manager's text fields, so that the loop can fill four separately named
    // members by index. The order has to match kStockLabels.
    Text** labels[] = {&manager.stokMieText, &manager.stokBumbuText, &manager.stokAyamText,
                       &manager.stokSawiText};
    for (int i = 0; i < HargaMieAyam::kJumlahBahan; ++i) {
      Rect plate = layout.stock[i];
      std::string entry = HargaMieAyam::kEntriBahan[i];
      GameObject& back = ui.Image(*hud, "stok_" + entry, plate, "ui_hud_bar");
      Rect label = PlateIcon(back, plate, layout.stockInsets, "ing_" + entry);
      *labels[i] = &ui.Label(back, kStockLabels[i], label, "", layout.stockFont, Text::Align::Left);
      manager.platStok[i] = back.GetComponent<platform::Image>();
      manager.tandaStok[i] = StockMark(back, plate);
    }
    // The warnings stand on plates of their own, so they read over the street;
    // plate and words are one object, shown and hidden together.
    auto warning = [&](const char* name, const char* entry, float font, platform::Color color) {
      // Image and Text sit on the same object. Both warnings take the rectangle layout.peringatan,
      // so they occupy the same place on the HUD.
      GameObject& plate = ui.Image(*hud, name, layout.peringatan, "ui_hud_bar");
      Text& words = plate.AddComponent<Text>();
      words.SetEntry(entry);
      words.fontSize = font;
      words.color = color;
      words.bold = true;
      return &words;
    };
    manager.peringatanText =
        warning("peringatan", "stokMenipis", layout.peringatanFont, layout.peringatanColor);
    manager.peringatan = &manager.peringatanText->Object();
    manager.peringatanHabis =
        warning("peringatanHabis", "", layout.peringatanHabisFont, layout.peringatanHabisColor);
    manager.peringatanHabis->Object().SetActive(false);

    // Until the pack is taken after the tutorial, a halo throbs behind its button.
    Rect halo = layout.starterPack;
    // Created before the button, so it lies behind it. It reaches kHaloMargin past each side: a
    // button at (20, 10) sized 100 by 40 gets a halo at (14, 4) sized 112 by 52.
    GameObject& sorot = ui.Image(*hud, "sorotStarterPack",
                                 {halo.x - kHaloMargin, halo.y - kHaloMargin,
                                  halo.width + 2 * kHaloMargin, halo.height + 2 * kHaloMargin},
                                 "ui_button", kHaloColour);
    sorot.AddComponent<platform::Pulse>().growth = kHaloGrowth;
    sorot.SetActive(false);
    canvasManager.sorotStarterPack = &sorot;

    // Once given, the pack has nothing more to give: its button goes.
    platform::Button& pack = ui.Button(*hud, "StarterPack", layout.starterPack, "ui_button_green",
                                       "starterPack", nullptr, layout.starterPackFont);
    GameObject* button = &pack.Object();
    // Attached afterwards because the callback needs the button's own object, which does not exist
    // until ui.Button returns. It captures the manager and that object, both of which outlast the
    // builder.
    pack.AddListener([&manager, button] {
      manager.StarterPack();
      button->SetActive(false);
    });
    // A stored value of 1 keeps the button hidden when the scene is built again, since the hiding
    // done by the callback lasts only as long as the object.
    if (keys::StarterPack.Get(scene.GetEngine().GetStore()) == 1) button->SetActive(false);
  }

  void Cart() {
    GameObject& cart = PlaceObject(scene, "gerobak", nullptr, v.cart.position);
    AddSprite(cart, "cart", v.cart.size, kOrderChair);
    // The buying point has no sprite, just an area and a tag. It is an object apart from the cart,
    // with its own position, so moving one in the data does not move the other.
    GameObject& trigger = PlaceObject(scene, "triggerBeli", nullptr, v.buyPoint.position);
    trigger.SetTag("Trigger Beli");
    SpotArea(trigger, v.buyPoint.size);
  }

  void Clock() {
    waktuManager = &scene.CreateObject("waktuManager").AddComponent<WaktuManager>();
    waktuManager->waktu = v.waktu;
    GameObject& plate = ui.Image(*hud, "jam", layout.clock, "ui_hud_bar");
    Rect label = PlateIcon(plate, layout.clock, layout.clockInsets, "icon_clock");
    float colon = layout.clockColonWidth;
    // Hours and minutes are laid out around the middle of the label so that they meet the colon.
    // With a label 100 wide and a colon of 10, the hours take 0 to 45 aligned right, the colon 45
    // to 55, and the minutes 55 to 100 aligned left, all shifted by label.x.
    float half = label.width / 2.0f;
    waktuManager->jamText =
        &ui.Label(plate, "jamText", {label.x, 0, half - colon / 2, label.height}, "",
                  layout.clockFont, Text::Align::Right);
    ui.Label(plate, "titikDua", {label.x + half - colon / 2, 0, colon, label.height}, "",
             layout.clockFont)
        .text = ":";
    waktuManager->menitText = &ui.Label(
        plate, "menitText", {label.x + half + colon / 2, 0, half - colon / 2, label.height}, "",
        layout.clockFont, Text::Align::Left);
    for (Text* text : {waktuManager->jamText, waktuManager->menitText}) text->bold = true;
    // Relies on Background having run: the pointer is dereferenced just below, when the visitors
    // are built.
    waktuManager->background = scene.Find("background");
    waktuManager->PositionSpawn = v.visitorSpawnPoints;
    VisitorParts visitors =
        BuildVisitors(scene, visitorValues, *waktuManager->background, *streetWords);
    waktuManager->pengemisPrefab = visitors.pengemisPrefab;
    waktuManager->tuyulPrefab = visitors.tuyulPrefab;
    gameManager->waktuManager = waktuManager;
  }

  // A chair with its picture and two bowls beside it, under one group: any
  // child of the chair itself would count as a seated customer.
  void Seat(GameObject* table, const SeatValues& seat) {
    // The counter runs on across loose seats and table seats, which keeps group names distinct.
    // With two loose seats, tempat[0] and tempat[1], the first table's first seat becomes
    // tempat[2]. A null table leaves the group without a parent.
    GameObject& group = scene.CreateObject("tempat[" + std::to_string(seatCount++) + "]", table);
    GameObject& chair = PlaceObject(scene, "kursi", &group, seat.chair);
    chair.SetTag("Kursi");
    GameObject& picture = PlaceObject(scene, "gambarKursi", &group,
                                      seat.chair + Vec3{v.chair.offset.x, v.chair.offset.y, 0.0f});
    AddSprite(picture, v.chair.sprite, v.chair.size, kOrderChair);
    GameObject& full = PlaceObject(scene, "mangkokMie", &group, seat.bowl);
    AddSprite(full, "bowl_full", v.bowlSize, kOrderBowl);
    full.SetActive(false);
    // The dirty bowl uses the same spot as the full one, with a higher drawing order, and its ring
    // lies above both. Both bowls start hidden, and the ring, being a child of the dirty bowl,
    // appears only along with it.
    GameObject& dirty = PlaceObject(scene, "mangkokKotor", &group, seat.bowl);
    AddSprite(dirty, "bowl_dirty", v.dirtyBowlSize, kOrderBowl + 1);
    dirty.tapArea = platform::TapArea{v.bowlTap, {}};
    GameObject& ring = AttachPicture(dirty, "cincin", v.bowlHint, kOrderBowl + 2);
    auto& pulse = ring.AddComponent<platform::Pulse>();
    pulse.fade = 0.3f;
    dirty.SetActive(false);
    // The chair and the dirty bowl point at each other, so this wiring waits until both objects
    // exist.
    auto& kursi = chair.AddComponent<Kursi>();
    kursi.mangkokMie = &full;
    kursi.mangkokKotor = &dirty;
    kursi.waktuMakanPembeli = waktuMakanPembeli;
    auto& mangkok = dirty.AddComponent<MangkokKotor>();
    mangkok.kursi = &kursi;
    mangkok.cincin = &ring;
  }

  void Tables() {
    auto& manager = scene.CreateObject("mejaManager").AddComponent<MejaManager>();
    mejaManager = &manager;
    for (std::size_t i = 0; i < v.tables.size(); ++i) {
      const TableValues& table = v.tables[i];
      GameObject& object =
          PlaceObject(scene, "mejaObj[" + std::to_string(i) + "]", nullptr, table.position);
      AddSprite(PlaceObject(scene, "meja", &object, table.position), "table", v.tableSize,
                kOrderTable);
      // Seats are built beneath the table object, so deactivating the table on the next line hides
      // its chairs and bowls too.
      for (const SeatValues& seat : table.seats) Seat(&object, seat);
      object.SetActive(false);
      // The two lists grow together and must stay in step: entry i of mejaObj is the object for
      // entry i of listmeja. The false matches the inactive state each table starts in.
      manager.mejaObj.push_back(&object);
      manager.listmeja.push_back({table.nomorMeja, table.hargaMeja, false});
    }
  }

  void Spawner() {
    pembeliManager = &PlaceObject(scene, "pembeliManager", nullptr, v.queueOrigin)
                          .AddComponent<PembeliManager>();
    // One pop-up template serves both the customers and KabarUang, so a change to its look shows
    // in both. It needs streetWords, which BuildAll sets before any other step that uses it.
    platform::Template uang = MoneyPopupTemplate(v.moneyPopup, layout, *streetWords);
    auto& kabar = scene.CreateObject("kabarUang").AddComponent<KabarUang>();
    kabar.uangPrefab = uang;
    kabar.warnaRugi = layout.peringatanHabisColor;
    kabar.warnaUntung = layout.moneyPopupColor;
    kabar.ukuranHuruf = layout.moneyPopupFont;
    // A screen's pop-up says larger prizes than a bowl's price: a wider plate.
    kabar.ukuranPanel = {layout.moneyPopupText.width * kPanelPopUpWidening,
                         layout.moneyPopupText.height};
    for (const CustomerValues& look : v.customers) {
      // One template for each look, in the order of the data. An empty customer list would leave
      // the spawner without prefabs.
      pembeliManager->PembeliPrefab.push_back(CustomerTemplate(look, v, uang));
    }
    pembeliManager->PositionSpawn = v.spawnPoints;
    pembeliManager->WaktuSpawn = v.waktuSpawn;
    pembeliManager->jarakAntrian = v.jarakAntrian;
    pembeliManager->waktuManager = waktuManager;
    gameManager->pembeliManager = pembeliManager;
  }

  // Pulses on the ingredient-shop button while a stock can make no bowl.
  void ShopButtonRing() {
    // The result is dereferenced at once, so a child named "bukaTokoBahan" must already be under
    // the HUD. Renaming that button means changing this string as well. Stock must also have run,
    // for bahanManager.
    GameObject& button = *hud->FindChild("bukaTokoBahan");
    GameObject& ring = ui.Image(button, "denyutTokoBahan", layout.shopButtonRing, "hint_ring");
    ring.AddComponent<platform::Pulse>();
    ring.SetActive(false);
    bahanManager->denyutTokoBahan = &ring;
  }

  // A tap on the street calls an extra customer; the ripple shows where.
  void StreetTaps() {
    // The name "tapArea" is repeated in NameFocusControls, which is how keys and a pad reach the
    // street; the two strings must agree.
    GameObject& area = scene.CreateUi("tapArea", canvas, layout.tapArea);
    GameObject& ripple = ui.Image(*canvas, "tapEffectImage", layout.tapRipple, "tap_ripple");
    auto& image = *ripple.GetComponent<platform::Image>();
    // The ripple's object stays active with its Image switched off, and TapEffect gets a pointer
    // to that Image.
    image.enabled = false;
    auto& effect = canvas->AddComponent<TapEffect>();
    effect.tapEffectImage = &image;
    effect.tapArea = &area;
    effect.pembeliManager = pembeliManager;
  }

  // The settings panel's two volume sliders, each under its caption.
  void VolumeSliders(const HudParts& parts) {
    const HudValues::Setting& at = hudValues.panelSetting;
    platform::Rect area = parts.soundArea->ScreenRect();
    // The area is split into two equal rows, music above effects, with each slider centred in its
    // row. For an area 80 high and a slider 20 high, half is 40 and sliderTop 10, so the sliders
    // start 10 and 50 below the area's top. Caption width, slider width and sliderX are shares of
    // the area's width, while sliderHeight is an absolute size.
    float half = area.height / 2.0f;
    float captionWidth = area.width * at.soundCaptionWidth;
    ui.Label(*parts.panelSetting, "musikLabel", {area.x, area.y, captionWidth, half}, "musik",
             at.labelFont, platform::Text::Align::Left);
    ui.Label(*parts.panelSetting, "efekLabel", {area.x, area.y + half, captionWidth, half},
             "efeksuara", at.labelFont, platform::Text::Align::Left);
    float sliderX = area.x + area.width * at.sliderX;
    float sliderWidth = area.width * at.sliderWidth;
    float sliderTop = half / 2.0f - at.sliderHeight / 2.0f;
    MakeVolumeSliders(*parts.panelSetting, audioValues,
                      {sliderX, area.y + sliderTop, sliderWidth, at.sliderHeight},
                      {sliderX, area.y + half + sliderTop, sliderWidth, at.sliderHeight});
  }

  // What the store has to tell about the save, over every screen until tapped away; a tap
  // anywhere closes it, and nothing behind it is touched.
  void SaveNotice() {
    GameObject& notice = ui.Image(*canvas, "saveNotice", platform::Camera::kReferenceCanvas, "",
                                  {0.1f, 0.07f, 0.05f, 0.55f}, true);
    // Centred whole, as a panel is.
    notice.SetChildAnchor(platform::UiAnchor::Centre);
    ui.Image(notice, "frame", layout.saveNoticeFrame, "ui_panel");
    // The component sits on the canvas rather than on the notice, so the object that carries it
    // stays active while the notice is hidden.
    auto& pesan = canvas->AddComponent<PesanSimpanan>();
    pesan.panel = &notice;
    pesan.label = &ui.Label(notice, "label", layout.saveNoticeLabel, "", layout.saveNoticeFont);
    ui.Label(notice, "hint", layout.saveNoticeHint, "simpananTutup", layout.saveNoticeHintFont);
    // The button is put on the full-canvas object itself, which makes the whole surface the place
    // to tap, not just the frame.
    notice.AddComponent<platform::Button>().AddListener([&pesan] { pesan.Tutup(); });
    notice.SetActive(false);
  }

  void DayChangePanel() {
    GameObject& panel = ui.Panel(*canvas, "panelGantiHari", layout.dayChangeFrame);
    ui.Label(panel, "judul", layout.dayChangeTitle, "tokoTutup", layout.dayChangeFont).bold = true;
    BuildDaySummary(ui, panel, layout);
    // The closed sign belongs to the street's word layer, not to the panel. It can therefore be
    // shown while the panel is still hidden, and the clock gets a pointer to each.
    GameObject& sign = ui.Image(*streetWords, "papanTutup", layout.closedSign, "ui_button_red");
    ui.Label(sign, "label", {0, 0, layout.closedSign.width, layout.closedSign.height},
             "tokoTutupPapan", layout.closedSignFont, platform::Text::Align::Centre,
             UiFactory::kLight)
        .bold = true;
    sign.SetActive(false);
    waktuManager->papanTutup = &sign;
    // A reference to the component for the button's callback to capture; reading the member
    // through `this` would fail once the builder is gone.
    WaktuManager& clock = *waktuManager;
    ui.Button(panel, "GantiHari", layout.dayChangeButton, "ui_button_green", "hariBaru",
              [&clock] { clock.GantiHari(); });
    panel.SetActive(false);
    waktuManager->panelGantiHari = &panel;
  }

  Scene& scene;
  UiFactory ui;
  const MainSceneValues& v;
  const MainSceneValues::Layout& layout;
  const HudValues& hudValues;
  const AudioValues& audioValues;
  const ShopValues& shopValues;
  const QuestValues& questValues;
  QuestParts questParts;
  const MiniGameValues& miniGameValues;
  const VisitorValues& visitorValues;
  // Non-owning pointers, each filled by the step that creates its object and null before that. The
  // scene's objects live on after the builder is destroyed.
  GameObject* canvas = nullptr;
  GameObject* streetWords = nullptr;
  GameObject* hud = nullptr;
  BahanManager* bahanManager = nullptr;
  MejaManager* mejaManager = nullptr;
  HargaMieAyam* hargaMieAyam = nullptr;
  WaktuMakanPembeli* waktuMakanPembeli = nullptr;
  GameManager* gameManager = nullptr;
  WaktuManager* waktuManager = nullptr;
  PembeliManager* pembeliManager = nullptr;
  int seatCount = 0;
};

}  // namespace

MainScene::MainScene() = default;
MainScene::~MainScene() = default;

void MainScene::Prepare() {
  platform::DataNode root = platform::LoadDataFile(platform::AssetsDir(), "scenes/main.json");
  values = std::make_unique<MainSceneValues>(MainSceneValues::Read(root));
  platform::DataNode hudRoot = platform::LoadDataFile(platform::AssetsDir(), "scenes/hud.json");
  hud = std::make_unique<HudValues>(ReadHudValues(hudRoot));
  audio = std::make_unique<AudioValues>(LoadAudioValues());
  shops = std::make_unique<ShopValues>(
      ReadShopValues(platform::LoadDataFile(platform::AssetsDir(), "scenes/shops.json"), *values));
  quests = std::make_unique<QuestValues>(LoadQuestValues(hudRoot));
  miniGames = std::make_unique<MiniGameValues>(LoadMiniGameValues());
  visitors = std::make_unique<VisitorValues>(ReadVisitorValues(
      platform::LoadDataFile(platform::AssetsDir(), "scenes/visitors.json"), root, *values));
  ads = std::make_unique<AdsValues>(LoadAdsValues());
}

namespace {

// The controls that keys and a pad reach without moving the focus, by the
// names the builders give them.
void NameFocusControls(platform::Engine& engine) {
  // The entries are matched by position to the fields of focusNames, and the braced ones offer two
  // names for one control. The strings have to equal the object names exactly.
  engine.focusNames = {"Tutup",
                       {"HalamanSebelumnya", "HalamanTutorialSebelumnya"},
                       {"HalamanBerikutnya", "HalamanTutorialBerikutnya"},
                       "ShowContent",
                       "tapArea"};
}

}  // namespace

void MainScene::Build(Scene& scene) {
  if (!values) Prepare();
  // Must come before the builder, which already reads the store while creating objects, as Stock
  // does for the starter pack.
  BringSaveIntoRange(scene.GetEngine(), *values);
  NameFocusControls(scene.GetEngine());
  scene.GetEngine().SetReadableLayout(kReadableLayout);
  // The builder lasts only for this statement. What it leaves behind is the scene's objects with
  // their links, callbacks and templates.
  Builder(scene, *values, *hud, *audio, *shops, *quests, *miniGames, *visitors).BuildAll();
  BuildAds(scene, *ads);
}

}  // namespace scenes
