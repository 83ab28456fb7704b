// IGraphicItemTest (382, kGraphicItemTestImpl) of a selected item: answers as
// the test sets it (by default it takes graphic attributes).
#pragma once

#include "host/sdk/CNxUnknown.h"
#include "host/sdk/IGraphicStateTargets.h"

class GraphicItemTest : public CNxUnknown<IGraphicItemTest> {
 public:
  explicit GraphicItemTest(INxUnknown* boss) : CNxUnknown<IGraphicItemTest>(boss) {}
  bool16 TakesGraphicAttributes() const override { return fTakes; }
  void Script(bool16 takes) { fTakes = takes; }

 private:
  bool16 fTakes = kTrue;
};
