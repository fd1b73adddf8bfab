// The scene values of the quests and the album: the eighteen records from
// assets/scenes/quests.json, the cards, album items and panel layout from
// assets/scenes/questpanels.json, and the two HUD buttons from
// assets/scenes/hud.json ("questButtons"). Read whole and checked when the
// main scene prepares, so a bad file stops the game before the save is opened.
#pragma once

#include <string>
#include <vector>

#include "Scripts/Quest/QuestPlayer.h"
#include "platform/core/Math.h"
#include "platform/data/DataFile.h"

namespace scenes {

struct QuestValues {
  // A screen's frame on the canvas; its parts relative to the frame.
  struct Screen {
    platform::Rect frame, title, close;
  };
  struct CardLayout {
    platform::Rect name, description, claim, reward;
    // How far the goal has come.
    platform::Rect progress;
  };
  struct Item {
    std::string sprite;
    std::string name;  // UI entries: the item's name and its line of text
    std::string line;
  };
  struct ItemLayout {
    platform::Rect button, picture, name;
    // A locked item's line naming its quest.
    platform::Rect source;
  };
  struct Detail {
    platform::Rect frame, picture, name, line, close;
  };

  std::vector<Quest> records;
  // The cards in list order, each naming its record's position.
  std::vector<int> levelQuest;
  Screen questPanel;
  // Card places on one page, relative to the frame.
  std::vector<platform::Rect> slots;
  CardLayout card;
  platform::Rect previous, page, next, allDone;

  Screen album;
  // One per album button, in album order.
  std::vector<Item> items;
  std::vector<std::string> itemNames;
  // The album's grid, relative to the frame: the first cell's corner, the
  // cell's size and the number of columns.
  platform::Vec2 gridOrigin, gridCell;
  int gridColumns = 1;
  ItemLayout item;
  Detail detail;

  platform::Rect questButton, albumButton, marker;

  // The album button's rectangle of item `i`, relative to the album frame.
  platform::Rect ItemRect(int i) const;
};

// `quests` is scenes/quests.json, `panels` scenes/questpanels.json, `hud` the
// HUD's values and `questTable` text/Quest.json, whose entries every record
// must name in both languages. Throws DataError.
QuestValues ReadQuestValues(const platform::DataNode& quests, const platform::DataNode& panels,
                            const platform::DataNode& hud, const platform::DataNode& questTable);
// The same from the files in the assets folder (for Prepare).
QuestValues LoadQuestValues(const platform::DataNode& hud);

}  // namespace scenes
