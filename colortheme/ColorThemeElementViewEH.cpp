/*
 * Handles a mouse press on a theme colour element. The press first stores the element's index as
 * the selected colour in the shared tool state, then DragColor decides whether it becomes a drag.
 * The selection therefore stays even when no drag follows.
 */
#include "colortheme/ColorThemeElementViewEH.h"

#include "colortheme/ColorThemePanelIDs.h"
#include "colortheme/ColorThemeUsage.h"
#include "colortheme/IColorThemeAppData.h"
#include "host/sdk/CmdUtils.h"
#include "host/sdk/ISession.h"
#include "host/sdk/ObjectModel.h"
#include "host/sdk/tool/IEvent.h"
#include "host/sdk/widget/IDragDrop.h"
#include "host/sdk/widget/IWidgetData.h"
#include "plugin/ImplementationRegistration.h"

namespace {
// The event's state once a drag started from it.
constexpr int32 kDragStartedState = 1;
}  // namespace

bool16 ColorThemeElementViewEH::LButtonDn(IEvent* event) {
  InterfacePtr<IColorThemeAppData> state = QueryColorThemeAppData();
  InterfacePtr<IIntData> index(this, kColorThemeElementIndexInterfaceID);
  // With three active colours the indexes 0, 1 and 2 pass; an element beyond them leaves the state
  // untouched.
  if (!state || !index || index->Get() < 0 || static_cast<uint32>(index->Get()) >= state->GetActiveColorCount())
    return kFalse;
  state->SetSelectedColorIndex(static_cast<uint32>(index->Get()));
  if (state->GetToolMode() == kColorThemeModePick) state->SetToolMode(kColorThemeModeApply);
  // A plain click returns kFalse although it has changed the selection, because the result tells
  // only whether a drag started.
  return DragColor(event);
}

bool16 ColorThemeElementViewEH::DragColor(IEvent* event) {
  InterfacePtr<IDragDropSource> source(this, kDragDropSourceInterfaceID);
  if (!source || !source->WillDrag(event)) return kFalse;
  bool16 patient = kFalse;
  if (!IsUserStartingDrag(event, patient, nullptr)) return kFalse;
  InterfacePtr<IDragDropController> controller(GetExecutionContextSession(), kDragDropControllerInterfaceID);
  if (!controller) return kFalse;
  ICommandSequence* sequence = CmdUtils::BeginCommandSequence();
  if (sequence) sequence->SetName(NxString("DragThemeColor"));
  controller->StartDrag(source.get(), event, 0);
  if (event) event->SetEventHandledState(kDragStartedState);
  ReportUsageEvent(kUsageCategoryColorThemeTool, kUsageEventColorDrop);
  // Closes only a sequence that was opened; the drag itself runs without one too.
  if (sequence) CmdUtils::EndCommandSequence(sequence);
  return kTrue;
}

DEFINE_IMPLEMENTATION(ColorThemeElementViewEH, kColorThemeElementViewEHImpl)
