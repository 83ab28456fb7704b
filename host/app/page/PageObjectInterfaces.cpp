/*
 * Answers the page interfaces' queries that need a range check, a condition or a walk through the
 * model. Indices out of range give kInvalidUID, kZeroRect or nullptr instead of an error.
 */
#include "host/app/page/PageObjectInterfaces.h"

#include "host/app/page/PageModel.h"

UID ItemHierarchy::GetChildUID(int32 index) const {
  const auto& children = Object().children;
  return index >= 0 && index < static_cast<int32>(children.size()) ? children[static_cast<std::size_t>(index)]
                                                                   : kInvalidUID;
}

NxRect HitItem::GetPasteboardBounds() const { return PageModel::PasteboardBounds(DataBase(), OwnUID()); }

bool16 GraphicItem::GetFill(uint32& argb) const {
  const GraphicAttributes& a = Object().attributes;
  if (!a.hasFill) return kFalse;
  argb = a.fillArgb;
  return kTrue;
}

// A stroke that is switched on but has zero weight counts as none. argb and weight are written
// only when the answer is kTrue.
bool16 GraphicItem::GetStroke(uint32& argb, NxReal& weight) const {
  const GraphicAttributes& a = Object().attributes;
  if (!a.hasStroke || !(a.strokeWeight > 0.0)) return kFalse;
  argb = a.strokeArgb;
  weight = a.strokeWeight;
  return kTrue;
}

NxRect Spread::GetPageBounds(int32 index) const {
  const auto& pages = Object().pages;
  return index >= 0 && index < static_cast<int32>(pages.size()) ? pages[static_cast<std::size_t>(index)] : kZeroRect;
}

uint32 ImageData::GetWidth() const { return Object().image ? Object().image->width : 0; }

uint32 ImageData::GetHeight() const { return Object().image ? Object().image->height : 0; }

// The row holds GetWidth() pixels and is not a copy: it points into the image that the page object
// shares.
const uint32* ImageData::GetRow(uint32 y) const {
  const auto& image = Object().image;
  if (!image || y >= image->height) return nullptr;
  return image->pixels.data() + static_cast<std::size_t>(y) * image->width;
}
