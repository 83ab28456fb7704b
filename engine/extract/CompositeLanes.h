// ZebBitmapData::Composite's single-precision steps for eight pixels at a
// time, shared by the vector passes: the shares of eight alpha values, then
// each channel composited over white under them.
#pragma once

#include <immintrin.h>

namespace tintoro {

// a = alpha / 255 and white = (1 - a) * 255 of eight alpha values (0..255,
// 32-bit lanes); alpha 255 leaves a channel as it is.
struct AlphaLanes {
  __m256 a, white;
};

__attribute__((target("avx2"), always_inline)) inline AlphaLanes AlphaOf(__m256i alpha) {
  const __m256 full = _mm256_set1_ps(255.0f);
  const __m256 a = _mm256_div_ps(_mm256_cvtepi32_ps(alpha), full);
  return {a, _mm256_mul_ps(_mm256_sub_ps(_mm256_set1_ps(1.0f), a), full)};
}

// trunc(c * a + white) of eight channel values c (0..255, 32-bit lanes).
// Not capped: no product is below 0, and the unsigned saturation of the
// packs that follow caps a channel at 255.
__attribute__((target("avx2"), always_inline)) inline __m256i Composite8(__m256i c, const AlphaLanes& alpha) {
  return _mm256_cvttps_epi32(_mm256_add_ps(_mm256_mul_ps(_mm256_cvtepi32_ps(c), alpha.a), alpha.white));
}

}  // namespace tintoro
