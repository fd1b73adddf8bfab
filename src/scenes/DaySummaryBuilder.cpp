/*
 * Puts a RingkasanHari component on the given panel and makes the labels it writes to: a bold day
 * number and five lines stacked below one another. The labels start empty.
 */
#include "scenes/DaySummaryBuilder.h"

#include "Scripts/GameManager/RingkasanHari.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace scenes {

RingkasanHari& BuildDaySummary(UiFactory& ui, platform::GameObject& panel,
                               const MainSceneValues::Layout& layout) {
  auto& summary = panel.AddComponent<RingkasanHari>();
  summary.hariText = &ui.Label(panel, "hariText", layout.dayNumber, "", layout.dayNumberFont);
  summary.hariText->bold = true;
  // The two arrays run in parallel: the field in lines[i] receives the label called names[i], so a
  // new line needs an entry in both and a higher loop bound.
  platform::Text** lines[] = {&summary.terjualText, &summary.uangText, &summary.hilangStokText,
                              &summary.hilangSabarText, &summary.ratingText};
  const char* names[] = {"terjualText", "uangText", "hilangStokText", "hilangSabarText",
                         "ratingText"};
  platform::Rect line = layout.summaryLine;
  for (int i = 0; i < 5; ++i) {
    *lines[i] =
        &ui.Label(panel, names[i], line, "", layout.summaryFont, platform::Text::Align::Left);
    line.y += layout.summaryLineHeight;
  }
  return summary;
}

}  // namespace scenes
