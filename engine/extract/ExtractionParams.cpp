/*
 * Turns a mood number into its chroma and brightness weights by a table lookup.
 */
#include "engine/extract/ExtractionParams.h"

namespace tintoro {

void ApplyMoodWeights(ExtractionParams& params) {
  struct Weights {
    double chroma;
    double brightness;
  };
  // Indexed by mood, so the rows must keep the order of ExtractionMood's values.
  static constexpr Weights kMoodWeights[] = {
      {0.5, 0.0},    // Colorful
      {0.88, 0.75},  // Bright
      {-0.8, -0.8},  // Dark
      {-0.8, 0.6},   // Muted
      {0.6, -0.7},   // Deep
  };
  const Weights& w = params.mood < 5 ? kMoodWeights[params.mood] : kMoodWeights[0];
  params.chromaWeight = w.chroma;
  params.brightnessWeight = w.brightness;
}

}  // namespace tintoro
