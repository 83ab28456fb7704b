// The data of the two conversion commands (ConvertAttrBossListCmd,
// ConvertAttributeCmd): the source and target databases and what to convert.
// One holder for both; it keeps what it is given without references or
// ownership, so the caller keeps the databases and the payload alive while
// the command runs. On the command's boss. Main thread only.
#pragma once

#include "eyedropper/IConvertAttrBossListCmdData.h"
#include "eyedropper/IConvertAttributeCmdData.h"
#include "host/sdk/CNxUnknown.h"

template <class I, class Payload>
class ConvertCmdData : public CNxUnknown<I> {
 public:
  explicit ConvertCmdData(INxUnknown* boss) : CNxUnknown<I>(boss) {}

  void Set(IDataBase* source, Payload* payload, IDataBase* target) override {
    fSource = source;
    fPayload = payload;
    fTarget = target;
  }
  IDataBase* GetSourceDataBase() const override { return fSource; }
  IDataBase* GetTargetDataBase() const override { return fTarget; }

 protected:
  Payload* GetPayload() const { return fPayload; }

 private:
  IDataBase* fSource = nullptr;
  IDataBase* fTarget = nullptr;
  Payload* fPayload = nullptr;
};

class ConvertAttrBossListCmdData : public ConvertCmdData<IConvertAttrBossListCmdData, AttributeBossList> {
 public:
  using ConvertCmdData::ConvertCmdData;
  AttributeBossList* GetAttributeList() const override { return GetPayload(); }
};

class ConvertAttributeCmdData : public ConvertCmdData<IConvertAttributeCmdData, INxUnknown> {
 public:
  using ConvertCmdData::ConvertCmdData;
  INxUnknown* GetAttribute() const override { return GetPayload(); }
};
