// ISelectionTarget (386, kSelectionTargetImpl) of the graphic-state suite
// boss: answers as the test sets it (by default it can target, with no database).
#pragma once

#include "host/sdk/CNxUnknown.h"
#include "host/sdk/IGraphicStateTargets.h"

class SelectionTarget : public CNxUnknown<ISelectionTarget> {
 public:
  explicit SelectionTarget(INxUnknown* boss) : CNxUnknown<ISelectionTarget>(boss) {}

  bool16 CanTarget(uint32 value) const override {
    fLastValue = value;
    return fCanTarget;
  }
  IDataBase* GetTargetDataBase() const override { return fDataBase; }

  // Host side (tests).
  void Script(bool16 canTarget, IDataBase* db) {
    fCanTarget = canTarget;
    fDataBase = db;
  }
  uint32 LastValueAsked() const { return fLastValue; }

 private:
  bool16 fCanTarget = kTrue;
  IDataBase* fDataBase = nullptr;
  mutable uint32 fLastValue = 0;
};
