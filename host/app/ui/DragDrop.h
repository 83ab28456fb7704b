// The session's drag-and-drop controller (kDragDropControllerInterfaceID):
// it makes items (kDragDataItemClass: swatch reference, integer, real and
// bool data), collects what a source adds and keeps the drag until the user
// drops it. A drop on a frame applies a colour item's swatch as the frame's
// fill in the page model; anywhere else, or a drag with nothing in it, the
// drop changes nothing. Main thread only.
#pragma once

#include <vector>

#include "host/sdk/CNxUnknown.h"
#include "host/sdk/UID.h"
#include "host/sdk/widget/IDragDrop.h"

class DragDropController final : public CNxUnknown<IDragDropController> {
 public:
  using CNxUnknown::CNxUnknown;
  ~DragDropController() override { Clear(); }

  INxUnknown* NewDragItem(uint32 flavor) override;
  void AddDragItem(INxUnknown* item) override;
  DragFlavorList* GetFlavorList(int32 which) override { return which == 1 ? &fFlavors : nullptr; }
  bool16 StartDrag(IDragDropSource* source, IEvent* event, int32 flags) override;

  // Host side.
  bool IsDragging() const { return fDragging; }
  const std::vector<INxUnknown*>& Items() const { return fItems; }
  const DragFlavorList& Flavors() const { return fFlavors; }
  // Drops the drag on the page item (kInvalidUIDRef: nowhere); kTrue when a fill changed.
  bool16 DropOn(const UIDRef& frame);

 private:
  void Clear();
  std::vector<INxUnknown*> fItems;  // one reference each
  DragFlavorList fFlavors;
  bool fDragging = false;
};
