/*
 * Turns key events from the application's dispatcher into changes of the shared theme state.
 * StartWatching registers the watcher and StopWatching removes it; between them WatchEvent filters
 * each event, hands it to KeyDown or KeyUp, and then asks the application to update. KeyDown steps
 * colours and themes, leaves apply mode or sets the direct-add flag, and KeyUp undoes what lasts
 * only while a key is held.
 */
#include "colortheme/ColorThemeToolEventWatcher.h"

#include "colortheme/ColorThemeIDs.h"
#include "colortheme/ColorThemeToolUtils.h"
#include "colortheme/IColorThemeAppData.h"
#include "colortheme/IColorThemeToolPanelMgr.h"
#include "host/sdk/IDialogMgr.h"
#include "host/sdk/WLocaleSetting.h"
#include "host/sdk/tool/IApplicationUpdate.h"
#include "host/sdk/tool/IEventDispatcher.h"
#include "host/sdk/tool/IKeyRoutingUtils.h"
#include "host/sdk/tool/IMouseWatcher.h"
#include "host/sdk/tool/KeyState.h"
#include "host/sdk/tool/KwUtils.h"
#include "plugin/ImplementationRegistration.h"

// The locale is read at each call, so a locale change applies from the next key event.
VirtualKey ColorThemeDirectAddKey() {
  return VirtualKey(WLocaleSetting::GetLocale().GetFeatureSet() == kJapaneseFeatureSet ? u'1' : u'Q');
}

EventTypeMask ColorThemeToolEventWatcher::WatchEvent(IEvent* event) {
  InterfacePtr<IApplication> application = ColorThemeToolUtils::QueryApplication();
  InterfacePtr<IDialogMgr> dialogs(application, kDialogMgrInterfaceID);
  // These early exits also skip the application update. A missing dialog manager doesn't block the
  // keys.
  if (!fWatching || (dialogs && dialogs->IsAlertSuppressed())) return kColorThemeKeyEventTypes;
  if (event->GetType() == kKeyDownEvent) {
    KeyDown(event);
  } else if (event->GetType() == kKeyUpEvent) {
    KeyUp(event);
  } else {
    return kColorThemeKeyEventTypes;
  }
  InterfacePtr<IApplicationUpdate> update(application, kApplicationUpdateInterfaceID);
  if (update) update->UpdateApplication();
  return kColorThemeKeyEventTypes;
}

void ColorThemeToolEventWatcher::KeyDown(IEvent* event) {
  InterfacePtr<IColorThemeAppData> state = QueryColorThemeAppData();
  const VirtualKey key = event->GetVirtualKey();
  // Cmd is tested only on the press. KeyUp clears the flag without that test, so pressing Cmd
  // while the key is held can't leave the flag set.
  if (state && key == ColorThemeDirectAddKey() && !IsCommandKeyPressed()) state->SetDirectAdd(kTrue);
  InterfacePtr<IKeyRoutingUtils> routing(
      static_cast<IKeyRoutingUtils*>(UtilsBoss::QueryUtils(kKeyRoutingUtilsInterfaceID)));
  // Esc is let through in either mode; the arrow branches below are therefore reached only in
  // apply mode.
  if (state && routing && routing->IsKeyForActiveTool() &&
      (state->GetToolMode() == kColorThemeModeApply || key == kVirtualEscapeKey)) {
    if (key == kVirtualLeftArrowKey || key == kVirtualRightArrowKey) {
      StepSelectedColor(key == kVirtualRightArrowKey);
      event->SetEventHandledState(kEventHandled);
    } else if (key == kVirtualUpArrowKey || key == kVirtualDownArrowKey) {
      StepActiveThemeKind(key == kVirtualDownArrowKey);
      // The arrow is marked handled even when there was nothing to step to, as with a single
      // stored theme.
      event->SetEventHandledState(kEventHandled);
    } else if (key == kVirtualEscapeKey && !kw_utils::GetOpenPopupWindow()) {
      // ColorThemeToolObserver answers a tool mode notification by showing the panel, so HidePanel
      // has to come after this call. Esc is marked handled only if a visible panel was hidden.
      state->SetToolMode(kColorThemeModePick);
      state->ResetThemes();
      InterfacePtr<IColorThemeToolPanelMgr> panel = QueryColorThemeToolPanelMgr();
      if (panel && panel->IsPanelVisible()) {
        panel->HidePanel();
        event->SetEventHandledState(kEventHandled);
      }
    }
  }
  // Outside the block above, so the rollover pauses in pick mode too and without the theme state.
  if (key == kVirtualCmdKey) SetRollover(false);
}

