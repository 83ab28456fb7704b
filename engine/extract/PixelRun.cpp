#include "engine/extract/PixelRun.h"

#include <immintrin.h>

#include <algorithm>
#include <cstring>

#include "engine/extract/CompositeLanes.h"

namespace tintoro {
namespace {

bool& VectorCodeFlag() {
  static bool enabled = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt");
  return enabled;
}

// The same single-precision steps as ZebBitmapData::Composite, for every
// pixel of the run (alpha 255 leaves a channel as it is). For every alpha
// byte, alpha / 255.0f is the single-precision rounding of alpha / 255.0 (a
// test checks all 256). The bounds cover the usable pixels only.
void CompositePortable(PixelRun& run) {
  uint8 low[3] = {255, 255, 255};
  uint8 high[3] = {0, 0, 0};
  uint8* const channel[3] = {run.red, run.green, run.blue};
  for (uint32 i = 0; i < run.count; ++i) {
    const float a = static_cast<float>(run.alpha[i]) / 255.0f;
    const float white = (1.0f - a) * 255.0f;
    for (int c = 0; c < 3; ++c) {
      const int32 v = static_cast<int32>(static_cast<float>(channel[c][i]) * a + white);
      channel[c][i] = static_cast<uint8>(v > 255 ? 255 : v);
      if (run.unusable[i] == 0) {
        low[c] = std::min(low[c], channel[c][i]);
        high[c] = std::max(high[c], channel[c][i]);
      }
    }
  }
  for (int c = 0; c < 3; ++c) {
    run.low[c] = low[c];
    run.high[c] = high[c];
  }
}

// The least (or greatest) of 32 bytes, folding halves together.
template <class Fold>
__attribute__((target("avx2"))) uint8 FoldBytes(__m256i v, Fold fold) {
  __m128i x = fold(_mm256_castsi256_si128(v), _mm256_extracti128_si256(v, 1));
  x = fold(x, _mm_srli_si128(x, 8));
  x = fold(x, _mm_srli_si128(x, 4));
  x = fold(x, _mm_srli_si128(x, 2));
  x = fold(x, _mm_srli_si128(x, 1));
  return static_cast<uint8>(_mm_cvtsi128_si32(x));
}

// The run's bounds from per-lane ones.
__attribute__((target("avx2"))) void SetBounds(const __m256i* low, const __m256i* high, PixelRun& run) {
  for (int c = 0; c < 3; ++c) {
    run.low[c] = FoldBytes(low[c], [](__m128i x, __m128i y) { return _mm_min_epu8(x, y); });
    run.high[c] = FoldBytes(high[c], [](__m128i x, __m128i y) { return _mm_max_epu8(x, y); });
  }
}

// The 128 bytes of the four-byte pixels i .. i + 31 of a run of count,
// from a zeroed copy in tail where the run ends before them.
inline const uint8* BlockPixels(const uint8* pixels, uint32 i, uint32 count, uint8 (&tail)[128]) {
  const uint8* const src = pixels + 4 * i;
  if (i + 32 <= count) return src;
  std::memset(tail, 0, sizeof tail);
  std::memcpy(tail, src, 4 * (count - i));
  return tail;
}

__attribute__((target("avx2"))) inline __m256i Widen8(const uint8* p) {
  return _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)));
}

// 32 bytes in pixel order from four vectors of eight 32-bit values (0..255).
__attribute__((target("avx2"), always_inline)) inline __m256i PackBytes(const __m256i* v) {
  const __m256i order = _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7);
  return _mm256_permutevar8x32_epi32(
      _mm256_packus_epi16(_mm256_packus_epi32(v[0], v[1]), _mm256_packus_epi32(v[2], v[3])), order);
}

// The same, 32 pixels at a time (the padding too: it is reset afterwards).
__attribute__((target("avx2"))) void CompositeAvx2(PixelRun& run) {
  uint8* const channel[3] = {run.red, run.green, run.blue};
  __m256i low[3], high[3];
  for (int c = 0; c < 3; ++c) {
    low[c] = _mm256_set1_epi8(-1);
    high[c] = _mm256_setzero_si256();
  }
  for (uint32 i = 0; i < run.padded; i += 32) {
    AlphaLanes alpha[4];
    for (int k = 0; k < 4; ++k) alpha[k] = AlphaOf(Widen8(run.alpha + i + 8 * k));
    const __m256i unusable = _mm256_load_si256(reinterpret_cast<const __m256i*>(run.unusable + i));
    for (int c = 0; c < 3; ++c) {
      __m256i v[4];
      for (int k = 0; k < 4; ++k) v[k] = Composite8(Widen8(channel[c] + i + 8 * k), alpha[k]);
      const __m256i bytes = PackBytes(v);
      _mm256_store_si256(reinterpret_cast<__m256i*>(channel[c] + i), bytes);
      low[c] = _mm256_min_epu8(low[c], _mm256_or_si256(bytes, unusable));
      high[c] = _mm256_max_epu8(high[c], _mm256_andnot_si256(unusable, bytes));
    }
  }
  SetBounds(low, high, run);
}

