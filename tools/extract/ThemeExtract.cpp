// theme_extract: prints the five mood themes of a PNG or JPEG picture, as
// the colour theme tool would extract them from a snapshot of it.
//
//   theme_extract IMAGE [--swatches OUT.png]   themes, optionally drawn as strips
//   theme_extract --make-sample OUT.png         writes the project's sample picture
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/extract/ZebBitmapData.h"
#include "tools/image/ImageFile.h"
#include "tools/extract/MoodThemes.h"
#include "tools/extract/SampleImage.h"

namespace {

// The snapshot budget of the colour theme tool.
constexpr uint64 kSnapshotPixels = 4194304;

// Returns 2, so that a script can tell a wrong command line from a file that failed, which gives
// 1.
int Usage() {
  std::fprintf(stderr,
               "usage: theme_extract IMAGE [--swatches OUT.png]\n"
               "       theme_extract --make-sample OUT.png\n");
  return 2;
}

// Every step-th pixel of every step-th row, the smallest step that fits the
// budget, as a snapshot at reduced resolution would be.
ArgbImage FitBudget(const ArgbImage& image, uint32& step) {
  // Both sizes are rounded up, so a partial last step still yields a pixel. A picture of 6000 x
  // 4000 gives 3000 x 2000 at step 2, still over the budget, and 2000 x 1334 at step 3, which
  // fits.
  step = 1;
  while (uint64{(image.width + step - 1) / step} * ((image.height + step - 1) / step) > kSnapshotPixels) ++step;
  if (step == 1) return image;
  ArgbImage small;
  small.width = (image.width + step - 1) / step;
  small.height = (image.height + step - 1) / step;
  small.pixels.resize(size_t{small.width} * small.height * 4);
  for (uint32 y = 0; y < small.height; ++y) {
    for (uint32 x = 0; x < small.width; ++x) {
      // Rounding up never reads past the edge: a width of 10 at step 3 gives 4 columns, read from
      // 0, 3, 6 and 9.
      const uint8* from = &image.pixels[(size_t{y * step} * image.width + x * step) * 4];
      std::copy(from, from + 4, &small.pixels[(size_t{y} * small.width + x) * 4]);
    }
  }
  return small;
}

// One strip of up to five swatches per theme.
std::vector<uint8> DrawSwatches(const std::vector<MoodTheme>& themes, uint32& width, uint32& height) {
  constexpr uint32 kSwatch = 96, kStrip = 64, kGap = 8;
  // Room for five swatches, which matches the five points MakeMoodThemes asks for; raising that
  // number means widening this too. Five themes give a picture of 496 x 368.
  width = 5 * kSwatch + 2 * kGap;
  height = static_cast<uint32>(themes.size()) * (kStrip + kGap) + kGap;
  // The grey fill is the gap between strips, and it also shows where a theme has fewer than five
  // distinct colours.
  std::vector<uint8> rgb(size_t{width} * height * 3, 0x30);
  for (size_t t = 0; t < themes.size(); ++t) {
    for (size_t c = 0; c < themes[t].colors.size(); ++c) {
      const uint32 color = themes[t].colors[c];
      for (uint32 y = 0; y < kStrip; ++y) {
        for (uint32 x = 0; x < kSwatch; ++x) {
          // The strip at index t starts at row 8 + 72 * t, so the second one starts at row 80; the
          // final 3 is the bytes per pixel.
          uint8* p = &rgb[((kGap + t * (kStrip + kGap) + y) * width + kGap + c * kSwatch + x) * 3];
          // The casts keep the low byte of each shift, which drops the alpha in the top byte.
          p[0] = static_cast<uint8>(color >> 16);
          p[1] = static_cast<uint8>(color >> 8);
          p[2] = static_cast<uint8>(color);
        }
      }
    }
  }
  return rgb;
}

int MakeSample(const std::string& out) {
  const ArgbImage sample = MakeSampleImage();
  std::vector<uint8> rgb;
  rgb.reserve(size_t{sample.width} * sample.height * 3);
  for (size_t i = 0; i < sample.pixels.size(); i += 4) rgb.insert(rgb.end(), &sample.pixels[i + 1], &sample.pixels[i + 4]);
  std::string error;
  if (!WriteRgbPng(out, sample.width, sample.height, rgb, error)) {
    std::fprintf(stderr, "theme_extract: %s\n", error.c_str());
    return 1;
  }
  std::printf("wrote %s (%u x %u)\n", out.c_str(), sample.width, sample.height);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  // Accepted only as the first of exactly two arguments. Anywhere else the loop below meets its
  // leading dash and shows the usage, unless it follows --swatches and is taken as a file name.
  if (args.size() == 2 && args[0] == "--make-sample") return MakeSample(args[1]);
  std::string input, swatches;
  for (size_t i = 0; i < args.size(); ++i) {
    // A --swatches without a file name after it fails this test and ends in Usage through its
    // dash, as does a second picture name because input is already set. If the option is repeated,
    // the last file name wins.
    if (args[i] == "--swatches" && i + 1 < args.size()) {
      swatches = args[++i];
    } else if (input.empty() && !args[i].empty() && args[i][0] != '-') {
      input = args[i];
    } else {
      return Usage();
    }
  }
  if (input.empty()) return Usage();

  ArgbImage image;
  std::string error;
  if (!ReadImageFile(input, image, error)) {
    std::fprintf(stderr, "theme_extract: %s\n", error.c_str());
    return 1;
  }
  uint32 step = 1;
  // Stays in scope until main returns, so the pixel pointer given to bitmap below remains valid
  // while the themes are made.
  const ArgbImage snapshot = FitBudget(image, step);
  std::printf("%s: %u x %u", input.c_str(), image.width, image.height);
  if (step > 1) std::printf(", read every %u-th pixel: %u x %u", step, snapshot.width, snapshot.height);
  std::printf("\n");

  ZebBitmapData bitmap(snapshot.pixels.data(), 4, nullptr, 0, snapshot.width, snapshot.height);
  const std::vector<MoodTheme> themes = MakeMoodThemes(bitmap);
  for (const MoodTheme& theme : themes) {
    // Nine columns fit the longest label, "Colorful:", so the colours line up across themes and
    // the points start in the same column below them.
    std::printf("%-9s", (theme.name + ":").c_str());
    if (theme.colors.empty()) std::printf(" (no colours)");
    // The mask removes alpha: 0xFF2080F0 prints as #2080F0.
    for (uint32 color : theme.colors) std::printf(" #%06X", color & 0xFFFFFF);
    std::printf("\n          at");
    // Scaling by step turns snapshot positions into positions in the picture as read: at step 3,
    // (100, 50) prints as (300, 150), the very pixel FitBudget copied.
    for (const tintoro::SamplePoint& p : theme.points) std::printf(" (%u, %u)", p.x * step, p.y * step);
    std::printf("\n");
  }
  // Comes after the printing, so a failed write still leaves the themes on the output, though the
  // exit code is 1.
  if (!swatches.empty()) {
    uint32 width = 0, height = 0;
    const std::vector<uint8> rgb = DrawSwatches(themes, width, height);
    if (!WriteRgbPng(swatches, width, height, rgb, error)) {
      std::fprintf(stderr, "theme_extract: %s\n", error.c_str());
      return 1;
    }
    std::printf("swatches: %s\n", swatches.c_str());
  }
  return 0;
}
