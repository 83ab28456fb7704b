/*
 * Renders one spread and writes the result as a PNG. The page rectangles are merged into one area,
 * a snapshot draws it through the spread's transform to the pasteboard, and the pixels are
 * repacked for the PNG writer. Each failing step returns false, and the file is not touched before
 * the last call.
 */
#include "host/app/view/SpreadPicture.h"

#include <algorithm>

#include "host/app/page/PageModel.h"
#include "host/sdk/SnapshotUtilsEx.h"
#include "tools/image/ImageFile.h"

bool WriteSpreadPng(IDataBase* db, UID spread, NxReal resolution, const std::string& path, std::string& error) {
  const PageObject* object = PageModel::Find(db, spread);
  if (!object || object->kind != PageObjectKind::kSpread || object->pages.empty()) {
    error = "no spread with pages to render";
    return false;
  }
  // Seeded with a real page, since an empty rectangle would pull the origin into the area. Pages
  // {0, 0, 40, 30} and {40, 0, 80, 30} give {0, 0, 80, 30}.
  NxRect area = object->pages.front();
  for (const NxRect& page : object->pages) {
    area = {std::min(area.left, page.left), std::min(area.top, page.top), std::max(area.right, page.right),
            std::max(area.bottom, page.bottom)};
  }
  SnapshotUtilsEx snapshot(area, PageModel::InnerToPasteboard(db, spread), UIDRef(db, spread), 1, 1, resolution,
                           resolution, 0, SnapshotUtilsEx::kSSRGB, 1, 1);
  const SnapshotUtilsEx::DrawOptions options{
      {kDrawImagesOption, 1.0}, {kDrawFillsOption, 1.0}, {kDrawStrokesOption, 1.0}};
  if (snapshot.Draw(4096, kTrue, kTrue, 0.0, 0, SnapshotUtils::kTransparencyNone, nullptr, options, 1) != kSuccess) {
    error = "the spread could not be rendered at " + std::to_string(resolution) + " dpi";
    return false;
  }
  const auto image = snapshot.CreateZebImageAccessor();
  const ZebImageBounds b = image->GetBounds();
  const std::size_t count = static_cast<std::size_t>(b.right - b.left) * static_cast<std::size_t>(b.bottom - b.top);
  // Flattened onto paper, every pixel is opaque: the alpha byte is dropped.
  std::vector<uint8> rgb(count * 3);
  const uint8* argb = image->GetPixels();
  // Each source pixel is four bytes with alpha first, hence the + 1: pixel 2 is read from bytes 9
  // to 11 and stored at 6 to 8. The rows are read as one run without padding.
  for (std::size_t i = 0; i < count; ++i) std::copy_n(argb + i * 4 + 1, 3, &rgb[i * 3]);
  return WriteRgbPng(path, static_cast<uint32>(b.right - b.left), static_cast<uint32>(b.bottom - b.top), rgb, error);
}