// Marks masked pixels unusable; returns whether any pixel stays usable.
bool ApplyMask(const uint8* __restrict mask, uint32 stride, PixelRun& __restrict run) {
  uint8 usable = 0;
  for (uint32 i = 0; i < run.count; ++i) {
    run.unusable[i] |= mask[i * stride] == 0 ? 0xFF : 0;
    usable |= static_cast<uint8>(~run.unusable[i]);
  }
  return usable != 0;
}

// What the vector splits gather while they store a run's columns: bounds
// of the channels, and whether any alpha is above 0 or between 0 and 255.
struct Columns {
  __m256i low[3], high[3], anyAlpha, anyPartial;
};

__attribute__((target("avx2"), always_inline)) inline void StartColumns(Columns& columns) {
  for (int c = 0; c < 3; ++c) {
    columns.low[c] = _mm256_set1_epi8(-1);
    columns.high[c] = _mm256_setzero_si256();
  }
  columns.anyAlpha = columns.anyPartial = _mm256_setzero_si256();
}

// Stores the columns of pixels i .. i + 31 (alpha a, red, green and blue
// channel) with their unusable marks.
__attribute__((target("avx2"), always_inline)) inline void StoreColumns(uint32 i, __m256i a, const __m256i* channel,
                                                                       PixelRun& run, Columns& columns) {
  const __m256i opaque = _mm256_set1_epi8(-1);
  const __m256i transparent = _mm256_cmpeq_epi8(a, _mm256_setzero_si256());
  _mm256_store_si256(reinterpret_cast<__m256i*>(run.alpha + i), a);
  _mm256_store_si256(reinterpret_cast<__m256i*>(run.unusable + i), transparent);
  uint8* const column[3] = {run.red, run.green, run.blue};
  for (int c = 0; c < 3; ++c) {
    _mm256_store_si256(reinterpret_cast<__m256i*>(column[c] + i), channel[c]);
    columns.low[c] = _mm256_min_epu8(columns.low[c], channel[c]);
    columns.high[c] = _mm256_max_epu8(columns.high[c], channel[c]);
  }
  columns.anyAlpha = _mm256_or_si256(columns.anyAlpha, a);
  columns.anyPartial = _mm256_or_si256(
      columns.anyPartial, _mm256_andnot_si256(_mm256_or_si256(transparent, _mm256_cmpeq_epi8(a, opaque)), opaque));
}

__attribute__((target("avx2"))) void FinishColumns(const Columns& columns, PixelRun& run, bool& translucent) {
  run.usable = !_mm256_testz_si256(columns.anyAlpha, columns.anyAlpha);
  translucent = !_mm256_testz_si256(columns.anyPartial, columns.anyPartial);
  SetBounds(columns.low, columns.high, run);
}

// Four-byte pixels (alpha, red, green, blue) into columns, one pixel at a time.
void SplitPortable(const uint8* pixels, PixelRun& run, bool& translucent) {
  uint8 usable = 0;
  uint8 partial = 0;
  for (int c = 0; c < 3; ++c) {
    run.low[c] = 255;
    run.high[c] = 0;
  }
  for (uint32 i = 0; i < run.count; ++i) {
    const uint8* p = pixels + 4 * i;
    run.alpha[i] = p[0];
    run.red[i] = p[1];
    run.green[i] = p[2];
    run.blue[i] = p[3];
    run.unusable[i] = p[0] == 0 ? 0xFF : 0;
    usable |= p[0];
    partial |= static_cast<uint8>(p[0] - 1) < 254 ? 1 : 0;
    for (int c = 0; c < 3; ++c) {
      run.low[c] = std::min(run.low[c], p[c + 1]);
      run.high[c] = std::max(run.high[c], p[c + 1]);
    }
  }
  run.usable = usable != 0;
  translucent = partial != 0;
}

