// ColorThemeToolObserver: keeps the colour theme tool's surroundings in step
// with the host: the panel shown on a mode change, hidden when another tool
// becomes active and closed on an application change (with "Incomplete
// Color Workflow" when a picked theme was never used); the front view and
// document followed through the active context, the rollover reset when the
// front view changes, the front document's swatch cache invalidated when
// the document changes. On the start-up service's boss; attached once at
// start-up. The view and document pointers are not owned: the host
// announces a context change before either goes. Main thread only.
#pragma once

#include "host/sdk/CObserver.h"

class IActiveContext;
class IControlView;
class IDocument;

// True until the first tool change the observer hears.
extern bool16 gFirstToolChange;

class ColorThemeToolObserver : public CObserver {
 public:
  explicit ColorThemeToolObserver(INxUnknown* boss) : CObserver(boss, kObserverInterfaceID) {}

  void Update(const ClassID& theChange, ISubject* theSubject, const NxIID& protocol, void* changedBy) override;
  void AutoAttach() override;
  void AutoDetach() override;

 private:
  void SetFrontView(IActiveContext* context);
  void SetFrontDocument(IActiveContext* context);
  void ToolChanged();
  void ApplicationStateChanged();

  IControlView* fFrontView = nullptr;
  IDocument* fFrontDocument = nullptr;
};
