/*
 * Converts the parsed loading.json tree into a LoadingValues, field by field, through the shared
 * readers. Each language button goes through ReadLanguage, so both need the same three rectangles.
 */
#include "scenes/LoadingValues.h"

#include "scenes/UiFactory.h"
#include "scenes/ValueReaders.h"

namespace scenes {

namespace {

using platform::DataNode;

LoadingValues::Language ReadLanguage(const DataNode& node) {
  // The values fill the struct by position: button, flag, tick. All three are Rects, so a swap
  // would still compile.
  return {ReadRect(node, "button"), ReadRect(node, "flag"), ReadRect(node, "tick")};
}

}  // namespace

LoadingValues ReadLoadingValues(const DataNode& loading) {
  LoadingValues values;
  values.backgroundSprite = loading.String("background/sprite");
  values.backgroundTint = ReadColor(loading, "background/tint");
  values.backgroundSize = {Positive(loading, "background/w"), Positive(loading, "background/h")};
  values.logo = ReadRect(loading, "logo");
  values.title = ReadTextBox(loading.Child("title"));
  values.titlePlate = ReadRect(loading, "titlePlate");
  values.bar = ReadRect(loading, "bar");
  values.barLabel = ReadTextBox(loading.Child("barLabel"));
  DataNode panel = loading.Child("panelBahasa");
  LoadingValues::Panel& out = values.panelBahasa;
  out.frame = ReadRect(panel, "frame");
  out.title = ReadTextBox(panel.Child("title"));
  out.english = ReadLanguage(panel.Child("english"));
  out.indonesia = ReadLanguage(panel.Child("indonesia"));
  out.captionX = Positive(panel, "captionX");
  // Unlike captionX and fontSize, this margin does not go through Positive, so no bound is put on
  // it here.
  out.captionRightMargin = panel.Float("captionRightMargin");
  out.fontSize = Positive(panel, "fontSize");
  return values;
}

}  // namespace scenes
