/*
 * Ties registration with the application's event dispatcher to the highlight kept by ToolState.
 * While registered, a pointer move is converted from window to pasteboard coordinates, the virtual
 * GetItemUnderPoint picks an item, and ToolState receives that item or an invalid reference.
 * fWatching guards registration per object, whereas fHitItemRef is static, so all watchers
 * overwrite the same one.
 */
#include "host/sdk/tool/PageItemRolloverMouseWatcher.h"

#include "host/sdk/InterfacePtr.h"
#include "host/sdk/ObjectModel.h"
#include "host/sdk/page/IControlView.h"
#include "host/sdk/runtime/ToolState.h"
#include "host/sdk/tool/IEventDispatcher.h"

UIDRef PageItemRolloverMouseWatcher::fHitItemRef;

namespace {

InterfacePtr<IEventDispatcher> QueryDispatcher() {
  ISession* session = GetExecutionContextSession();
  InterfacePtr<IApplication> app(session ? session->QueryApplication() : nullptr);
  return InterfacePtr<IEventDispatcher>(app.get(), kEventDispatcherInterfaceID);
}

}  // namespace

PageItemRolloverMouseWatcher::PageItemRolloverMouseWatcher(INxUnknown* boss) : CNxUnknown<IMouseWatcher>(boss) {}

PageItemRolloverMouseWatcher::~PageItemRolloverMouseWatcher() {
  // A watcher still registered must not be called after it is gone.
  if (fWatching) StopWatching();
}

void PageItemRolloverMouseWatcher::StartWatching() {
  if (fWatching) return;
  InterfacePtr<IEventDispatcher> dispatcher = QueryDispatcher();
  // Without a dispatcher fWatching stays false, so a later call can try again.
  if (!dispatcher) return;
  dispatcher->AddMouseWatcher(this);
  fWatching = true;
}

void PageItemRolloverMouseWatcher::StopWatching() {
  if (!fWatching) return;
  if (InterfacePtr<IEventDispatcher> dispatcher = QueryDispatcher()) dispatcher->RemoveMouseWatcher(this);
  fWatching = false;
  // Only the highlight goes here; fHitItemRef keeps the last item until the next move or
  // ClearCache.
  DoInvalidateRollover();
}

void PageItemRolloverMouseWatcher::MouseMoved(IControlView* view, const tagPOINT& windowPoint) {
  if (!fWatching) return;
  fHitItemRef = view ? GetItemUnderPoint(view, view->WindowToPasteboard(NxPoint(windowPoint.x, windowPoint.y)))
                     : kInvalidUIDRef;
  // fHitItemRef is stored first so that a WantsRollover override can judge the new item; it is not
  // asked when the reference is invalid.
  ToolState::SetRolloverItem(fHitItemRef.IsValid() && WantsRollover() ? fHitItemRef : kInvalidUIDRef);
}

UIDRef PageItemRolloverMouseWatcher::GetItemUnderPoint(IControlView*, const NxPoint&) { return kInvalidUIDRef; }

bool16 PageItemRolloverMouseWatcher::WantsRollover() { return kTrue; }

void PageItemRolloverMouseWatcher::DoInvalidateRollover() { ToolState::InvalidateRollover(); }

void PageItemRolloverMouseWatcher::ClearCache() { fHitItemRef = kInvalidUIDRef; }
