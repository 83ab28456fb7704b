// The data of ConvertAttributeCmd, which copies the object one attribute
// refers to (a swatch) from one database into another and re-points the
// attribute at the copy. The holder keeps what it is given without
// references or ownership; the caller keeps the databases and the attribute
// alive while the command runs. Main thread only.
#pragma once

#include "host/sdk/INxUnknown.h"

class IDataBase;

class IConvertAttributeCmdData : public INxUnknown {
 public:
  // attribute: an attribute with an IAttributeUID value, or nil (the command
  // then copies the first UID of its item list).
  virtual void Set(IDataBase* source, INxUnknown* attribute, IDataBase* target) = 0;
  virtual IDataBase* GetSourceDataBase() const = 0;
  virtual IDataBase* GetTargetDataBase() const = 0;
  virtual INxUnknown* GetAttribute() const = 0;
};
