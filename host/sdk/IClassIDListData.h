// IClassIDListData: an ordered list of class ids (duplicates allowed).
#pragma once

#include "host/sdk/HostInterfaceIDs.h"
#include "host/sdk/INxUnknown.h"

class IClassIDListData : public INxUnknown {
 public:
  // at = -2 appends, at = 0 puts id first; other values change nothing.
  virtual void InsertClass(const ClassID& id, int32 at) = 0;
  virtual void RemoveClassAt(int32 index) = 0;
  virtual void Clear() = 0;
  // kInvalidClass outside 0 .. GetCount() - 1.
  virtual ClassID GetClassAt(int32 index) const = 0;
  virtual void ReplaceClassAt(uint32 index, const ClassID& id) = 0;
  // Index of the first entry equal to id, or -1.
  virtual int32 FindClass(const ClassID& id) const = 0;
  virtual int32 GetCount() const = 0;
};
