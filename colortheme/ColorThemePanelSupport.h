// ColorThemePanelSupport: what the panel, its popup list and its colour
// elements share: host services by id, the front document, the colour space
// theme colours take as swatches or uploads, widgets found in panels, the
// popup closed through its button, observer attachment once. Main thread only.
#pragma once

#include "engine/harmony/ColorArray.h"
#include "host/sdk/IDocument.h"
#include "host/sdk/ISubject.h"
#include "host/sdk/IWorkspace.h"
#include "host/sdk/InterfacePtr.h"
#include "host/sdk/ObjectModel.h"
#include "host/sdk/page/IControlView.h"
#include "host/sdk/widget/WidgetDrawing.h"

class IPanelControlData;

namespace ColorThemePanelSupport {

template <class T>
InterfacePtr<T> QueryUtils(const NxIID& iid) {
  return InterfacePtr<T>(static_cast<T*>(UtilsBoss::QueryUtils(iid)));
}

InterfacePtr<IWorkspace> QuerySessionWorkspace();
// The front document, nil when none is open.
InterfacePtr<IDocument> QueryFrontDocument();
// The front document's workspace as iid, nil without one.
INxUnknown* QueryFrontWorkspace(const NxIID& iid);

// kThemeColorSpaceRGB or kThemeColorSpaceCMYK for the preferences' swatch
// colour mode. Auto asks the front document: the swatch already made for
// the active theme's colour at elementIndex (>= 0) decides first, then the
// document's colour-space hint; without a front document RGB.
uint32 SwatchColorSpace(int32 elementIndex = -1);
// RGB to CMYK for the active context's document (nil: the host's default).
ColorArray ConvertToCMYK(const ColorArray& rgb);

// The widget with the id in the boss's panel, searched to depth 9999; not
// AddRef'd, nil when none.
IControlView* FindWidget(INxUnknown* panelBoss, const WidgetID& id);
// The nearest widget above view (the view itself included) carrying iid,
// AddRef'd as that interface; nil when none.
INxUnknown* QueryParentWith(IControlView* view, const NxIID& iid);
// Closes the popup list of the panel's theme popup button (when it is open).
void ClosePopupOfPanel(INxUnknown* panelBoss);
// Closes the popup through the button that owns the popup window.
void ClosePopupThroughButton(IControlView* popupButton);

void AttachOnce(ISubject* subject, INxUnknown* observer, const NxIID& protocol);
void DetachIfAttached(ISubject* subject, INxUnknown* observer, const NxIID& protocol);

// Interface colour index of the session's table; black without a table.
RGBColor UIColor(int32 index);

// The panel's background (border colour 3, inner line in colour 12) or the
// gripper (border colour 63, black inner line), painted by the host's widget
// drawing utility.
enum class PanelPart { kBackground, kGripper };
void DrawPanelPart(kwui::limnor::Limnor* surface, IControlView* view, PanelPart part);

}  // namespace ColorThemePanelSupport
