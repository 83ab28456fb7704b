// The host's two graphic-state commands and their data: ApplyGfxStateAttrsCmd
// (class 28234) applies its list, cut to its count, to the graphic state of
// the command's database (its item list); ApplyAttributeUIDCmd (class 28239)
// applies one UID attribute to the graphic-state object its target data names.
// Both fail with kFailure when they have nowhere to apply.
#pragma once

#include "host/sdk/CNxUnknown.h"
#include "host/sdk/Command.h"
#include "host/sdk/IGraphicStateCmdData.h"
#include "host/sdk/IGraphicStateData.h"

class ApplyGfxStateAttrsCmdData : public CNxUnknown<IApplyGfxStateAttrsCmdData> {
 public:
  explicit ApplyGfxStateAttrsCmdData(INxUnknown* boss) : CNxUnknown<IApplyGfxStateAttrsCmdData>(boss) {}
  void Set(const IGraphicStyleAttributeBossList* list, int32 count, bool16 flag) override;

  CAttributeBossList fList;
  int32 fCount = 0;
  bool16 fFlag = kFalse;
};

class ApplyGfxStateAttrsCmd : public Command {
 public:
  explicit ApplyGfxStateAttrsCmd(INxUnknown* boss) : Command(boss) {}

 protected:
  void Do() override;
  NxString* CreateName() override { return new NxString("Apply Graphic Attributes"); }
};

class ApplyAttributeUIDCmdData : public CNxUnknown<IApplyAttributeUIDCmdData> {
 public:
  explicit ApplyAttributeUIDCmdData(INxUnknown* boss) : CNxUnknown<IApplyAttributeUIDCmdData>(boss) {}
  void Set(const ClassID& attributeClass, const UIDRef& value, bool16 flag, bool16 secondFlag) override {
    fApplied.attributeClass = attributeClass;
    fApplied.value = value;
    fApplied.flag = flag;
    fApplied.secondFlag = secondFlag;
  }
  AppliedAttributeUID fApplied{kInvalidClass, kInvalidUIDRef, kFalse, kFalse, kFalse, kFalse};
};

class GfxStateTargetCmdData : public CNxUnknown<IGfxStateTargetCmdData> {
 public:
  explicit GfxStateTargetCmdData(INxUnknown* boss) : CNxUnknown<IGfxStateTargetCmdData>(boss) {}
  void Set(IDataBase* db, UID target) override { fTarget = UIDRef(db, target); }
  void Set(bool16 first, bool16 second) override {
    fFirst = first;
    fSecond = second;
  }
  UIDRef fTarget;
  bool16 fFirst = kFalse;
  bool16 fSecond = kFalse;
};

class ApplyAttributeUIDCmd : public Command {
 public:
  explicit ApplyAttributeUIDCmd(INxUnknown* boss) : Command(boss) {}

 protected:
  void Do() override;
  NxString* CreateName() override { return new NxString("Apply Attribute"); }
};
