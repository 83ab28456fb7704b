// tintoro::ExtractionParams: the knobs of one theme extraction, and the
// moods that set its chroma and brightness preferences.
#pragma once

#include "host/sdk/NxTypes.h"

namespace tintoro {

enum ExtractionMood : uint32 {
  kExtractionMoodColorful = 0,
  kExtractionMoodBright = 1,
  kExtractionMoodDark = 2,
  kExtractionMoodMuted = 3,
  kExtractionMoodDeep = 4,
};

struct ExtractionParams {
  double distanceChromaFactor = 0.23;    // weight of the squared chroma difference
  double distanceLightnessFactor = 0.04; // weight of the squared lightness difference
  double repulsionWeight = 2.5;          // reward for distance beyond minDistance
  double minDistance = 4.0;              // below this a candidate is pushed away
  double chromaWeight = 0.5;             // preference for chroma, -1..1
  double brightnessWeight = 0.0;         // preference for brightness, -1..1
  uint32 mood = kExtractionMoodColorful; // the mood ApplyMoodWeights reads
};

// Sets chromaWeight and brightnessWeight from mood; an unknown mood counts
// as Colorful.
void ApplyMoodWeights(ExtractionParams& params);

}  // namespace tintoro
