// The data of the host's two graphic-state commands: 28234 applies a list of
// graphic attributes to a database's graphic-state defaults (data 28206);
// 28239 applies one attribute that names an object by UID (data 28228 and
// the target data 28212).
#pragma once

#include "host/sdk/CAttributeBossList.h"
#include "host/sdk/UID.h"

constexpr ClassID kApplyGfxStateAttrsCmdClass{28234};
constexpr ClassID kApplyAttributeUIDCmdClass{28239};
constexpr NxIID kApplyGfxStateAttrsCmdDataInterfaceID{28206};
constexpr NxIID kApplyAttributeUIDCmdDataInterfaceID{28228};
constexpr NxIID kGfxStateTargetCmdDataInterfaceID{28212};

// 28206. The list is copied (its attributes AddRef'd); count is how many of it to apply.
class IApplyGfxStateAttrsCmdData : public INxUnknown {
 public:
  virtual void Set(const IGraphicStyleAttributeBossList* list, int32 count, bool16 flag) = 0;
};

// 28228.
class IApplyAttributeUIDCmdData : public INxUnknown {
 public:
  virtual void Set(const ClassID& attributeClass, const UIDRef& value, bool16 flag, bool16 secondFlag) = 0;
};

// 28212: where the attribute goes (the graphic-state object), then two options.
class IGfxStateTargetCmdData : public INxUnknown {
 public:
  virtual void Set(IDataBase* db, UID target) = 0;
  virtual void Set(bool16 first, bool16 second) = 0;
};
