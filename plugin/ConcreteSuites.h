// Walking the concrete suites of a selection from an abstract suite (the
// module's suites on the host's abstract selection): the host hands out a
// new list of borrowed suites per call (IConcreteSuiteList, 414 on the
// abstract suite's boss); these walk it from the last suite to the first and
// free it at the end. Main thread only.
#pragma once

#include <memory>

#include "host/sdk/InterfacePtr.h"
#include "host/sdk/page/IConcreteSuiteList.h"

// Calls visit(I*) on each concrete suite of iid, last to first, until it
// answers true; answers whether one did.
template <class I, class Visit>
bool VisitConcreteSuites(const INxUnknown* abstractSuite, const NxIID& iid, Visit visit) {
  InterfacePtr<IConcreteSuiteList> list(const_cast<INxUnknown*>(abstractSuite), kConcreteSuiteListInterfaceID);
  if (!list) return false;
  std::unique_ptr<IConcreteSuiteList::SuiteList> suites(list->GetConcreteSuites(iid));
  if (!suites) return false;
  for (std::size_t i = suites->size(); i-- > 0;)
    if (visit(static_cast<I*>((*suites)[i]))) return true;
  return false;
}

// True as soon as the predicate answers true for one concrete suite (last to first).
template <class I, class Predicate>
bool16 CallConcreteSuitesUntilTrue(Predicate predicate, const INxUnknown* abstractSuite, const NxIID& iid) {
  return VisitConcreteSuites<I>(abstractSuite, iid, [&](I* suite) {
           return predicate(static_cast<const I*>(suite)) != kFalse;
         })
             ? kTrue
             : kFalse;
}

// The walk of a pick-up or apply: apply runs on each concrete suite that
// answers can, last to first, until one gives a non-zero code; that code,
// or the last one, 0 when none was asked.
template <class I, class Can, class Apply>
ErrorCode ApplyOnConcreteSuites(const INxUnknown* abstractSuite, const NxIID& iid, Can can, Apply apply) {
  ErrorCode result = kSuccess;
  VisitConcreteSuites<I>(abstractSuite, iid, [&](I* suite) {
    if (!can(suite)) return false;
    result = apply(suite);
    return result != kSuccess;
  });
  return result;
}

// The walk of a begin or end of a drag: call runs on the suites that answer
// gate while every call so far answered true; true when no suite qualifies.
template <class I, class Gate, class Call>
bool16 CallConcreteSuitesWhileTrue(const INxUnknown* abstractSuite, const NxIID& iid, Gate gate, Call call) {
  bool16 result = kTrue;
  VisitConcreteSuites<I>(abstractSuite, iid, [&](I* suite) {
    if (gate(suite) && result) result = call(suite) ? kTrue : kFalse;
    return false;
  });
  return result;
}

// A notification: call runs on every suite that is tracking a drag.
template <class I, class Call>
void CallTrackingConcreteSuites(const INxUnknown* abstractSuite, const NxIID& iid, Call call) {
  VisitConcreteSuites<I>(abstractSuite, iid, [&](I* suite) {
    if (suite->IsApplyTracking()) call(suite);
    return false;
  });
}
