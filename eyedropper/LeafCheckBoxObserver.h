// LeafCheckBoxObserver (on a group row's check box): checking switches the
// group on and its category with it, unchecking switches the group off; then
// the category's row is refreshed. Main thread only.
#pragma once

#include "eyedropper/AttributeCheckBoxObserver.h"

class LeafCheckBoxObserver : public AttributeCheckBoxObserver {
 public:
  using AttributeCheckBoxObserver::AttributeCheckBoxObserver;
  ~LeafCheckBoxObserver() override = default;

 protected:
  void Apply(AttrGroupDialogController& controller, const NodeID& node, const ClassID& change) override;
};
