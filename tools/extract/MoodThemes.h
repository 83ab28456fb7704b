// The five mood themes of one picture, made as the colour theme tool makes
// them: one Extract for Colorful, then Reextract for Dark, Deep, Muted and
// Bright, five colours each; each theme is the distinct pixels at the
// sample points, in order.
#pragma once

#include <string>
#include <vector>

#include "engine/extract/BitmapData.h"
#include "engine/extract/ThemeExtractor.h"

struct MoodTheme {
  std::string name;
  std::vector<uint32> colors;                   // packed 0xAARRGGBB, distinct
  std::vector<tintoro::SamplePoint> points;     // every sample point, in order
};

std::vector<MoodTheme> MakeMoodThemes(tintoro::BitmapData& bitmap);
