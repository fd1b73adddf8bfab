/*
 * Asks fontconfig for the regular and the bold font file, using the regular one for both when no
 * bold file is found.
 */
#include "platform/sdl/FontLookup.h"

#include <fontconfig/fontconfig.h>

namespace platform::sdl {

namespace {

std::string MatchFile(FcConfig* config, const char* pattern) {
  FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
  if (!wanted) return {};
  // Both substitutions must come before FcFontMatch, which expects a pattern already completed by
  // them.
  FcConfigSubstitute(config, wanted, FcMatchPattern);
  FcDefaultSubstitute(wanted);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, wanted, &result);
  std::string file;
  FcChar8* path = nullptr;
  if (match && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path) {
    // The path belongs to the matched pattern, so it is copied before that pattern is destroyed.
    file = reinterpret_cast<const char*>(path);
  }
  if (match) FcPatternDestroy(match);
  FcPatternDestroy(wanted);
  return file;
}

}  // namespace

std::optional<FontFiles> FindFonts() {
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (!config) return std::nullopt;
  FontFiles files{MatchFile(config, "DejaVu Sans"), MatchFile(config, "DejaVu Sans:bold")};
  FcConfigDestroy(config);
  if (files.regular.empty()) return std::nullopt;
  if (files.bold.empty()) files.bold = files.regular;
  return files;
}

}  // namespace platform::sdl
