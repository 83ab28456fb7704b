// The set-current-spread command (kSetCurrentSpreadCmdClass, 1291): makes the
// first item of its list, a spread of the data's document, the current spread
// of the data's view. Fails (kFailure) without a view or for anything else.
#pragma once

#include "host/sdk/Command.h"
#include "host/sdk/InterfacePtr.h"
#include "host/sdk/page/IControlView.h"
#include "host/sdk/page/ISetCurrentSpreadCmdData.h"

class SetCurrentSpreadCmd final : public Command {
 public:
  using Command::Command;

 protected:
  void Do() override;
  NxString* CreateName() override;
};

class SetCurrentSpreadCmdData final : public CNxUnknown<ISetCurrentSpreadCmdData> {
 public:
  using CNxUnknown::CNxUnknown;
  void Set(const UIDRef& document, IControlView* view) override;
  UIDRef GetDocument() const override { return fDocument; }
  IControlView* GetView() const override { return fView.get(); }

 private:
  UIDRef fDocument;
  InterfacePtr<IControlView> fView;
};
