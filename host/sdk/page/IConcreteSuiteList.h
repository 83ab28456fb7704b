// IConcreteSuiteList (414, on the abstract selection-suite boss): the concrete
// suites of the selection that implement an interface.
#pragma once

#include "host/sdk/HostInterfaceIDs.h"
#include "host/sdk/INxUnknown.h"
#include "host/sdk/TqVector.h"

class IConcreteSuiteList : public INxUnknown {
 public:
  using SuiteList = TqVector<INxUnknown*>;
  // A new list the caller deletes; the suites in it are borrowed (not
  // AddRef'd) and live as long as the selection does. Empty, never nil,
  // when no concrete suite implements iid.
  virtual SuiteList* GetConcreteSuites(const NxIID& iid) const = 0;
};
