// Drag and drop. A widget's drag source (kDragDropSourceInterfaceID, 29954)
// fills the drag; the session's controller (kDragDropControllerInterfaceID)
// makes items, keeps the flavours and runs the drag to its drop. An item's
// boss carries its data: swatch reference, integer, real and bool (4099).
// A drop of a colour item on a frame applies the swatch to the frame's fill.
// Main thread only.
#pragma once

#include <vector>

#include "host/sdk/CNxUnknown.h"
#include "host/sdk/HostSdkApi.h"
#include "host/sdk/IDataBase.h"
#include "host/sdk/widget/WidgetIDs.h"

class IEvent;
class IDragDropController;

// The flavours a drag offers.
class DragFlavorList {
 public:
  void AddFlavor(uint32 flavor, int32 priority) { fFlavors.push_back({flavor, priority}); }
  bool Has(uint32 flavor) const {
    for (const auto& f : fFlavors)
      if (f.flavor == flavor) return true;
    return false;
  }
  struct Entry {
    uint32 flavor;
    int32 priority;
  };
  const std::vector<Entry>& Entries() const { return fFlavors; }

 private:
  std::vector<Entry> fFlavors;
};

class IDragDropSource : public INxUnknown {
 public:
  // kTrue when a drag may start from this event.
  virtual bool16 WillDrag(IEvent* event) const = 0;
  // Fills the drag; kTrue when something was added.
  virtual bool16 AddDragContent(IDragDropController* controller) = 0;
  virtual int32 GetDragCursor() const = 0;
  virtual void DoMakeDragOutlineRegion() = 0;
  virtual ErrorCode ProcessDragDropCommand() = 0;
  // The database of what the last drag carried; nil before.
  virtual IDataBase* GetSourceDataBase() const = 0;
};

class CDragDropSource : public CNxUnknown<IDragDropSource> {
 public:
  explicit CDragDropSource(INxUnknown* boss) : CNxUnknown<IDragDropSource>(boss) {}
  bool16 WillDrag(IEvent*) const override { return kTrue; }
  int32 GetDragCursor() const override { return 0; }
  void DoMakeDragOutlineRegion() override {}
  ErrorCode ProcessDragDropCommand() override { return 0; }
  IDataBase* GetSourceDataBase() const override { return nullptr; }
};

class IDragDropController : public INxUnknown {
 public:
  // A new item's boss (ask it for its data), AddRef'd; nil for a flavour the
  // host does not carry.
  virtual INxUnknown* NewDragItem(uint32 flavor) = 0;
  // Adds the item to the drag being filled.
  virtual void AddDragItem(INxUnknown* item) = 0;
  // which: 1 the drag being filled. Not owned by the caller.
  virtual DragFlavorList* GetFlavorList(int32 which) = 0;
  // Asks the source to fill a drag and runs it (the host drops it where the
  // user releases); kTrue when the drag started.
  virtual bool16 StartDrag(IDragDropSource* source, IEvent* event, int32 flags) = 0;
};

// kTrue while the user is moving the pointer with the button down from the
// press that event was (the host's drag threshold passed). patient: set
// kTrue when the user held still first.
HOST_SDK_API bool16 IsUserStartingDrag(IEvent* event, bool16& patient, INxUnknown* reserved = nullptr);
