/*
 * Copies the HUD's layout from JSON into HudValues, checking each part as it is read. The first
 * bad value throws and the partly filled result is dropped, so the builder can rely on the checks
 * made here, such as a column count it may divide by and a look it knows.
 */
#include "scenes/HudValues.h"

#include <iterator>
#include <string>

#include "scenes/UiFactory.h"
#include "scenes/ValueReaders.h"

namespace scenes {

namespace {

using platform::DataNode;

// The tutorial explains the street, the stock, the buttons and the day, a page
// each, with this many rows a page: a page or row left out would leave part of
// the game unexplained, one more would run off its page.
constexpr std::size_t kRowsPerTutorialPage[] = {4, 3, 8, 3};

HudValues::Language ReadLanguage(const DataNode& node) {
  // Button first, then tick, as Language declares them; both are rectangles, so a swap would
  // compile.
  return {ReadRect(node, "button"), ReadRect(node, "tick")};
}

void ReadSetting(const DataNode& node, HudValues::Setting& setting) {
  setting.frame = ReadRect(node, "frame");
  setting.title = ReadRect(node, "title");
  setting.titleFont = Positive(node, "titleFont");
  setting.languageLabel = ReadRect(node, "languageLabel");
  setting.labelFont = Positive(node, "labelFont");
  setting.english = ReadLanguage(node.Child("english"));
  setting.indonesia = ReadLanguage(node.Child("indonesia"));
  setting.flag = ReadRect(node, "flag");
  setting.captionX = Positive(node, "captionX");
  // Read as a plain number, without the check for a positive value that the fonts and captionX
  // get.
  setting.captionRightMargin = node.Float("captionRightMargin");
  setting.captionFont = Positive(node, "captionFont");
  setting.sound = ReadRect(node, "sound");
  // These three are shares of the sound area's width, unlike sliderHeight, which is a size of its
  // own.
  setting.soundCaptionWidth = Fraction(node, "soundCaptionWidth");
  setting.sliderX = Fraction(node, "sliderX");
  setting.sliderWidth = Fraction(node, "sliderWidth");
  setting.sliderHeight = Positive(node, "sliderHeight");
  setting.close = ReadRect(node, "close");
  // Read on every platform, even where the save buttons are not built, so a mistake in this group
  // shows up everywhere.
  const DataNode& saveFiles = node.Child("saveFiles");
  setting.saveFiles = {Positive(saveFiles, "soundHeight"), ReadRect(saveFiles, "export"),
                       ReadRect(saveFiles, "import"), Positive(saveFiles, "font")};
}

void ReadTutorial(const DataNode& node, HudValues::Tutorial& tutorial) {
  tutorial.frame = ReadRect(node, "frame");
  tutorial.title = ReadRect(node, "title");
  tutorial.titleFont = Positive(node, "titleFont");
  tutorial.pageNumber = ReadRect(node, "pageNumber");
  tutorial.pageNumberFont = Positive(node, "pageNumberFont");
  tutorial.body = ReadRect(node, "body");
  tutorial.fontSize = Positive(node, "fontSize");
  tutorial.iconSize = Positive(node, "iconSize");
  tutorial.back = ReadRect(node, "back");
  tutorial.next = ReadRect(node, "next");
  tutorial.button = ReadRect(node, "button");
  // The table's length sets the page count, 4, and its entries the rows of each page. The loop
  // indexes the table by page, so it relies on Array holding the list to that length.
  std::vector<DataNode> pages = node.Array("pages", std::size(kRowsPerTutorialPage));
  for (std::size_t i = 0; i < pages.size(); ++i) {
    const DataNode& page = pages[i];
    HudValues::TutorialPage out;
    // TutorialPage divides by this number, so 0 must not get through.
    out.columns = AtLeast(page, "columns", 1);
    for (const DataNode& row : page.Array("rows", kRowsPerTutorialPage[i])) {
      std::string look = row.String("look");
      // TutorialRow draws an unknown look as a plain icon, so a misspelt "round" would go
      // unnoticed without this check.
      if (look != "plain" && look != "round" && look != "pack") {
        throw row.Error("look", "\"plain\", \"round\" or \"pack\", found \"" + look + "\"");
      }
      out.rows.push_back({look, row.String("icon"), row.String("entry")});
    }
    tutorial.pages.push_back(std::move(out));
  }
}

}  // namespace

HudValues ReadHudValues(const DataNode& hud) {
  HudValues values;
  DataNode insets = hud.Child("readoutInsets");
  // The icon's size must be positive, while the offsets and the margin may also be 0.
  values.readoutInsets = {insets.Float("iconX"), Positive(insets, "iconSize"),
                          insets.Float("labelX"), insets.Float("labelRightMargin")};
  values.uangText = ReadTextBox(hud.Child("uangText"));
  values.ratingText = ReadTextBox(hud.Child("ratingText"));
  values.terjual = ReadTextBox(hud.Child("terjual"));
  values.ratingArrow = ReadRect(hud, "ratingArrow");
  values.settingButton = ReadRect(hud, "settingButton");
  values.settingIcon = ReadRect(hud, "settingIcon");
  values.closeIcon = ReadRect(hud, "closeIcon");

  ReadTutorial(hud.Child("panelTutorial"), values.panelTutorial);
  DataNode quit = hud.Child("panelQuit");
  // The title's font comes last because Quit declares its four rectangles before it.
  values.panelQuit = {ReadRect(quit, "frame"), ReadRect(quit, "title"), ReadRect(quit, "quit"),
                      ReadRect(quit, "stay"), Positive(quit, "titleFont")};
  ReadSetting(hud.Child("panelSetting"), values.panelSetting);
  values.iklanButton = ReadAdButtonValues(hud.Child("iklanButton"));
  return values;
}

}  // namespace scenes