void ColorThemeToolEventWatcher::KeyUp(IEvent* event) {
  const VirtualKey key = event->GetVirtualKey();
  if (key == ColorThemeDirectAddKey()) {
    InterfacePtr<IColorThemeAppData> state = QueryColorThemeAppData();
    if (state) state->SetDirectAdd(kFalse);
  }
  if (key == kVirtualCmdKey) SetRollover(true);
}

void ColorThemeToolEventWatcher::SetRollover(bool on) {
  InterfacePtr<IMouseWatcher> rollover(fBoss, kColorThemeToolMouseWatcherInterfaceID);
  if (!rollover) return;
  if (on) {
    rollover->StartWatching();
  } else {
    rollover->StopWatching();
  }
}

void ColorThemeToolEventWatcher::StartWatching() {
  if (fWatching) return;
  InterfacePtr<IEventDispatcher> dispatcher(ColorThemeToolUtils::QueryApplication(), kEventDispatcherInterfaceID);
  if (!dispatcher) return;
  dispatcher->AddEventWatcher(this, kColorThemeKeyEventTypes);
  // Set only after registration, so a start that found no dispatcher can be tried again.
  fWatching = kTrue;
}

void ColorThemeToolEventWatcher::StopWatching() {
  if (!fWatching) return;
  InterfacePtr<IEventDispatcher> dispatcher(ColorThemeToolUtils::QueryApplication(), kEventDispatcherInterfaceID);
  if (dispatcher) dispatcher->RemoveEventWatcher(this, kColorThemeStopEventTypes);
  fWatching = kFalse;
}

void ColorThemeToolEventWatcher::StepSelectedColor(bool16 forward) {
  InterfacePtr<IColorThemeAppData> state = QueryColorThemeAppData();
  const int32 n = static_cast<int32>(state->GetThemeColors(state->GetActiveThemeKind()).size());
  if (n <= 0) return;
  const int32 i = static_cast<int32>(state->GetSelectedColorIndex());
  // Adding n before the remainder keeps the left step from going negative. With five colours, Left
  // from 0 gives (0 - 1 + 5) % 5 = 4 and Right from 4 gives 5 % 5 = 0.
  const int32 next = forward ? (i + 1) % n : (i - 1 + n) % n;
  state->SetSelectedColorIndex(static_cast<uint32>(next));
}

void ColorThemeToolEventWatcher::StepActiveThemeKind(bool16 forward) {
  InterfacePtr<IColorThemeAppData> state = QueryColorThemeAppData();
  const uint32 n = state->GetThemeCount();
  if (n <= 1) return;
  const uint32 p = state->IndexOfThemeKind(state->GetActiveThemeKind());
  // This value is taken as no position for the active kind, and the active theme then stays as it
  // is.
  if (p == 0xFFFFFFFFu) return;
  // The arithmetic is unsigned: with p = 0 and n = 3, p - 1 wraps round and adding n brings it
  // back to 2, the last theme. The selected colour index is not touched.
  const uint32 next = forward ? (p + 1) % n : (p - 1 + n) % n;
  state->SetActiveThemeKind(state->GetThemeKindAt(next));
}

DEFINE_IMPLEMENTATION(ColorThemeToolEventWatcher, kColorThemeToolEventWatcherImpl)
