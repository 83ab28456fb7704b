/*
 * Carries a swatch colour from a drag source to a frame. StartDrag empties the controller and lets
 * the source fill it; DropOn uses the first colour item that suits the frame and then empties the
 * controller, whatever the outcome. Each item is held by one reference from AddDragItem until
 * Clear.
 */
#include "host/app/ui/DragDrop.h"

#include <algorithm>
#include <cmath>

#include "host/app/page/PageModel.h"
#include "host/sdk/InterfacePtr.h"
#include "host/sdk/ObjectModel.h"
#include "host/sdk/swatch/ISwatchColor.h"
#include "host/sdk/swatch/SwatchIDs.h"
#include "host/sdk/widget/IWidgetData.h"

namespace {
// Clamping keeps the result within 0 to 255, so channels cannot spill into each other when packed;
// 0.5 gives 128.
uint32 Channel(NxReal v) { return static_cast<uint32>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); }

// The swatch's colour as the page model paints it; false for a swatch
// without an RGB or CMYK colour.
bool SwatchArgb(const UIDRef& swatch, uint32* argb) {
  if (!swatch.GetDataBase()) return false;
  InterfacePtr<ISwatchColor> color(
      static_cast<ISwatchColor*>(swatch.GetDataBase()->Instantiate(swatch.GetUID(), kSwatchColorInterfaceID)));
  if (!color) return false;
  const TqVector<NxReal, 4> c = color->GetComponents();
  NxReal r, g, b;
  if (color->GetColorSpace() == kSwatchSpaceRGB && c.size() == 3) {
    r = c[0], g = c[1], b = c[2];
  } else if (color->GetColorSpace() == kSwatchSpaceCMYK && c.size() == 4) {
    // Black scales down what each ink leaves: 0, 1, 1, 0.2 gives red 0.8, stored as 204, and no
    // green or blue.
    r = (1 - c[0]) * (1 - c[3]), g = (1 - c[1]) * (1 - c[3]), b = (1 - c[2]) * (1 - c[3]);
  } else {
    return false;
  }
  *argb = 0xFF000000u | Channel(r) << 16 | Channel(g) << 8 | Channel(b);
  return true;
}
}  // namespace

INxUnknown* DragDropController::NewDragItem(uint32 flavor) {
  if (flavor != kNxColorFlavor) return nullptr;
  return ::CreateObject(kDragDataItemClass, kNxUnknownInterfaceID);
}

void DragDropController::AddDragItem(INxUnknown* item) {
  if (!item) return;
  item->AddRef();
  fItems.push_back(item);
}

bool16 DragDropController::StartDrag(IDragDropSource* source, IEvent*, int32) {
  Clear();
  if (!source || !source->AddDragContent(this)) {
    // The source may have added items before it failed; they are released here.
    Clear();
    return kFalse;
  }
  fDragging = true;
  return kTrue;
}

bool16 DragDropController::DropOn(const UIDRef& frame) {
  if (!fDragging) return kFalse;
  bool16 changed = kFalse;
  if (frame.GetDataBase() && fFlavors.Has(kNxColorFlavor)) {
    for (INxUnknown* item : fItems) {
      InterfacePtr<IUIDRefData> swatch(item, kColorDragSwatchRefInterfaceID);
      uint32 argb = 0;
      // A swatch from another database is passed over, as is one without a usable colour.
      if (!swatch || swatch->GetRef().GetDataBase() != frame.GetDataBase() || !SwatchArgb(swatch->GetRef(), &argb))
        continue;
      if (PageModel::SetFill(frame.GetDataBase(), frame.GetUID(), true, argb)) changed = kTrue;
      // Only the first usable item counts, even if the fill did not change.
      break;
    }
  }
  Clear();
  return changed;
}

void DragDropController::Clear() {
  for (INxUnknown* item : fItems) item->Release();
  fItems.clear();
  fFlavors = DragFlavorList();
  fDragging = false;
}
