// CObserver: base of an observer implementation. The subclass attaches in
// AutoAttach and detaches in AutoDetach and reacts in Update.
#pragma once

#include "host/sdk/CNxUnknown.h"
#include "host/sdk/IObserver.h"

class CObserver : public CNxUnknown<IObserver> {
 public:
  explicit CObserver(INxUnknown* boss, const NxIID& attachIID = kObserverInterfaceID) noexcept
      : CNxUnknown<IObserver>(boss), fAttachIID(attachIID) {}

  void AutoAttach() override {}
  void AutoDetach() override {}
  void LazyUpdate(ISubject*, const NxIID&) override {}
  NxIID GetAttachIID() const override { return fAttachIID; }

 private:
  NxIID fAttachIID;
};
