/*
 * Turns a snapshot into stored themes along one of two paths. ExtractThemes checks its input and
 * wraps the pixels in a bitmap, then shiftAtBegin picks BuildHarmonies for one pixel or
 * ExtractMoods for the whole picture. Both paths finish every check that can fail before they call
 * ResetThemes, which is what keeps the old themes on failure. Afterwards both set the active kind,
 * the tool mode and the picked mark in the shared state.
 */
#include "colortheme/ThemeExtractionDriver.h"

#include <cmath>

#include "colortheme/ColorThemeUsage.h"
#include "colortheme/IColorThemeAppData.h"
#include "engine/extract/ZebBitmapData.h"
#include "engine/harmony/HarmonyThemeBuilder.h"

namespace {

// Extraction order of the moods after Colorful, and where each one's theme goes.
struct MoodSlot {
  tintoro::ExtractionMood mood;
  // Colorful is kind 1 and so has slot 0, which the first extraction fills; the table covers slots
  // 1 to 4.
  uint32 slot;  // ThemeKind - 1
};
constexpr MoodSlot kReextracted[] = {
    {tintoro::kExtractionMoodDark, 2},
    {tintoro::kExtractionMoodDeep, 3},
    {tintoro::kExtractionMoodMuted, 4},
    {tintoro::kExtractionMoodBright, 1},
};
// The harmonies are stored in this order, so it is also the order of the theme list.
constexpr ThemeKind kHarmonyOrder[] = {kThemeKindAnalogous, kThemeKindMonochromatic, kThemeKindTriad,
                                       kThemeKindComplementary, kThemeKindCompound, kThemeKindShades};
constexpr uint32 kPickedColorIndex = 2;

// Gives red, green and blue in that order, each from 0 to 1; the pixel's alpha is dropped.
ColorArray ToColorArray(uint32 pixel) {
  tintoro::Color color(pixel);
  const tintoro::ColorRGB& rgb = color.GetRGB();
  ColorArray out;
  for (double c : {rgb.red(), rgb.green(), rgb.blue()}) out.push_back(c * 255.0 / 255.0);
  return out;
}

// Both range tests rely on the ThemeKind values of a family being contiguous, with the named kinds
// at its ends.
bool IsMood(ThemeKind kind) { return kind >= kThemeKindColorful && kind <= kThemeKindMuted; }
bool IsHarmony(ThemeKind kind) { return kind >= kThemeKindShades && kind <= kThemeKindCompound; }

// Widened before subtracting, so bounds far apart cannot overflow 32 bits; reversed bounds give a
// negative size, which ExtractThemes rejects.
int64 Width(const ZebImageBounds& b) { return int64{b.right} - b.left; }
int64 Height(const ZebImageBounds& b) { return int64{b.bottom} - b.top; }

}  // namespace

uint32 ThemeExtractionDriver::CollectSamplePixels(const tintoro::ThemeExtractor& extractor,
                                                  const tintoro::BitmapData& bitmap, uint32 out[kThemeSize]) {
  uint32 count = 0;
  for (const tintoro::SamplePoint& point : extractor.GetSamplePoints()) {
    // Keeps the writes inside out when there are more sample points than places.
    if (count == kThemeSize) break;
    const uint32 pixel = bitmap.GetPixel(static_cast<int32>(point.x), static_cast<int32>(point.y));
    bool seen = false;
    // Whole pixels are compared, alpha included. Samples red, blue, red leave red, blue and a
    // count of 2.
    for (uint32 i = 0; i < count; ++i) seen = seen || out[i] == pixel;
    if (!seen) out[count++] = pixel;
  }
  return count;
}

void ThemeExtractionDriver::ExtractMoodThemes(tintoro::ThemeExtractor& extractor, tintoro::BitmapData& bitmap,
                                              MoodPixels& moods) {
  tintoro::ExtractionParams params;
  params.chromaWeight = 0.5;
  params.brightnessWeight = 0.0;
  params.mood = tintoro::kExtractionMoodColorful;
  // Must come first: Reextract takes no bitmap and works on what this call left in the extractor.
  extractor.Extract(&bitmap, params, kThemeSize);
  moods.counts[0] = CollectSamplePixels(extractor, bitmap, moods.pixels[0]);
  for (const MoodSlot& m : kReextracted) {
    tintoro::ExtractionParams mood;
    mood.mood = m.mood;
    // The mood has to be set before this call, which gets nothing but the params to choose the
    // weights by.
    tintoro::ApplyMoodWeights(mood);
    extractor.Reextract(mood, kThemeSize);
    // Read before the next round, because the same extractor is used again for the next mood.
    moods.counts[m.slot] = CollectSamplePixels(extractor, bitmap, moods.pixels[m.slot]);
  }
}

