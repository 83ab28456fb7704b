// ISetEyeDropperPrefsCmdData: the data of SetEyeDropperPrefsCmd, the complete
// new state of one session filter: which filter (its interface id), its class
// list, its enabled flag and its style-included flag.
#pragma once

#include "host/sdk/INxUnknown.h"

class ISetEyeDropperPrefsCmdData : public INxUnknown {
 public:
  virtual void Set(const NxIID& filter, bool16 enabled) = 0;
  virtual void SetStyleIncluded(bool16 included) = 0;
  // Duplicates are kept.
  virtual void AppendClass(const ClassID& id) = 0;
  virtual NxIID GetFilterInterfaceID() const = 0;
  virtual bool16 IsEnabled() const = 0;
  // kTrue until set, as a new filter's flag.
  virtual bool16 IsStyleIncluded() const = 0;
  // kInvalidClass outside 0 .. GetClassCount() - 1.
  virtual ClassID GetClassAt(int32 index) const = 0;
  virtual int32 GetClassCount() const = 0;
};
