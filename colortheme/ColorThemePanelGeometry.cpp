/*
 * Works out where the panel goes, its window shape, upload names, and the popup's keys and widths.
 * Each function depends on its arguments alone; only the region maker creates system objects, and
 * it hands one of them to the caller.
 */
#include "colortheme/ColorThemePanelGeometry.h"

#include <cmath>

namespace ColorThemePanelGeometry {

namespace {
constexpr NxReal kEdgeTolerance = 1e-8;
constexpr NxReal kDropBelowPoint = 32.0;
constexpr NxReal kKeptRightOfPoint = 48.0;
constexpr NxReal kRaiseAbovePoint = 64.0;
}  // namespace

PanelPosition PlacePanel(const NxPoint& pickPoint, const NxMatrix& pasteboardToWindow, const NxMatrix& windowToGlobal,
                         const tagRECT& screen, int32 panelWidth, int32 panelHeight) {
  NxPoint p = pasteboardToWindow.Transform(pickPoint);
  p.y += kDropBelowPoint;
  NxPoint g = windowToGlobal.Transform(p);
  if (g.x + panelWidth >= screen.right - kEdgeTolerance) {
    p.x -= panelWidth - kKeptRightOfPoint;
    // The global point is computed again because the matrix may let y depend on x; the bottom test
    // must see the moved panel.
    g = windowToGlobal.Transform(p);
  }
  if (g.y + panelHeight >= screen.bottom - kEdgeTolerance) {
    // Undoes the drop as well: a 60-high panel picked at y 740 goes to 772, then up 124 to 648.
    p.y -= panelHeight + kRaiseAbovePoint;
    g = windowToGlobal.Transform(p);
  }
  return {static_cast<int32>(g.x), static_cast<int32>(g.y)};
}

HRGN MakePanelRegion(const tagRECT& frame, NxReal scale) {
  if (frame.left == frame.right && frame.top == frame.bottom) return nullptr;
  const int width = frame.right - frame.left + 1;
  const int height = frame.bottom - frame.top + 1;
  const int corner = static_cast<int>(scale * 6.0);
  HRGN region = CreateRoundRectRgn(0, 0, width, height, corner, corner);
  HRGN squareEdge = CreateRectRgn(width - static_cast<int>(scale * 3.0) - 1, 0, width, height);
  // Squares the right corners. At scale 1 and width 260 the added strip runs from 256 to 260.
  CombineRgn(region, region, squareEdge, RGN_OR);
  DeleteObject(squareEdge);
  return region;
}

NxString MakeUploadThemeName(const NxString* documentName, const NxString& kindName) {
  std::u16string base = documentName ? documentName->GetText() : std::u16string(u"Folivant");
  // A name whose only full stop comes first, such as ".layout", leaves an empty base and yields
  // just the hyphen and kind name.
  const std::size_t stop = base.rfind(u'.');
  if (stop != std::u16string::npos) base.resize(stop);
  if (base.size() > static_cast<std::size_t>(kMaxUploadBaseNameUnits)) {
    std::size_t cut = kMaxUploadBaseNameUnits;
    // A high surrogate just before the cut would lose its partner.
    const char16_t last = base[cut - 1];
    if (last >= 0xD800 && last <= 0xDBFF) --cut;
    base.resize(cut);
  }
  base += u'-';
  base += kindName.GetText();
  return NxString(std::move(base));
}

bool16 IsPopupListKey(int32 virtualKey) {
  switch (virtualKey) {
    case 265:
    case 266:
    case 269:
    case 270:
    case 271:
    case 276:
    case 17665:
      return kTrue;
    default:
      return kFalse;
  }
}

int32 WholePoints(NxReal width) { return static_cast<int32>(std::ceil(width)); }

}  // namespace ColorThemePanelGeometry