void ThemeExtractionDriver::StoreMoodThemes(IColorThemeAppData& state, const MoodPixels& moods) {
  state.ResetThemes();
  for (uint32 slot = 0; slot < kMoodCount; ++slot) {
    TqVector<ColorArray> theme;
    for (uint32 i = 0; i < moods.counts[slot]; ++i) theme.push_back(ToColorArray(moods.pixels[slot][i]));
    state.SetThemeColors(static_cast<ThemeKind>(kThemeKindColorful + slot), theme);
    // An empty theme has no index to keep inside.
    const uint32 count = static_cast<uint32>(theme.size());
    // The index only moves down, so after the loop it fits the shortest non-empty theme: index 4
    // with three colours becomes 2. Without the count > 0 test, count - 1 would wrap to
    // 0xFFFFFFFF.
    if (count > 0 && count <= state.GetSelectedColorIndex()) state.SetSelectedColorIndex(count - 1);
  }
}

ErrorCode ThemeExtractionDriver::ExtractThemes(const ZebImageAccessor* image, const ZebImageAccessor* mask,
                                               bool16& themesMade, const NxRect& area) {
  // Cleared before any return, so the caller never sees an old value.
  themesMade = kFalse;
  InterfacePtr<IColorThemeAppData> state = QueryColorThemeAppData();
  if (!image) return kFailure;
  const ZebImageBounds bounds = image->GetBounds();
  const int64 w = Width(bounds);
  const int64 h = Height(bounds);
  if (w <= 0 || h <= 0 || !image->GetPixels()) return kFailure;
  // The bounds must be equal in position as well as in size.
  if (mask && (mask->GetBounds() != bounds || !mask->GetPixels())) return kFailure;
  if (!state) return kFailure;
  // Bits become bytes per pixel: 32 gives 4, an 8-bit mask gives 1.
  ZebBitmapData bitmap(image->GetPixels(), image->GetBitsPerPixel() / 8, mask ? mask->GetPixels() : nullptr,
                       mask ? mask->GetBitsPerPixel() / 8 : 0, static_cast<uint64>(w), static_cast<uint64>(h));
  if (shiftAtBegin)
    return BuildHarmonies(*state, bitmap, static_cast<uint64>(w), static_cast<uint64>(h), area, themesMade);
  return ExtractMoods(*state, bitmap, themesMade);
}

ErrorCode ThemeExtractionDriver::ExtractMoods(IColorThemeAppData& state, tintoro::BitmapData& bitmap,
                                              bool16& themesMade) {
  MoodPixels moods;
  {
    tintoro::ThemeExtractor extractor;
    ExtractMoodThemes(extractor, bitmap, moods);
  }
  // Colorful alone decides about failure; another mood may be empty and is then stored as an empty
  // theme.
  if (moods.counts[0] == 0) return kFailure;
  StoreMoodThemes(state, moods);
  if (!IsMood(state.GetActiveThemeKind())) state.SetActiveThemeKind(kThemeKindColorful);
  if (!directAdd) state.SetToolMode(kColorThemeModeApply);
  themesMade = kTrue;
  ReportUsageEvent(kUsageCategoryColorThemeTool, marqueeStarted ? kUsageEventImageMarquee : kUsageEventImageClick);
  state.SetThemePicked();
  return kSuccess;
}

ErrorCode ThemeExtractionDriver::BuildHarmonies(IColorThemeAppData& state, tintoro::BitmapData& bitmap, uint64 width,
                                                uint64 height, const NxRect& area, bool16& themesMade) {
  // The point's place inside its one-point square, scaled to the snapshot.
  const NxReal areaWidth = area.Width();
  // Written as a negation so that a NaN width fails too, not just zero or less.
  if (!(areaWidth > 0.0)) return kFailure;
  const NxReal scale = static_cast<NxReal>(width) / areaWidth;
  // floor keeps the fraction positive left of the origin: -0.25 gives 0.75. With a width of 4 and
  // an area 1 wide, that is column 3.
  const NxReal fx = std::trunc((startPoint.x - std::floor(startPoint.x)) * scale);
  const NxReal fy = std::trunc((startPoint.y - std::floor(startPoint.y)) * scale);
  // Needed when the area is narrower than one point: width 4 over 0.5 gives scale 8, and 0.75 * 8
  // = 6 is held at column 3.
  const int32 x = static_cast<int32>(std::min(fx, static_cast<NxReal>(width - 1)));
  const int32 y = static_cast<int32>(std::min(fy, static_cast<NxReal>(height - 1)));
  const uint32 pixel = bitmap.GetPixel(x, y);
  // Only the value 0 counts as no pixel; opaque black is 0xFF000000 and goes on. Returning here
  // leaves themesMade false and the old themes in place.
  if (pixel == 0) return kSuccess;

  state.ResetThemes();
  tintoro::Color picked(pixel);
  {
    HarmonyThemeBuilder builder(false);
    for (ThemeKind kind : kHarmonyOrder) {
      TqVector<ColorArray> theme;
      builder.BuildTheme(kind, picked, theme);
      state.SetThemeColors(kind, theme);
    }
  }
  state.SetSelectedColorIndex(kPickedColorIndex);
  if (!IsHarmony(state.GetActiveThemeKind())) state.SetActiveThemeKind(kThemeKindAnalogous);
  if (!directAdd) state.SetToolMode(kColorThemeModeApply);
  themesMade = kTrue;
  ReportUsageEvent(kUsageCategoryColorThemeTool, kUsageEventPrecisionClick);
  state.SetThemePicked();
  return kSuccess;
}
