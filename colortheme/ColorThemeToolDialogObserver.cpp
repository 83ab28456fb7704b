/*
 * Connects the open panel to the session workspace, the application and two buttons, then routes
 * each notification by its protocol. Update is the hub: theme changes reset the dialog fields, a
 * reset raises the panel, and a button press goes through ButtonPressed to the swatch helper or to
 * UploadActiveTheme. The upload button's state spans two calls: UploadActiveTheme disables it, and
 * a later kChromoraUploadProtocol notification enables it again. AutoAttach and AutoDetach walk
 * the same two tables, so each subscription made there has its counterpart.
 */
#include "colortheme/ColorThemeToolDialogObserver.h"

#include <boost/make_shared.hpp>

#include "cloud/IChromora.h"
#include "colortheme/ColorThemePanelGeometry.h"
#include "colortheme/ColorThemePanelIDs.h"
#include "colortheme/ColorThemePanelSupport.h"
#include "colortheme/ColorThemeToolUtils.h"
#include "colortheme/ColorThemeUsage.h"
#include "colortheme/IColorThemeAppData.h"
#include "colortheme/IColorThemeToolPanelMgr.h"
#include "host/sdk/ISession.h"
#include "host/sdk/tool/ApplicationStateChange.h"
#include "host/sdk/tool/KeyState.h"
#include "host/sdk/tool/ToolIDs.h"
#include "plugin/ImplementationRegistration.h"

namespace {

using ColorThemePanelSupport::AttachOnce;
using ColorThemePanelSupport::DetachIfAttached;

// A protocol added here is attached and detached without further code, but it needs its own branch
// in Update, or it falls through to the base class.
const NxIID kWorkspaceProtocols[] = {kColorThemeDataProtocol, kColorThemeResetProtocol, kColorThemeToolModeProtocol,
                                     kChromoraUploadProtocol};
// A button added here also needs a branch in ButtonPressed, which ignores widget IDs it doesn't
// know.
const WidgetID kButtons[] = {kColorThemeAddToSwatchesWidgetID, kColorThemeUploadWidgetID};

InterfacePtr<ISubject> WorkspaceSubject() {
  return InterfacePtr<ISubject>(ColorThemePanelSupport::QuerySessionWorkspace(), kSubjectInterfaceID);
}

InterfacePtr<ISubject> ApplicationSubject() {
  return InterfacePtr<ISubject>(ColorThemeToolUtils::QueryApplication(), kSubjectInterfaceID);
}

// A missing panel manager counts as a hidden panel, so Update then skips its refresh and raise
// work.
bool16 PanelVisible() {
  InterfacePtr<IColorThemeToolPanelMgr> panels = QueryColorThemeToolPanelMgr();
  return panels ? panels->IsPanelVisible() : kFalse;
}

}  // namespace

void ColorThemeToolDialogObserver::AutoAttach() {
  CDialogObserver::AutoAttach();
  InterfacePtr<ISubject> workspace = WorkspaceSubject();
  for (const NxIID& protocol : kWorkspaceProtocols) AttachOnce(workspace.get(), this, protocol);
  AttachOnce(ApplicationSubject().get(), this, kApplicationStateProtocol);
  InterfacePtr<IPanelControlData> panel(this, kPanelControlDataInterfaceID);
  for (const WidgetID& id : kButtons) AttachToWidget(id, kButtonPressProtocol, panel.get());
}

void ColorThemeToolDialogObserver::AutoDetach() {
  CDialogObserver::AutoDetach();
  InterfacePtr<ISubject> workspace = WorkspaceSubject();
  for (const NxIID& protocol : kWorkspaceProtocols) DetachIfAttached(workspace.get(), this, protocol);
  DetachIfAttached(ApplicationSubject().get(), this, kApplicationStateProtocol);
  InterfacePtr<IPanelControlData> panel(this, kPanelControlDataInterfaceID);
  for (const WidgetID& id : kButtons) DetachFromWidget(id, kButtonPressProtocol, panel.get());
}

