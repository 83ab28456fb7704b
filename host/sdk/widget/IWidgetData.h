// The data a widget's boss carries beside its view, each one interface on
// the boss, changed by code or by the user through the widget. Main thread
// only.
#pragma once

#include "host/sdk/IBoolData.h"
#include "host/sdk/INxUnknown.h"
#include "host/sdk/NxString.h"
#include "host/sdk/TqVector.h"
#include "host/sdk/UID.h"
#include "host/sdk/attr/IUIDRefData.h"
#include "host/sdk/widget/WidgetIDs.h"

// Colour components, up to four (RGB: three in [0, 1]; CMYK: four).
using ColorArray = TqVector<NxReal, 4>;

// kColorDataInterfaceID (7937) on a widget: a colour space and its
// components. A swatch answers the same id with ISwatchColor
// (host/sdk/swatch/), not with this interface.
class IColorData : public INxUnknown {
 public:
  virtual int32 GetColorSpace() const = 0;
  virtual ColorArray GetColorArray() const = 0;
  virtual void SetColorData(int32 colorSpace, const ColorArray& components) = 0;
};

// One value of a kind, under whichever id the boss gives it (the element
// index 47642 and the drag's integer data are IIntData; the frame flag 47643
// and 4099 are IBoolData, host/sdk/IBoolData.h, kBoolDataImpl).
class IIntData : public INxUnknown {
 public:
  virtual void Set(int32 value) = 0;
  virtual int32 Get() const = 0;
};

class IRealData : public INxUnknown {
 public:
  virtual void Set(NxReal value) = 0;
  virtual NxReal Get() const = 0;
};

// kWidgetIDDataInterfaceID: a widget id kept as data (a row's group id).
class IWidgetIDData : public INxUnknown {
 public:
  virtual void Set(const WidgetID& id) = 0;
  virtual WidgetID Get() const = 0;
};

// kTextControlDataInterfaceID: a widget's text. A translatable text is shown
// translated.
class ITextControlData : public INxUnknown {
 public:
  virtual void SetString(const NxString& text, bool16 invalidate = kTrue, bool16 notifyOfChange = kFalse,
                         bool16 translate = kTrue) = 0;
  virtual NxString GetString() const = 0;
};

// kWidgetFontInterfaceID (1622): the interface fonts a widget draws its text
// with, by font id (kPopupLabelFontID, ...).
class IWidgetFont : public INxUnknown {
 public:
  virtual void SetFont(int32 fontID) = 0;
  virtual int32 GetFont() const = 0;
  virtual void SetHiliteFont(int32 fontID) = 0;
  virtual int32 GetHiliteFont() const = 0;
};

// kTriStateControlDataInterfaceID: a check box's state. The user's clicks
// announce kTriStateCheckedMessage / kTriStateUncheckedMessage to the
// widget's subject (protocol kTriStateControlProtocol); a state set by code
// announces nothing unless notifyOfChange, and the host does not pass that on
// (see TriStateControlData for the test switch).
class ITriStateControlData : public INxUnknown {
 public:
  enum TriState : int32 { kUnselected = 0, kSelected = 1, kUnknown = 2 };

  virtual void SetState(TriState state, bool16 invalidate = kTrue, bool16 notifyOfChange = kFalse) = 0;
  virtual TriState GetState() const = 0;

  void Select(bool16 invalidate = kTrue, bool16 notifyOfChange = kFalse) {
    SetState(kSelected, invalidate, notifyOfChange);
  }
  void Deselect(bool16 invalidate = kTrue, bool16 notifyOfChange = kFalse) {
    SetState(kUnselected, invalidate, notifyOfChange);
  }
  void SetUnknown(bool16 invalidate = kTrue, bool16 notifyOfChange = kFalse) {
    SetState(kUnknown, invalidate, notifyOfChange);
  }
  bool16 IsSelected() const { return GetState() == kSelected ? kTrue : kFalse; }
  bool16 IsUnknown() const { return GetState() == kUnknown ? kTrue : kFalse; }
};

// kDropDownListControllerInterfaceID: which item of a drop-down list is
// chosen (-1: none). Its items come from the layout.
class IDropDownListController : public INxUnknown {
 public:
  virtual void Select(int32 index, bool16 invalidate = kTrue, bool16 notifyOfChange = kTrue) = 0;
  virtual int32 GetSelected() const = 0;
  virtual int32 GetItemCount() const = 0;
  virtual NxString GetItem(int32 index) const = 0;
};