// The same, 32 pixels at a time: each 128-bit half of four loads is sorted
// into alpha, red, green and blue words, then the words are transposed into
// 32-byte columns. Pixels past the run (up to the padding) are read from a
// zeroed copy.
__attribute__((target("avx2"))) void SplitAvx2(const uint8* pixels, PixelRun& run, bool& translucent) {
  const __m256i byChannel = _mm256_setr_epi8(0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15, 0, 4, 8, 12, 1,
                                             5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15);
  const __m256i halves = _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7);
  alignas(32) uint8 tail[128];
  Columns columns;
  StartColumns(columns);
  for (uint32 i = 0; i < run.padded; i += 32) {
    const uint8* const src = BlockPixels(pixels, i, run.count, tail);
    __m256i v[4];
    for (int k = 0; k < 4; ++k) {
      const __m256i raw = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + 32 * k));
      v[k] = _mm256_permutevar8x32_epi32(_mm256_shuffle_epi8(raw, byChannel), halves);  // A R G B quads
    }
    const __m256i t0 = _mm256_unpacklo_epi64(v[0], v[1]);
    const __m256i t1 = _mm256_unpackhi_epi64(v[0], v[1]);
    const __m256i t2 = _mm256_unpacklo_epi64(v[2], v[3]);
    const __m256i t3 = _mm256_unpackhi_epi64(v[2], v[3]);
    const __m256i channel[3] = {_mm256_permute2x128_si256(t1, t3, 0x20), _mm256_permute2x128_si256(t0, t2, 0x31),
                                _mm256_permute2x128_si256(t1, t3, 0x31)};
    StoreColumns(i, _mm256_permute2x128_si256(t0, t2, 0x20), channel, run, columns);
  }
  FinishColumns(columns, run, translucent);
}

// SplitAvx2 and CompositeAvx2 in one pass, for runs that are likely
// translucent: every pixel word is composited straight into the columns
// (alpha 255 leaves a channel as it is). The bounds cover the unusable
// pixels too.
__attribute__((target("avx2"))) void SplitCompositeAvx2(const uint8* pixels, PixelRun& run, bool& translucent) {
  const __m256i byte = _mm256_set1_epi32(0xFF);
  alignas(32) uint8 tail[128];
  Columns columns;
  StartColumns(columns);
  for (uint32 i = 0; i < run.padded; i += 32) {
    const uint8* const src = BlockPixels(pixels, i, run.count, tail);
    __m256i alpha[4], channel[3][4];
    for (int k = 0; k < 4; ++k) {
      const __m256i raw = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + 32 * k));
      alpha[k] = _mm256_and_si256(raw, byte);
      const AlphaLanes shares = AlphaOf(alpha[k]);
      for (int c = 0; c < 3; ++c) {
        channel[c][k] = Composite8(_mm256_and_si256(_mm256_srli_epi32(raw, 8 * (c + 1)), byte), shares);
      }
    }
    const __m256i bytes[3] = {PackBytes(channel[0]), PackBytes(channel[1]), PackBytes(channel[2])};
    StoreColumns(i, PackBytes(alpha), bytes, run, columns);
  }
  FinishColumns(columns, run, translucent);
}

// Whether 128 bytes at a equal those at b.
__attribute__((target("avx2"))) bool Same128(const uint8* a, const uint8* b) {
  __m256i same = _mm256_set1_epi8(-1);
  for (int k = 0; k < 4; ++k) {
    const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(a + 32 * k));
    const __m256i y = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b + 32 * k));
    same = _mm256_and_si256(same, _mm256_cmpeq_epi8(x, y));
  }
  return _mm256_movemask_epi8(same) == -1;
}

}  // namespace

bool ExtractorVectorCode() { return VectorCodeFlag(); }

