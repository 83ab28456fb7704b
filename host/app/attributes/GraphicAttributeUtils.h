// The utilities that make attributes (5849, kGraphicAttributeUtilsImpl)
// and add the transparency values (67608, kTransparencyUtilsImpl), on the
// utilities boss. Main thread only.
#pragma once

#include "host/sdk/CNxUnknown.h"
#include "host/sdk/attr/IGraphicAttributeUtils.h"

class GraphicAttributeUtils final : public CNxUnknown<IGraphicAttributeUtils> {
 public:
  explicit GraphicAttributeUtils(INxUnknown* boss) : CNxUnknown<IGraphicAttributeUtils>(boss) {}
  INxUnknown* CreateInt(const ClassID& cls, int32 value, int32 position) const override;
  INxUnknown* CreateReal(const ClassID& cls, NxReal value, int32 position) const override;
  INxUnknown* CreateClass(const ClassID& cls, const ClassID& value, int32 position) const override;
  INxUnknown* CreateClassUID(const ClassID& cls, const ClassID& value, UID uid) const override;
};

class TransparencyUtils final : public CNxUnknown<ITransparencyUtils> {
 public:
  explicit TransparencyUtils(INxUnknown* boss) : CNxUnknown<ITransparencyUtils>(boss) {}
  int32 AddTransparencyAttributes(CAttributeBossList* list, const TransparencyValues& values) const override;
};

// A new attribute of cls with the value set (AddRef'd, as its boss); nil for
// a class outside the attribute table or a value of another kind.
INxUnknown* NewIntAttribute(const ClassID& cls, int32 value, int32 position = 0);
INxUnknown* NewRealAttribute(const ClassID& cls, NxReal value, int32 position = 0);
INxUnknown* NewUIDAttribute(const ClassID& cls, UID value, const ClassID& classValue = kInvalidClass);
