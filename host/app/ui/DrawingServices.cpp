/*
 * Supplies interface colours, fonts and scale, paints a widget's rectangles, and converts colours
 * or puts them into words. The bracket and settings calls do no colour management here: they add a
 * step name to one shared list, from which BracketRecords lets the order of calls be read back.
 * Scale, font sizes and steps are static state, so a change lasts until it is set back or cleared.
 */
#include "host/app/ui/DrawingServices.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "host/app/ui/UIColorTable.h"

namespace {
NxReal gScaleFactor = 1.0;
constexpr NxReal kDefaultFontSize = 11.0;
// Holds only sizes that were set; a font without an entry has the default of 11.
std::map<int32, NxReal>& FontSizes() {
  static std::map<int32, NxReal> sizes;
  return sizes;
}
std::vector<std::string>& Steps() {
  static std::vector<std::string> steps;
  return steps;
}

// A value as people read it: at most two decimals, no trailing zeros.
std::string Number(NxReal v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", std::round(v * 100.0) / 100.0);
  std::string s = text;
  // Two decimals are always printed, so trimming stops at the point at the latest: 12.50 becomes
  // 12.5, 3.00 becomes 3 and 100.00 keeps its 100. A tiny negative such as -0.001 ends as -0 and
  // is returned as 0.
  s.erase(s.find_last_not_of('0') + 1);
  if (s.back() == '.') s.pop_back();
  return s == "-0" ? "0" : s;
}
}  // namespace

RGBColor UIColors::GetRGBColor(int32 index) const {
  const int32 count = static_cast<int32>(sizeof(kUIColorTable) / sizeof(kUIColorTable[0]));
  // An index outside the table gives a default RGBColor.
  return index >= 0 && index < count ? kUIColorTable[index] : RGBColor{};
}

InterfaceFontInfo InterfaceFonts::GetFont(int32 fontID) const {
  // Every ID but the popup label's is looked up as the dialog window font.
  const int32 id = fontID == kPopupLabelFontID ? kPopupLabelFontID : kDialogWindowFontID;
  const auto found = FontSizes().find(id);
  return {NxString(u"Interface Sans"), found == FontSizes().end() ? kDefaultFontSize : found->second};
}

void InterfaceFonts::SetFontSize(int32 fontID, NxReal size) { FontSizes()[fontID] = size; }
void InterfaceFonts::ResetFontSizes() { FontSizes().clear(); }

NxReal WidgetDrawingUtils::GetInterfaceScaleFactor(int32) const { return gScaleFactor; }
void WidgetDrawingUtils::SetInterfaceScaleFactor(NxReal scale) { gScaleFactor = scale; }

void WidgetDrawingUtils::DrawWidget(kwui::limnor::Limnor* surface, const WidgetDrawingRecord& record) const {
  if (!surface || !record.view) return;
  const NxRect r = record.view->GetLocalFrame();
  kw_utils::KwFillRect(surface, r, record.colorA);
  // first is the stroke width and second the inset from the frame; a width of zero draws no
  // border.
  if (record.first > 0.0) {
    const NxReal in = record.second;
    kw_utils::KwStrokeRect(surface, NxRect(r.left + in, r.top + in, r.right - in, r.bottom - in), record.colorB,
                           record.first);
  }
  // Painted last, so these bands of height third cover the fill and border along the top and
  // bottom edges.
  if (record.flag3) {
    kw_utils::KwFillRect(surface, NxRect(r.left, r.top, r.right, r.top + record.third), record.colorC);
    kw_utils::KwFillRect(surface, NxRect(r.left, r.bottom - record.third, r.right, r.bottom), record.colorD);
  }
}

ColorArray ColorUtils::ConvertColor(const ColorArray& components, int32 fromSpace, int32 toSpace,
                                    IDocument*) const {
  // Only space 5 to 6, treated as RGB to CMYK, is converted; anything else comes back unchanged.
  if (fromSpace != 5 || toSpace != 6 || components.size() != 3) return components;
  // The host's default conversion: black from the brightest channel, the rest from what remains.
  const NxReal r = components[0], g = components[1], b = components[2];
  // For 0.2, 0.4, 0.8 black is 0.2, and the inks become 0.75, 0.5 and 0.
  const NxReal k = 1.0 - std::max({r, g, b});
  ColorArray cmyk;
  // Pure black would divide by zero below, so it is answered directly.
  if (k >= 1.0) {
    for (NxReal v : {0.0, 0.0, 0.0, 1.0}) cmyk.push_back(v);
    return cmyk;
  }
  for (NxReal v : {(1.0 - r - k) / (1.0 - k), (1.0 - g - k) / (1.0 - k), (1.0 - b - k) / (1.0 - k), k})
    cmyk.push_back(v);
  return cmyk;
}

NxString ColorUtils::ColorToText(int32 colorSpace, const ColorArray& values, bool16 percent) const {
  const bool cmyk = colorSpace == 6;
  const char* const names = cmyk ? "CMYK" : "RGB";
  const std::size_t expected = cmyk ? 4 : 3;
  std::string text;
  // Surplus values are ignored and missing ones shorten the text. Values are printed unscaled: 0,
  // 50, 12.5, 0 with percent gives C=0% M=50% Y=12.5% K=0%.
  for (std::size_t i = 0; i < values.size() && i < expected; ++i) {
    if (!text.empty()) text += ' ';
    text += names[i];
    text += '=' + Number(values[i]);
    if (cmyk && percent) text += '%';
  }
  // Widening byte by byte is enough because the text is plain ASCII.
  std::u16string wide(text.begin(), text.end());
  return NxString(wide);
}

void DrawingBracket::SetViewPortColor(IViewPortColor*) { BracketRecords::Add("viewport"); }
void DrawingBracket::BeginColorManagedDrawing() { BracketRecords::Add("begin"); }
void DrawingBracket::ClearViewPortColor(IViewPortColor*) { BracketRecords::Add("clear viewport"); }
void DrawingBracket::EndColorManagedDrawing() { BracketRecords::Add("end"); }

void ColorSettings::SetDocument(IDocument* document) {
  fDocument = document;
  BracketRecords::Add(document ? "document" : "no document");
}

void ColorSettingsUtils::InstallSettings(INxUnknown*, IColorSettings*) { BracketRecords::Add("install"); }
void ColorSettingsUtils::UninstallSettings(INxUnknown*, IColorSettings*) { BracketRecords::Add("uninstall"); }

// The leading colons reach the list function above; a bare Steps would name this member and call
// itself.
const std::vector<std::string>& BracketRecords::Steps() { return ::Steps(); }
void BracketRecords::Add(std::string step) { ::Steps().push_back(std::move(step)); }
void BracketRecords::Clear() { ::Steps().clear(); }
