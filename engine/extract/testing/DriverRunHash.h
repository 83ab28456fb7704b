// DriverRunHash: one 64-bit hash of what the extraction driver's sequence
// (Extract for Colorful, then Reextract for Dark, Deep, Muted and Bright,
// five colours each) gives on a bitmap: every result's HSB bits and sample
// point, call by call. Tests compare it with hashes of earlier builds.
//
// Test code only; drives the extractor it is given (not owned).
#pragma once

#include <cstring>

#include "engine/extract/ThemeExtractor.h"

namespace tintoro {

class DriverRunHash {
 public:
  static uint64 Of(ThemeExtractor& extractor, BitmapData& bitmap) {
    static const uint32 kMoods[] = {kExtractionMoodColorful, kExtractionMoodDark, kExtractionMoodDeep,
                                    kExtractionMoodMuted, kExtractionMoodBright};
    DriverRunHash hash;
    for (int m = 0; m < 5; ++m) {
      ExtractionParams params;
      params.mood = kMoods[m];
      ApplyMoodWeights(params);
      if (m == 0) {
        extractor.Extract(&bitmap, params, 5);
      } else {
        extractor.Reextract(params, 5);
      }
      hash.Add(extractor.GetResults().size());
      for (std::size_t i = 0; i < extractor.GetResults().size(); ++i) {
        Color color = extractor.GetResults()[i];
        for (double c : color.GetHSB().GetComponents()) {
          uint64 bits;
          std::memcpy(&bits, &c, sizeof bits);
          hash.Add(bits);
        }
        hash.Add(extractor.GetSamplePoints()[i].x);
        hash.Add(extractor.GetSamplePoints()[i].y);
      }
    }
    return hash.value_;
  }

 private:
  // FNV-1a over the eight bytes of each value.
  void Add(uint64 v) {
    for (int k = 0; k < 8; ++k) {
      value_ = (value_ ^ ((v >> (8 * k)) & 0xFF)) * 0x100000001B3ull;
    }
  }

  uint64 value_ = 0xCBF29CE484222325ull;
};

}  // namespace tintoro
