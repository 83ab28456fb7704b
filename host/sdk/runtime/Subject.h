// Host side: the stand-in's ISubject implementation (kSubjectImpl), for any
// class that lists it. Keeps the guarantees ISubject.h states; observers are
// held by their boss identity, uncounted, and forgotten when that boss goes.
#pragma once

#include <vector>

#include "host/sdk/CNxUnknown.h"
#include "host/sdk/HostSdkApi.h"
#include "host/sdk/ISubject.h"

class HOST_SDK_API Subject final : public CNxUnknown<ISubject> {
 public:
  explicit Subject(INxUnknown* boss);
  ~Subject() override;

  bool16 AttachObserver(INxUnknown* observer, const NxIID& protocol, const NxIID& observerIID) override;
  bool16 DetachObserver(INxUnknown* observer, const NxIID& protocol, const NxIID& observerIID) override;
  bool16 IsAttached(INxUnknown* observer, const NxIID& protocol, const NxIID& observerIID) override;
  void Change(const ClassID& theChange, const NxIID& protocol, void* changedBy) override;

  // Called by a boss being destroyed: every subject drops its attachments.
  static void ForgetObserver(INxUnknown* observerBoss);
  // Live attachments of this subject.
  std::size_t ObserverCount() const;

 private:
  struct Entry {
    INxUnknown* observer;  // boss identity
    NxIID protocol;
    NxIID iid;
    uint64 serial;
    bool live;
  };
  Entry* FindLive(INxUnknown* observer, const NxIID& protocol, const NxIID& iid);
  void Compact();

  std::vector<Entry> fEntries;
  uint64 fNextSerial = 1;
  int32 fDelivering = 0;
};
