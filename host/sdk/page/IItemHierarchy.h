// IItemHierarchy (11268): where an object of the page sits: its parent, its
// children in z-order (the first is drawn first, the last is on top) and the
// spread that owns it. UIDs are of the object's own database.
#pragma once

#include "host/sdk/HostInterfaceIDs.h"
#include "host/sdk/INxUnknown.h"
#include "host/sdk/UID.h"

class IItemHierarchy : public INxUnknown {
 public:
  // kInvalidUID for a spread.
  virtual UID GetParentUID() const = 0;
  virtual int32 GetChildCount() const = 0;
  // kInvalidUID outside 0 .. count - 1.
  virtual UID GetChildUID(int32 index) const = 0;
  // The spread itself for a spread.
  virtual UID GetSpreadUID() const = 0;
};
