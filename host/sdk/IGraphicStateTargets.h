// What a graphic-state target suite asks of the boss it sits on, and of the
// items it is given. The ids are the host's; the stand-in's implementations
// answer as a test scripts them.
#pragma once

#include "host/sdk/IDataBase.h"
#include "host/sdk/INxUnknown.h"
#include "host/sdk/TqVector.h"

constexpr NxIID kSelectionTargetInterfaceID{386};
constexpr NxIID kSelectionItemListInterfaceID{495};
constexpr NxIID kGraphicItemTestInterfaceID{382};

// 386: the selection the suite's boss stands for.
class ISelectionTarget : public INxUnknown {
 public:
  // Whether the selection can take the value as its target.
  virtual bool16 CanTarget(uint32 value) const = 0;
  // The database the selection's changes go to; nil when none.
  virtual IDataBase* GetTargetDataBase() const = 0;
};

// 495: the items of the selection.
class ISelectionItemList : public INxUnknown {
 public:
  // A new list the caller deletes, holding borrowed (not AddRef'd) item
  // pointers; nil when the selection has no items of that kind.
  virtual TqVector<INxUnknown*>* CreateItemList(int32 kind, uint32 value) const = 0;
};

// 382: on an item: whether graphic attributes apply to it.
class IGraphicItemTest : public INxUnknown {
 public:
  virtual bool16 TakesGraphicAttributes() const = 0;
};
