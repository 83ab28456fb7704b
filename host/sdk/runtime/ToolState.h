// Host side: the state behind the tool area's SDK pieces: the modifier keys
// now, the modal cursors alive, the popup open now and the rollover highlight.
// The host's event dispatch writes the keys; the SDK classes write the rest;
// the host and tests read it. Main thread only; Reset at host shut-down.
#pragma once

#include <vector>

#include "host/sdk/HostSdkApi.h"
#include "host/sdk/INxUnknown.h"
#include "host/sdk/UID.h"
#include "host/sdk/tool/AcquireModalCursor.h"

class IControlView;

class HOST_SDK_API ToolState {
 public:
  // The modifier bits of IEvent.h held now.
  static void SetModifiers(uint32 modifiers);
  static uint32 GetModifiers();

  // Modal cursors, oldest first; the one shown is the newest of the highest priority.
  static void AddModalCursor(const AcquireModalCursor* cursor);
  static void RemoveModalCursor(const AcquireModalCursor* cursor);
  // nil when no modal cursor is alive.
  static const AcquireModalCursor* GetModalCursor();

  // Not owned; nil when no popup is open.
  static void SetOpenPopupWindow(INxUnknown* window);
  static INxUnknown* GetOpenPopupWindow();

  // The rollover highlight: the item highlighted now (kInvalidUIDRef: none),
  // and how often the highlight was taken away (DoInvalidateRollover).
  static void SetRolloverItem(const UIDRef& item);
  static UIDRef GetRolloverItem();
  static void InvalidateRollover();
  static uint32 GetRolloverInvalidations();

  static void Reset();
};
