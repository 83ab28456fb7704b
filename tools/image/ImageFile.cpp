/*
 * Tells PNG from JPEG by the file's first bytes and hands it to libpng's simplified interface or
 * to libjpeg, both set to fill the same packed layout. Each reader checks the size against a
 * shared limit before allocating pixels, and passes failures back as text. A failed read may leave
 * a size and partly decoded pixels in the image, so callers may use it only after true.
 */
#include "tools/image/ImageFile.h"

#include <png.h>
#include <stdio.h>

#include <jpeglib.h>

#include <csetjmp>
#include <cstring>
#include <memory>

namespace {

// Large enough for any placed image or picture the tools read; keeps a
// corrupt header from asking for an absurd allocation.
constexpr uint64 kMaxPixels = uint64{1} << 28;

bool ReadPng(const std::string& path, ArgbImage& image, std::string& error) {
  png_image png;
  // libpng expects this structure zeroed apart from the version before reading begins.
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, path.c_str())) {
    error = png.message;
    return false;
  }
  if (uint64{png.width} * png.height > kMaxPixels) {
    // Leaving between begin and finish would otherwise leak what libpng allocated for the read.
    png_image_free(&png);
    error = "image too large";
    return false;
  }
  png.format = PNG_FORMAT_ARGB;
  image.width = png.width;
  image.height = png.height;
  image.pixels.assign(PNG_IMAGE_SIZE(png), 0);
  // A row stride of 0 means rows without padding, which is the layout ArgbImage requires.
  if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) {
    error = png.message;
    png_image_free(&png);
    return false;
  }
  return true;
}

// The manager must stay the first member: libjpeg hands back a pointer to it, and OnJpegError
// casts that to the whole structure.
struct JpegError {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

void OnJpegError(j_common_ptr info) {
  auto* e = reinterpret_cast<JpegError*>(info->err);
  (*info->err->format_message)(info, e->message);
  // libjpeg requires that error_exit does not return, and its default handler ends the process;
  // the jump lands in ReadJpeg's setjmp branch instead.
  std::longjmp(e->jump, 1);
}

bool ReadJpeg(FILE* file, ArgbImage& image, std::string& error) {
  jpeg_decompress_struct info;
  JpegError jerr;
  info.err = jpeg_std_error(&jerr.manager);
  // Set after jpeg_std_error, which fills in the default handlers and would overwrite this one.
  jerr.manager.error_exit = OnJpegError;
  // Objects with destructors are made before setjmp, so that the jump back
  // on a decoding error leaves none of them behind.
  std::vector<uint8> row;
  if (setjmp(jerr.jump)) {
    jpeg_destroy_decompress(&info);
    error = jerr.message;
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_stdio_src(&info, file);
  jpeg_read_header(&info, TRUE);
  // Must stand between reading the header, which sets the default output format, and starting
  // decompression, which applies it.
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  if (info.output_components != 3 || uint64{info.output_width} * info.output_height > kMaxPixels) {
    jpeg_destroy_decompress(&info);
    error = "unsupported JPEG";
    return false;
  }
  image.width = info.output_width;
  image.height = info.output_height;
  // Filling with 255 makes every pixel opaque; the loop below writes just the three colour bytes.
  image.pixels.assign(size_t{image.width} * image.height * 4, 255);
  row.assign(size_t{image.width} * 3, 0);
  while (info.output_scanline < info.output_height) {
    JSAMPROW rows[1] = {row.data()};
    // Taken before the read, because jpeg_read_scanlines advances output_scanline.
    const uint32 y = info.output_scanline;
    jpeg_read_scanlines(&info, rows, 1);
    uint8* out = &image.pixels[size_t{y} * image.width * 4];
    for (uint32 x = 0; x < image.width; ++x) {
      out[4 * x + 1] = row[3 * x];
      out[4 * x + 2] = row[3 * x + 1];
      out[4 * x + 3] = row[3 * x + 2];
    }
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

}  // namespace

bool ReadImageFile(const std::string& path, ArgbImage& image, std::string& error) {
  std::unique_ptr<FILE, int (*)(FILE*)> file(fopen(path.c_str(), "rb"), fclose);
  if (!file) {
    error = "cannot open " + path;
    return false;
  }
  unsigned char magic[4] = {0, 0, 0, 0};
  const size_t got = fread(magic, 1, sizeof magic, file.get());
  if (got >= 4 && magic[0] == 0x89 && magic[1] == 'P' && magic[2] == 'N' && magic[3] == 'G') {
    // ReadPng opens the file again by its path, so this handle is no longer needed.
    file.reset();
    return ReadPng(path, image, error);
  }
  if (got >= 3 && magic[0] == 0xFF && magic[1] == 0xD8 && magic[2] == 0xFF) {
    // The check above consumed the first bytes, and libjpeg must see the stream from its start.
    rewind(file.get());
    return ReadJpeg(file.get(), image, error);
  }
  error = path + " is neither a PNG nor a JPEG file";
  return false;
}

bool WriteRgbPng(const std::string& path, uint32 width, uint32 height, const std::vector<uint8>& rgb,
                 std::string& error) {
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  png.width = width;
  png.height = height;
  png.format = PNG_FORMAT_RGB;
  if (!png_image_write_to_file(&png, path.c_str(), 0, rgb.data(), 0, nullptr)) {
    error = png.message;
    return false;
  }
  return true;
}
