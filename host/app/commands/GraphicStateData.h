// IGraphicStateData (257, kGraphicStateDataImpl) on the workspaces: what the
// graphic-state commands applied.
#pragma once

#include "host/sdk/CNxUnknown.h"
#include "host/sdk/IGraphicStateData.h"

// Keeps what the commands applied in two separate logs, one for attribute lists and one for UID
// attributes. Entries are appended in order and never merged or removed, so applying the same
// thing twice gives two entries.
class GraphicStateData : public CNxUnknown<IGraphicStateData> {
 public:
  explicit GraphicStateData(INxUnknown* boss) : CNxUnknown<IGraphicStateData>(boss) {}

  const std::vector<CAttributeBossList>& GetAppliedLists() const override { return fLists; }
  const std::vector<AppliedAttributeUID>& GetAppliedUIDs() const override { return fUIDs; }
  void AddAppliedList(const CAttributeBossList& list) override { fLists.push_back(list); }
  void AddAppliedUID(const AppliedAttributeUID& applied) override { fUIDs.push_back(applied); }

 private:
  std::vector<CAttributeBossList> fLists;
  std::vector<AppliedAttributeUID> fUIDs;
};
