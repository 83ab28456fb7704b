// Popup panels and their buttons. A popup button (kPopupButtonInterfaceID)
// opens its popup panel in a popup window owned by the button; the panel's
// boss carries kPopupPanelInterfaceID, the window (kWindowInterfaceID) and the
// module's attributes (kPopupPanelWidgetAttributesInterfaceID), which size it
// before it shows and filter its keys. Main thread only.
#pragma once

#include "host/sdk/page/IControlView.h"
#include "host/sdk/widget/WidgetIDs.h"

class INxStream;

class IPopupButton : public INxUnknown {
 public:
  virtual void OpenPopup() = 0;
  // Closes the popup when it is open (the two values are the host's: 0, 0).
  virtual void ClosePopup(int32 reason, int32 flags) = 0;
  virtual bool16 IsPopupOpen() const = 0;
  // The open popup's panel, AddRef'd; nil when closed.
  virtual IControlView* QueryPopupPanel() const = 0;
};

class IPopupPanel : public INxUnknown {
 public:
  // The popup button that opened the panel, AddRef'd; nil when closed.
  virtual IControlView* QueryPopupButton() const = 0;
};

class IPopupPanelWidgetAttributes : public INxUnknown {
 public:
  virtual PluginID GetPluginID() const = 0;
  virtual int32 GetRsrcID() const = 0;
  virtual WidgetID GetPanelWidgetID() const = 0;
  virtual WidgetID GetFocusWidgetID() const = 0;
  virtual void SetFocusWidgetID(const WidgetID& id) = 0;
  // Sizes the popup panel before it shows.
  virtual void SizePopupPanel(IControlView* panel) = 0;
  virtual void PopupPanelShown() = 0;
  virtual void PopupPanelLosingFocus() = 0;
  // kTrue for a host virtual key the panel handles itself.
  virtual bool16 AcceptsKey(int32 virtualKey) const = 0;
  virtual int32 GetPlacement() const = 0;
  virtual ~IPopupPanelWidgetAttributes() = default;
  virtual void ReadWrite(INxStream* stream, const ImplementationID& implID) = 0;
};

// kPopupFocusInterfaceID (1731), on the application.
class IPopupFocus : public INxUnknown {
 public:
  virtual void RestoreFocus(int32 a, int32 b) = 0;
};