void SetExtractorVectorCode(bool enabled) { VectorCodeFlag() = enabled && __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt"); }

PixelRunReader::PixelRunReader(const BitmapData& bitmap)
    : bitmap_(bitmap), zeb_(dynamic_cast<const ZebBitmapData*>(&bitmap)) {
  if (zeb_ != nullptr && (zeb_->GetBytesPerPixel() != 4 || zeb_->GetPixels() == nullptr)) zeb_ = nullptr;
}

void PixelRunReader::Read(uint32 x, uint32 y, uint32 count, PixelRun& run) const {
  run.count = count;
  run.padded = (count + PixelRun::kLanes - 1) / PixelRun::kLanes * PixelRun::kLanes;
  if (zeb_ != nullptr) {
    ReadSnapshot(uint64{y} * zeb_->GetWidth() + x, run);
  } else {
    ReadPacked(x, y, run);
  }
  for (uint32 i = count; i < run.padded; ++i) {
    run.red[i] = run.green[i] = run.blue[i] = run.alpha[i] = 0;
    run.unusable[i] = 0xFF;
  }
}

uint32 PixelRunReader::BlocksSameAsAbove(uint32 x, uint32 y, uint32 count) const {
  if (y == 0 || zeb_ == nullptr) return 0;
  const uint64 width = zeb_->GetWidth();
  const uint64 index = uint64{y} * width + x;
  const uint8* const pixels = zeb_->GetPixels() + index * 4;
  const uint8* const mask = zeb_->GetMask();
  const uint32 stride = zeb_->GetMaskBytesPerPixel();
  const bool vector = ExtractorVectorCode();
  uint32 same = 0;
  for (uint32 i = 0; i < count; i += 32) {
    const uint32 n = std::min(32u, count - i);
    const uint8* const here = pixels + 4 * i;
    const uint8* const above = here - 4 * width;
    const bool pixelsSame = vector && n == 32 ? Same128(here, above) : std::memcmp(here, above, 4 * n) == 0;
    if (!pixelsSame) continue;
    if (mask != nullptr) {
      const uint8* const m = mask + (index + i) * stride;
      const uint8* const mAbove = m - width * stride;
      uint32 j = 0;
      while (j < n && m[j * stride] == mAbove[j * stride]) ++j;
      if (j < n) continue;
    }
    same |= uint32{1} << (i / 32);
  }
  return same;
}

RowRepeats::RowRepeats(const PixelRunReader& reader, uint32 width)
    : reader_(reader), misses_(width / PixelRun::kSize + 1, 0) {}

uint32 RowRepeats::AllBlocks(uint32 count) {
  const uint32 blocks = (count + 31) / 32;
  return blocks == 32 ? ~0u : (uint32{1} << blocks) - 1;
}

bool RowRepeats::LooksAt(uint32 x, uint32 y) const { return misses_[x / PixelRun::kSize] < 2 || y % 16 == 0; }

uint32 RowRepeats::SameAsAbove(uint32 x, uint32 y, uint32 count) {
  if (!LooksAt(x, y)) return 0;
  uint8& misses = misses_[x / PixelRun::kSize];
  const uint32 same = reader_.BlocksSameAsAbove(x, y, count);
  misses = same == 0 ? static_cast<uint8>(std::min(misses + 1, 2)) : 0;
  return same;
}

void PixelRunReader::ReadSnapshot(uint64 index, PixelRun& run) const {
  const uint8* const pixels = zeb_->GetPixels() + index * 4;
  bool translucent = false;
  bool composited = false;
  if (ExtractorVectorCode() && lastTranslucent_) {
    SplitCompositeAvx2(pixels, run, translucent);
    composited = true;
  } else if (ExtractorVectorCode()) {
    SplitAvx2(pixels, run, translucent);
  } else {
    SplitPortable(pixels, run, translucent);
  }
  lastTranslucent_ = translucent;
  if (const uint8* mask = zeb_->GetMask()) {
    const uint32 stride = zeb_->GetMaskBytesPerPixel();
    run.usable = ApplyMask(mask + index * stride, stride, run);
  }
  if (translucent && run.usable && !composited) {
    if (ExtractorVectorCode()) {
      CompositeAvx2(run);
    } else {
      CompositePortable(run);
    }
  }
}

void PixelRunReader::ReadPacked(uint32 x, uint32 y, PixelRun& run) const {
  run.usable = false;
  for (int c = 0; c < 3; ++c) {
    run.low[c] = 0;
    run.high[c] = 255;
  }
  for (uint32 i = 0; i < run.count; ++i) {
    const uint32 p = bitmap_.GetPixel(static_cast<int32>(x + i), static_cast<int32>(y));
    run.alpha[i] = static_cast<uint8>(p >> 24);
    run.red[i] = static_cast<uint8>(p >> 16);
    run.green[i] = static_cast<uint8>(p >> 8);
    run.blue[i] = static_cast<uint8>(p);
    run.unusable[i] = (p >> 24) == 0 ? 0xFF : 0;
    run.usable |= (p >> 24) != 0;
  }
}

}  // namespace tintoro
