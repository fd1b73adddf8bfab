// Every value of the main scene that shapes the game, read from
// assets/scenes/main.json before anything is built: prices and per-level
// amounts, maximum levels, spawn points, customer templates, the layout of the
// street, its tables and chairs, the queue spacing and the clock's period.
#pragma once

#include <string>
#include <vector>

#include "Scripts/GameManager/BahanManager.h"
#include "Scripts/Others/HargaMieAyam.h"
#include "Scripts/Others/WaktuMakanPembeli.h"
#include "platform/core/Math.h"

namespace platform {
class DataNode;
}

namespace scenes {

// An object of the street: its centre in world units and the size it is drawn
// at (or, for a trigger, the size of its area).
struct Placement {
  platform::Vec3 position;
  platform::Vec2 size;
};

// A picture: its sprite, its offset from the object that carries it, its size
// in world units.
struct Picture {
  std::string sprite;
  platform::Vec2 offset;
  platform::Vec2 size;
};

struct SeatValues {
  platform::Vec3 chair;
  platform::Vec3 bowl;
};

struct TableValues {
  int nomorMeja = 0;
  int hargaMeja = 0;
  platform::Vec3 position;
  std::vector<SeatValues> seats;
};

struct CustomerValues {
  std::string name;
  std::string sprite;
  float speed = 0.0f;
  float lamaNunggu = 0.0f;
  platform::Vec2 size;
};

// A card whose level lives in the store (patience, spawn speed).
struct StoreCardValues {
  int maxLevel = 0;
  int hargaUpgradePerLevel = 0;
};

struct MainSceneValues {
  // Kitchen. The maximum levels are read and checked now for the upgrade panels.
  int hargaDasarMieAyam = 0;
  std::vector<Bahan> listBahan;
  std::vector<int> ingredientLevelMax;
  float waktuMakanDasar = 0.0f;
  std::vector<Peralatan> listPeralatan;
  std::vector<int> equipmentLevelMax;
  Gerobak gerobak;
  int cartLevelMax = 0;

  // Street.
  std::string backgroundSprite;
  Placement background;
  Placement cart;
  Placement buyPoint;
  platform::Vec3 queueOrigin;
  float jarakAntrian = 0.0f;
  float waktuSpawn = 0.0f;
  std::vector<platform::Vec3> spawnPoints;
  StoreCardValues patience;
  StoreCardValues spawnSpeed;
  std::vector<CustomerValues> customers;
  platform::Vec2 customerTrigger;
  Picture bungkusan;
  Picture emotMarah;
  Picture moneyPopup;
  // Over a queued customer's head; its fill shrinks as patience runs out.
  Picture patienceBar;

  // Seats before any table is bought, then the four tables with their own.
  std::vector<SeatValues> seats;
  std::vector<TableValues> tables;
  platform::Vec2 tableSize;
  // Drawn beside the chair object, which must have no child of its own.
  Picture chair;
  platform::Vec2 bowlSize;
  // The dirty bowl is drawn larger than the full one, to be seen and tapped.
  platform::Vec2 dirtyBowlSize;
  platform::Vec2 bowlTap;
  // The pulsing ring round a new player's first dirty bowl.
  Picture bowlHint;

  // Clock and visitors.
  float waktu = 0.0f;
  std::vector<platform::Vec3> visitorSpawnPoints;

  // Screen layout in reference pixels.
  struct Layout {
    // Inside a HUD plate: the icon at (iconX, iconY), as tall as the plate
    // less 2 × iconY, then the label, labelGap after it, up to labelRightMargin
    // before the plate's right edge.
    struct PlateInsets {
      float iconX = 0.0f;
      float iconY = 0.0f;
      float labelGap = 0.0f;
      float labelRightMargin = 0.0f;
    };
    PlateInsets stockInsets;
    PlateInsets clockInsets;
    // The clock's hours and minutes share the label's width either side of the colon.
    float clockColonWidth = 0.0f;
    std::vector<platform::Rect> stock;
    float stockFont = 0.0f;
    platform::Rect peringatan;
    float peringatanFont = 0.0f;
    platform::Color peringatanColor;
    platform::Rect clock;
    float clockFont = 0.0f;
    platform::Rect starterPack;
    float starterPackFont = 0.0f;
    platform::Rect tapArea;
    platform::Rect tapRipple;
    platform::Rect dayChangeFrame;
    platform::Rect dayChangeTitle;
    float dayChangeFont = 0.0f;
    platform::Rect dayChangeButton;
    platform::Rect dayNumber;
    float dayNumberFont = 0.0f;
    // The first summary line; the others follow `summaryLineHeight` below it.
    platform::Rect summaryLine;
    float summaryLineHeight = 0.0f;
    float summaryFont = 0.0f;
    platform::Rect closedSign;
    float closedSignFont = 0.0f;
    // The paid amount over a money pop-up: [dx, dy] from the pop-up's screen
    // point to the label's centre, and its size.
    platform::Rect moneyPopupText;
    float moneyPopupFont = 0.0f;
    platform::Color moneyPopupColor;
    // The empty-stock warning, in the low-stock warning's place.
    float peringatanHabisFont = 0.0f;
    platform::Color peringatanHabisColor;
    // The pulsing ring on the ingredient-shop button, relative to the button.
    platform::Rect shopButtonRing;
    // The save's notice over everything: its frame, its message and the tap hint, on the canvas.
    platform::Rect saveNoticeFrame;
    platform::Rect saveNoticeLabel;
    float saveNoticeFont = 0.0f;
    platform::Rect saveNoticeHint;
    float saveNoticeHintFont = 0.0f;
  } layout;

  // Throws platform::DataError naming the place of the first bad value.
  static MainSceneValues Read(const platform::DataNode& root);
};

}  // namespace scenes
