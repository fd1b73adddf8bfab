#include "scenes/HudValues.h"

#include <string>

#include "scenes/UiFactory.h"
#include "scenes/ValueReaders.h"

namespace scenes {

namespace {

using platform::DataNode;

HudValues::Language ReadLanguage(const DataNode& node) {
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
  setting.captionRightMargin = node.Float("captionRightMargin");
  setting.captionFont = Positive(node, "captionFont");
  setting.sound = ReadRect(node, "sound");
  setting.soundCaptionWidth = Fraction(node, "soundCaptionWidth");
  setting.sliderX = Fraction(node, "sliderX");
  setting.sliderWidth = Fraction(node, "sliderWidth");
  setting.sliderHeight = Positive(node, "sliderHeight");
  setting.close = ReadRect(node, "close");
}

}  // namespace

HudValues ReadHudValues(const DataNode& hud) {
  HudValues values;
  DataNode insets = hud.Child("readoutInsets");
  values.readoutInsets = {insets.Float("iconX"), Positive(insets, "iconSize"),
                          insets.Float("labelX"), insets.Float("labelRightMargin")};
  values.uangText = ReadTextBox(hud.Child("uangText"));
  values.ratingText = ReadTextBox(hud.Child("ratingText"));
  values.terjual = ReadTextBox(hud.Child("terjual"));
  values.ratingArrow = ReadRect(hud, "ratingArrow");
  values.settingButton = ReadRect(hud, "settingButton");
  values.settingIcon = ReadRect(hud, "settingIcon");
  values.closeIcon = ReadRect(hud, "closeIcon");

  DataNode tutorial = hud.Child("panelTutorial");
  values.panelTutorial = {ReadRect(tutorial, "frame"),     ReadRect(tutorial, "title"),
                          ReadRect(tutorial, "body"),      ReadRect(tutorial, "button"),
                          Positive(tutorial, "titleFont"), Positive(tutorial, "fontSize")};
  DataNode quit = hud.Child("panelQuit");
  values.panelQuit = {ReadRect(quit, "frame"), ReadRect(quit, "title"), ReadRect(quit, "quit"),
                      ReadRect(quit, "stay"), Positive(quit, "titleFont")};
  ReadSetting(hud.Child("panelSetting"), values.panelSetting);
  values.iklanButton = ReadAdButtonValues(hud.Child("iklanButton"));
  return values;
}

}  // namespace scenes
