// Drawing services for widgets: the interface colours, the interface fonts
// and text measuring on the host's metric table, the widget drawing record
// and scale factor, colour utilities, the colour-managed drawing bracket,
// and kw_utils' rectangle helpers. Main thread only.
#pragma once

#include "host/sdk/HostSdkApi.h"
#include "host/sdk/IDocument.h"
#include "host/sdk/NxString.h"
#include "host/sdk/widget/IWidgetData.h"
#include "host/sdk/widget/Limnor.h"

struct RGBColor {
  NxReal red = 0.0;
  NxReal green = 0.0;
  NxReal blue = 0.0;
};

// kUIColorsInterfaceID, on the session: the interface colour table.
class IUIColors : public INxUnknown {
 public:
  // Black for an index outside the table.
  virtual RGBColor GetRGBColor(int32 index) const = 0;
};

// A font as the interface uses it: family and size in points.
struct InterfaceFontInfo {
  NxString family;
  NxReal size = 0.0;
};

// kInterfaceFontsInterfaceID, on the session.
class IInterfaceFonts : public INxUnknown {
 public:
  // The dialog font for an unknown id.
  virtual InterfaceFontInfo GetFont(int32 fontID) const = 0;
};

namespace StringUtils {
// The width in points of the text in the font, from the host's fixed table of
// character advances; translate: measure the translation.
HOST_SDK_API NxReal NxMeasureString(const NxString& text, const InterfaceFontInfo& font, bool16 translate = kTrue);
}  // namespace StringUtils

// What the widget drawing utility paints for a panel or a gripper: a
// background (colour A), a border of colour B at the first width, inset by
// the second value, and an inner line (colours C, D) when the third flag is set.
struct WidgetDrawingRecord {
  IControlView* view = nullptr;
  NxReal first = 0.0;
  NxReal second = 0.0;
  NxReal third = 0.0;
  RGBColor colorA;
  RGBColor colorB;
  uint8 flag1 = 0;
  uint8 flag2 = 0;
  RGBColor colorC;
  RGBColor colorD;
  uint8 flag3 = 0;
  uint8 flag4 = 0;
};

// kWidgetDrawingUtilsInterfaceID (UtilsBoss::QueryUtils).
class IWidgetDrawingUtils : public INxUnknown {
 public:
  // Device pixels per point of the interface (1 or 2); which: 0 the main screen.
  virtual NxReal GetInterfaceScaleFactor(int32 which = 0) const = 0;
  virtual void DrawWidget(kwui::limnor::Limnor* surface, const WidgetDrawingRecord& record) const = 0;
};

// kColorUtilsInterfaceID (UtilsBoss::QueryUtils). Colour spaces: 5 RGB, 6 CMYK.
class IColorUtils : public INxUnknown {
 public:
  // RGB (three in [0, 1]) to CMYK (four in [0, 1]) for the document (nil: the
  // host's default conversion); other pairs of spaces answer the input.
  virtual ColorArray ConvertColor(const ColorArray& components, int32 fromSpace, int32 toSpace,
                                  IDocument* document) const = 0;
  // "R=255 G=127.5 B=0", "C=0 M=50 Y=100 K=0" from values as the user reads
  // them; percent: append "%" to each CMYK value.
  virtual NxString ColorToText(int32 colorSpace, const ColorArray& values, bool16 percent) const = 0;
};

// The colour-managed drawing bracket around a widget's drawing.
// kDrawingBracketInterfaceID (32013), on a view.
class IColorSettings;
class IViewPortColor;
class IDrawingBracket : public INxUnknown {
 public:
  virtual void SetViewPortColor(IViewPortColor* viewPortColor) = 0;
  virtual void BeginColorManagedDrawing() = 0;
  virtual void ClearViewPortColor(IViewPortColor* viewPortColor) = 0;
  virtual void EndColorManagedDrawing() = 0;
};

// kViewPortColorInterfaceID (5638), on a view port that manages colour; its
// boss also answers kColorSettingsInterfaceID.
class IViewPortColor : public INxUnknown {
 public:
  virtual bool16 IsColorManaged() const = 0;
};

// kColorSettingsInterfaceID (31774): the document whose settings apply.
class IColorSettings : public INxUnknown {
 public:
  virtual void SetDocument(IDocument* document) = 0;
  virtual IDocument* GetDocument() const = 0;
};

// kColorSettingsUtilsInterfaceID (31767, UtilsBoss::QueryUtils).
class IColorSettingsUtils : public INxUnknown {
 public:
  virtual void InstallSettings(INxUnknown* target, IColorSettings* settings) = 0;
  virtual void UninstallSettings(INxUnknown* target, IColorSettings* settings) = 0;
};

namespace kw_utils {
HOST_SDK_API void KwStrokeRect(kwui::limnor::Limnor* surface, const NxRect& rect, const RGBColor& color, NxReal width);
HOST_SDK_API void KwFillRect(kwui::limnor::Limnor* surface, const NxRect& rect, const RGBColor& color);
}  // namespace kw_utils
