// A document's colour groups: kColorGroupListInterfaceID on its workspace
// (the groups in order, the first being the root group "Swatches", and the
// current one), kColorGroupInterfaceID on a group (its name and swatches).
#pragma once

#include "host/sdk/INxUnknown.h"
#include "host/sdk/NxString.h"
#include "host/sdk/UID.h"

class IColorGroup : public INxUnknown {
 public:
  virtual NxString GetName() const = 0;
  virtual UIDList GetSwatches() const = 0;
};

class IColorGroupList : public INxUnknown {
 public:
  virtual int32 GetGroupCount() const = 0;
  // kInvalidUIDRef outside 0 .. GetGroupCount() - 1.
  virtual UIDRef GetNthGroup(int32 index) const = 0;
  virtual UIDRef GetCurrentGroup() const = 0;
};
