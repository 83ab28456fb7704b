// CTriStateControlDataObserver: base of an observer on a check box's boss.
// AutoAttach attaches it to the check box's subject for
// kTriStateControlProtocol, AutoDetach detaches it; every change announced
// there reaches HandleTriStateChange (kTriStateCheckedMessage,
// kTriStateUncheckedMessage, kTriStateMixedMessage). Main thread only.
#pragma once

#include "host/sdk/CObserver.h"
#include "host/sdk/HostSdkApi.h"
#include "host/sdk/widget/WidgetIDs.h"

class HOST_SDK_API CTriStateControlDataObserver : public CObserver {
 public:
  explicit CTriStateControlDataObserver(INxUnknown* boss, const NxIID& attachIID = kObserverInterfaceID)
      : CObserver(boss, attachIID) {}
  void AutoAttach() override;
  void AutoDetach() override;
  void Update(const ClassID& theChange, ISubject* theSubject, const NxIID& protocol, void* changedBy) override;

 protected:
  virtual void HandleTriStateChange(const ClassID& change) = 0;
};
