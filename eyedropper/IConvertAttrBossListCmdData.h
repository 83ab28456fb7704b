// The data of ConvertAttrBossListCmd, which carries an attribute list from
// one database to another and rewrites the caller's list in place. The
// holder keeps what it is given without references or ownership; the caller
// keeps the databases and the list alive while the command
// runs. Main thread only.
#pragma once

#include "host/sdk/CAttributeBossList.h"
#include "host/sdk/INxUnknown.h"

class IDataBase;

class IConvertAttrBossListCmdData : public INxUnknown {
 public:
  virtual void Set(IDataBase* source, AttributeBossList* list, IDataBase* target) = 0;
  virtual IDataBase* GetSourceDataBase() const = 0;
  virtual IDataBase* GetTargetDataBase() const = 0;
  virtual AttributeBossList* GetAttributeList() const = 0;
};
