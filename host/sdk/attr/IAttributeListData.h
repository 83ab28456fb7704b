// IAttributeListData (539): an attribute list carried by an object (the
// text attributes a pick-up loads into the eyedropper's store, the list a
// command applies). The holder owns its list; SetList keeps copies of the
// attributes given, so the caller's stay its own.
// Main thread only.
#pragma once

#include "host/sdk/CAttributeBossList.h"
#include "host/sdk/INxUnknown.h"

class IAttributeListData : public INxUnknown {
 public:
  // Never nil; empty when made.
  virtual const AttributeBossList* GetList() const = 0;
  virtual AttributeBossList* GetList() = 0;
  // Replaces the held list by a copy of list (nil empties it).
  virtual void SetList(const AttributeBossList* list) = 0;
};
