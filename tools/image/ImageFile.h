// Reading PNG and JPEG files into snapshot-layout pixels (alpha, red, green,
// blue per pixel, rows packed), and writing RGB pictures as PNG. Decoding is
// done by libpng and libjpeg. Errors come back as a message, never a crash.
#pragma once

#include <string>
#include <vector>

#include "host/sdk/NxTypes.h"

struct ArgbImage {
  uint32 width = 0;
  uint32 height = 0;
  std::vector<uint8> pixels;  // 4 bytes a pixel: alpha, red, green, blue
};

// Reads a PNG or JPEG file, told apart by its first bytes. Returns false and
// sets error when the file cannot be read or decoded.
bool ReadImageFile(const std::string& path, ArgbImage& image, std::string& error);

// Writes 3 bytes a pixel (red, green, blue) as a PNG file.
bool WriteRgbPng(const std::string& path, uint32 width, uint32 height, const std::vector<uint8>& rgb,
                 std::string& error);
