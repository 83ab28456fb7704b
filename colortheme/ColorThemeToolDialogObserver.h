// ColorThemeToolDialogObserver: the theme panel's observer (on the panel's
// root widget, attached while the panel is open). Follows the theme state
// (refresh, raise), the end of uploads (the upload button enabled again) and
// application changes (the panel closes); handles the add-to-swatches and
// upload buttons. Main thread only.
#pragma once

#include "host/sdk/widget/IDialog.h"

class ColorThemeToolDialogObserver : public CDialogObserver {
 public:
  explicit ColorThemeToolDialogObserver(INxUnknown* boss) : CDialogObserver(boss, kObserverInterfaceID) {}
  ~ColorThemeToolDialogObserver() override = default;

  void Update(const ClassID& theChange, ISubject* theSubject, const NxIID& protocol, void* changedBy) override;
  void AutoAttach() override;
  void AutoDetach() override;
  void LazyUpdate() {}
  // Sends the active theme to the cloud service, named after the front
  // document, in the colour space of the preferences.
  virtual void UploadActiveTheme();

 private:
  void ButtonPressed(ISubject* button);
};
