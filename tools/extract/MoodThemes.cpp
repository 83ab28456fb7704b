/*
 * Runs one extractor over the bitmap for each entry of the mood table, then turns the sample
 * points into colours by reading the pixels there. The bitmap is handed over on the first pass
 * only, so the same extractor has to serve the whole loop and the first table entry gets the full
 * extraction.
 */
#include "tools/extract/MoodThemes.h"

#include <algorithm>

namespace {

struct Mood {
  uint32 mood;
  const char* name;
};

// The driver's order.
constexpr Mood kMoods[] = {{tintoro::kExtractionMoodColorful, "Colorful"},
                           {tintoro::kExtractionMoodDark, "Dark"},
                           {tintoro::kExtractionMoodDeep, "Deep"},
                           {tintoro::kExtractionMoodMuted, "Muted"},
                           {tintoro::kExtractionMoodBright, "Bright"}};

}  // namespace

std::vector<MoodTheme> MakeMoodThemes(tintoro::BitmapData& bitmap) {
  std::vector<MoodTheme> themes;
  tintoro::ThemeExtractor extractor;
  for (const Mood& m : kMoods) {
    tintoro::ExtractionParams params;
    params.mood = m.mood;
    tintoro::ApplyMoodWeights(params);
    if (themes.empty()) {
      extractor.Extract(&bitmap, params, 5);
    } else {
      extractor.Reextract(params, 5);
    }
    MoodTheme theme{m.name, {}, extractor.GetSamplePoints()};
    for (const tintoro::SamplePoint& p : theme.points) {
      const uint32 pixel = bitmap.GetPixel(static_cast<int32>(p.x), static_cast<int32>(p.y));
      // Points that hit equal pixels add one colour, so colors can be shorter than points and
      // colors[i] need not belong to points[i].
      if (std::find(theme.colors.begin(), theme.colors.end(), pixel) == theme.colors.end()) {
        theme.colors.push_back(pixel);
      }
    }
    themes.push_back(theme);
  }
  return themes;
}