void ColorThemeToolDialogObserver::Update(const ClassID& theChange, ISubject* theSubject, const NxIID& protocol,
                                          void* changedBy) {
  if (protocol == kApplicationStateProtocol) {
    // changedBy is untyped and is read as an ApplicationStateChange only after the protocol, the
    // message and the null test agree. A status other than 0 leaves the dialog open.
    if (theChange == kApplicationStateChangeMessage && changedBy &&
        static_cast<const ApplicationStateChange*>(changedBy)->GetStatus() == 0)
      CloseDialog(kFalse);
  } else if (protocol == kColorThemeToolModeProtocol || protocol == kColorThemeDataProtocol) {
    // A hidden panel is not reset, so changes made while it is out of sight cost nothing here.
    if (!PanelVisible()) return;
    InterfacePtr<IDialogController> controller(this, kDialogControllerInterfaceID);
    if (controller) controller->ResetDialog();
  } else if (protocol == kColorThemeResetProtocol) {
    if (!PanelVisible()) return;
    if (InterfacePtr<IColorThemeToolPanelMgr> panels = QueryColorThemeToolPanelMgr()) panels->BringPanelToFront();
  } else if (protocol == kButtonPressProtocol) {
    ButtonPressed(theSubject);
  } else if (protocol == kChromoraUploadProtocol) {
    // Neither the message nor changedBy is examined, so any notification on this protocol gives
    // the button back, whatever the result of the upload.
    if (IControlView* upload = ColorThemePanelSupport::FindWidget(this, kColorThemeUploadWidgetID))
      upload->Enable(kTrue, kTrue);
  } else {
    // Protocols handled above are not forwarded; the base class sees only the remaining ones.
    CDialogObserver::Update(theChange, theSubject, protocol, changedBy);
  }
}

void ColorThemeToolDialogObserver::ButtonPressed(ISubject* button) {
  InterfacePtr<IControlView> view(button, kControlViewInterfaceID);
  if (!view) return;
  const WidgetID id = view->GetWidgetID();
  if (id == kColorThemeAddToSwatchesWidgetID) {
    // Option/Alt is read when the press is handled, not when the mouse went down.
    ColorThemeToolUtils::AddThemeToSwatches(IsOptionAltKeyPressed());
    ReportUsageEvent(kUsageCategoryColorThemeTool, kUsageEventAddToSwatchButtonClick);
  } else if (id == kColorThemeUploadWidgetID) {
    // Set before the upload starts, so the press counts as use even when UploadActiveTheme returns
    // early.
    if (InterfacePtr<IColorThemeAppData> state = QueryColorThemeAppData()) state->SetThemeUsed();
    UploadActiveTheme();
  }
}

void ColorThemeToolDialogObserver::UploadActiveTheme() {
  InterfacePtr<IColorThemeAppData> state = QueryColorThemeAppData();
  if (!state) return;
  const ThemeKind kind = state->GetActiveThemeKind();
  TqVector<ColorArray> colors = state->GetThemeColors(kind);
  if (colors.size() == 0) return;
  InterfacePtr<IChromora> chromora(GetExecutionContextSession(), kChromoraInterfaceID);
  if (!chromora) return;  // without the cloud client the button does nothing

  const uint32 space = ColorThemePanelSupport::SwatchColorSpace();
  // Colours are converted only for a CMYK preference; otherwise they go out as stored. The space
  // value travels with them in UploadTheme and so must describe the converted numbers.
  if (space == kThemeColorSpaceCMYK)
    for (ColorArray& color : colors) color = ColorThemePanelSupport::ConvertToCMYK(color);
  // Comes after the three early returns, so a press that sends nothing leaves the button enabled.
  // Disabling it earlier would leave it grey with no upload to bring it back.
  if (IControlView* upload = ColorThemePanelSupport::FindWidget(this, kColorThemeUploadWidgetID)) upload->Disable(kTrue);

  InterfacePtr<IDocument> document = ColorThemePanelSupport::QueryFrontDocument();
  // Kept in a local because its address is passed to MakeUploadThemeName. A null pointer there
  // means no front document, which differs from a document with an empty name.
  const NxString documentName = document ? document->GetName() : NxString();
  NxString name = ColorThemePanelGeometry::MakeUploadThemeName(document ? &documentName : nullptr,
                                                               ColorThemeToolUtils::GetThemeKindName(kind));
  // The end of the upload arrives as kChromoraUploadProtocol; the result is the client's.
  auto callback = boost::make_shared<IChromora::ChromoraCallback>([](IChromora::ChromoraTaskResult&) {});
  chromora->UploadTheme(name, colors, space, static_cast<uint32>(kind), callback);
}

DEFINE_IMPLEMENTATION(ColorThemeToolDialogObserver, kColorThemeToolDialogObserverImpl)
