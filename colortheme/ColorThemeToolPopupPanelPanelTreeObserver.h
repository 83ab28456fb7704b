// ColorThemeToolPopupPanelPanelTreeObserver: keeps the active theme's row
// selected while the popup list is open (attached to the session
// workspace's theme changes from AutoAttach to AutoDetach). On the popup
// tree's boss. Main thread only.
#pragma once

#include "host/sdk/CObserver.h"

class ColorThemeToolPopupPanelPanelTreeObserver : public CObserver {
 public:
  explicit ColorThemeToolPopupPanelPanelTreeObserver(INxUnknown* boss) : CObserver(boss, kObserverInterfaceID) {}
  void Update(const ClassID& theChange, ISubject* theSubject, const NxIID& protocol, void* changedBy) override;
  void AutoAttach() override;
  void AutoDetach() override;

 private:
  void SelectActiveRow();
};
