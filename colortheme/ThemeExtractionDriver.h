// ThemeExtractionDriver: turns the pixels of one snapshot into themes in the
// session's colour theme state. For a click on an image or a marquee it
// extracts the five mood themes; for a precision (Shift) click it builds
// the six harmony themes of the one pixel under the pointer. Then it picks
// a suitable kind, switches the tool to apply mode unless the direct-add
// key was held, reports the usage event and marks a theme as picked.
// The colour theme tracker is one: it sets the four gesture fields and
// calls ExtractThemes after drawing its snapshot. Main thread only.
#pragma once

#include "engine/extract/BitmapData.h"
#include "engine/extract/ThemeExtractor.h"
#include "host/sdk/NxPoint.h"
#include "host/sdk/NxRect.h"
#include "host/sdk/ZebImageAccessor.h"

class IColorThemeAppData;

class ThemeExtractionDriver {
 public:
  // Themes per mood, at most five colours each, as packed 0xAARRGGBB pixels.
  static constexpr uint32 kMoodCount = 5;
  static constexpr uint32 kThemeSize = 5;
  struct MoodPixels {
    uint32 pixels[kMoodCount][kThemeSize] = {};
    uint32 counts[kMoodCount] = {};
  };

  // 0 on success (also when a precision click finds no pixel: then no
  // themes), 1 on failure: no image, a mask of other bounds, an empty
  // image, no state, or nothing found for the moods. A failure leaves the
  // state as it was. The mask, when given, hides pixels where it is 0.
  ErrorCode ExtractThemes(const ZebImageAccessor* image, const ZebImageAccessor* mask, bool16& themesMade,
                          const NxRect& area);

  // The five moods on one extractor, in the order Colorful, Bright, Dark,
  // Deep, Muted of pixels (extracted Colorful, Dark, Deep, Muted, Bright).
  static void ExtractMoodThemes(tintoro::ThemeExtractor& extractor, tintoro::BitmapData& bitmap, MoodPixels& moods);
  // The pixels at the extractor's sample points, each value once, in order;
  // answers how many (at most five).
  static uint32 CollectSamplePixels(const tintoro::ThemeExtractor& extractor, const tintoro::BitmapData& bitmap,
                                    uint32 out[kThemeSize]);
  // Replaces the state's themes by the moods' (kinds 1 to 5), keeping the
  // selected index inside each non-empty theme.
  static void StoreMoodThemes(IColorThemeAppData& state, const MoodPixels& moods);

  // The gesture, as the tracker latched it.
  bool16 shiftAtBegin = kFalse;
  bool16 directAdd = kFalse;
  bool16 marqueeStarted = kFalse;
  NxPoint startPoint;

 private:
  ErrorCode ExtractMoods(IColorThemeAppData& state, tintoro::BitmapData& bitmap, bool16& themesMade);
  ErrorCode BuildHarmonies(IColorThemeAppData& state, tintoro::BitmapData& bitmap, uint64 width, uint64 height,
                           const NxRect& area, bool16& themesMade);
};
