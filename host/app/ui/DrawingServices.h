// The host's drawing services: the interface colours (session), the
// interface fonts (session), the widget drawing utility, the colour utility,
// the colour-managed bracket on widget views and view ports, and the record
// of the bracket's steps that tests read. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "host/sdk/CNxUnknown.h"
#include "host/sdk/widget/WidgetDrawing.h"

class UIColors final : public CNxUnknown<IUIColors> {
 public:
  using CNxUnknown::CNxUnknown;
  RGBColor GetRGBColor(int32 index) const override;
};

// Fonts: the dialog font (256) and the popup label font (257), both at the
// size SetFontSize gives (11 points unless a test changes it).
class InterfaceFonts final : public CNxUnknown<IInterfaceFonts> {
 public:
  using CNxUnknown::CNxUnknown;
  InterfaceFontInfo GetFont(int32 fontID) const override;
  static void SetFontSize(int32 fontID, NxReal size);
  static void ResetFontSizes();
};

// Paints a record: colour A over the view's local frame; with a first value
// above 0 a border of colour B that wide, inset by the second value; with
// flag 3 an inner line of colour C across the top and D across the bottom.
class WidgetDrawingUtils final : public CNxUnknown<IWidgetDrawingUtils> {
 public:
  using CNxUnknown::CNxUnknown;
  NxReal GetInterfaceScaleFactor(int32 which = 0) const override;
  void DrawWidget(kwui::limnor::Limnor* surface, const WidgetDrawingRecord& record) const override;
  static void SetInterfaceScaleFactor(NxReal scale);
};

class ColorUtils final : public CNxUnknown<IColorUtils> {
 public:
  using CNxUnknown::CNxUnknown;
  ColorArray ConvertColor(const ColorArray& components, int32 fromSpace, int32 toSpace,
                          IDocument* document) const override;
  NxString ColorToText(int32 colorSpace, const ColorArray& values, bool16 percent) const override;
};

class DrawingBracket final : public CNxUnknown<IDrawingBracket> {
 public:
  using CNxUnknown::CNxUnknown;
  void SetViewPortColor(IViewPortColor* viewPortColor) override;
  void BeginColorManagedDrawing() override;
  void ClearViewPortColor(IViewPortColor* viewPortColor) override;
  void EndColorManagedDrawing() override;
};

class ViewPortColor final : public CNxUnknown<IViewPortColor> {
 public:
  using CNxUnknown::CNxUnknown;
  bool16 IsColorManaged() const override { return kTrue; }
};

class ColorSettings final : public CNxUnknown<IColorSettings> {
 public:
  using CNxUnknown::CNxUnknown;
  void SetDocument(IDocument* document) override;
  IDocument* GetDocument() const override { return fDocument; }

 private:
  IDocument* fDocument = nullptr;  // not counted: set only for one drawing
};

class ColorSettingsUtils final : public CNxUnknown<IColorSettingsUtils> {
 public:
  using CNxUnknown::CNxUnknown;
  void InstallSettings(INxUnknown* target, IColorSettings* settings) override;
  void UninstallSettings(INxUnknown* target, IColorSettings* settings) override;
};

// The bracket's steps in order ("document", "viewport", "begin", "install",
// "uninstall", "clear viewport", "end", "no document").
class BracketRecords {
 public:
  static const std::vector<std::string>& Steps();
  static void Add(std::string step);
  static void Clear();
};
