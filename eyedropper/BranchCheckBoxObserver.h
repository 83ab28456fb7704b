// BranchCheckBoxObserver (on a category row's check box): unchecking empties
// and disables the category, checking gives it its defaults; then every row of
// the category is refreshed. Main thread only.
#pragma once

#include "eyedropper/AttributeCheckBoxObserver.h"

class BranchCheckBoxObserver : public AttributeCheckBoxObserver {
 public:
  using AttributeCheckBoxObserver::AttributeCheckBoxObserver;
  ~BranchCheckBoxObserver() override = default;

 protected:
  void Apply(AttrGroupDialogController& controller, const NodeID& node, const ClassID& change) override;
};
