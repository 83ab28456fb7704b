// 257 on a workspace: the graphic-state defaults of its database, which the
// graphic-state commands change. The stand-in keeps what was applied, in order.
#pragma once

#include <vector>

#include "host/sdk/CAttributeBossList.h"
#include "host/sdk/UID.h"

constexpr NxIID kGraphicStateDataInterfaceID{257};

struct AppliedAttributeUID {
  ClassID attributeClass;
  UIDRef value;
  bool16 flag;
  bool16 secondFlag;
  bool16 firstOption;
  bool16 secondOption;
};

class IGraphicStateData : public INxUnknown {
 public:
  // Lists applied by 28234 (each as given, cut to its count).
  virtual const std::vector<CAttributeBossList>& GetAppliedLists() const = 0;
  // Attributes applied by 28239.
  virtual const std::vector<AppliedAttributeUID>& GetAppliedUIDs() const = 0;
  virtual void AddAppliedList(const CAttributeBossList& list) = 0;
  virtual void AddAppliedUID(const AppliedAttributeUID& applied) = 0;
};
