// EyeAttrFilter: the shared implementation of IEyeAttrFilter. It has no
// category of its own: SetDefaults and SetGroupOn do nothing, and no group is
// ever on; the category filters (EyeAttrFilters.h) add their rules.
//
// Indexes outside 0 .. GetCount() - 1 read kInvalidClass and change nothing
// (nor announce anything).
#pragma once

#include "eyedropper/IEyeAttrFilter.h"
#include "host/sdk/CPersistDontSnapshotInterface.h"
#include "host/sdk/TqVector.h"

class EyeAttrFilter : public CPersistDontSnapshotInterface<IEyeAttrFilter> {
 public:
  explicit EyeAttrFilter(INxUnknown* boss);

  void InsertClass(const ClassID& id, int32 at) override;
  void RemoveClassAt(int32 index) override;
  void Clear() override;
  ClassID GetClassAt(int32 index) const override;
  void ReplaceClassAt(uint32 index, const ClassID& id) override;
  int32 FindClass(const ClassID& id) const override;
  int32 GetCount() const override;

  void CopyFrom(IEyeAttrFilter* other) override;
  void AppendClasses(IClassIDListData* other) override;
  void SetDefaults() override {}
  bool IsEnabled() const override { return fEnabled; }
  void SetEnabled(bool enabled) override;
  bool IsClassActive(const ClassID& id) const override;
  bool AreAllGroupsOn() const override { return false; }
  bool IsGroupOn(const WidgetID&) const override { return false; }
  void SetGroupOn(const WidgetID&, bool) override {}
  void SetStyleIncluded(bool included) override;
  bool IsStyleIncluded() const override { return fStyleIncluded; }
  void ReadWrite(INxStream* stream, const ImplementationID& implID) override;

 protected:
  // Announces a coming change to the boss's database, with its changes
  // monitor held off for the notice.
  void AnnounceChange();

  TqVector<ClassID> fClasses;
  bool fEnabled = true;
  bool fStyleIncluded = true;

 private:
  void Read(INxStream* stream);
  void Write(INxStream* stream) const;
};

// Registration functions shared by every filter class: destroy in place, and
// stream through IEyeAttrFilter::ReadWrite.
void DestroyEyeAttrFilter(INxUnknown* object);
void ReadWriteEyeAttrFilter(INxUnknown* object, INxStream* stream, const ImplementationID& implID);
