// ISelectionUtils (utilities, 480): the selection that acts on a hit target:
// an object of the host's abstract selection-suite class, whose suites
// (the modules' add-ins) reach the concrete suites of the hit's kind (text
// 704, page item 11361, table cell 46614) through IConcreteSuiteList (414).
#pragma once

#include "host/sdk/HostInterfaceIDs.h"
#include "host/sdk/INxUnknown.h"

class ISelectionUtils : public INxUnknown {
 public:
  // A new selection for the target, AddRef'd; nil for nil or a target without an item.
  virtual INxUnknown* QuerySelectionOf(INxUnknown* hitTarget) const = 0;
};
