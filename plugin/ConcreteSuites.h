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
