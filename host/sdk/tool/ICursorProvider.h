// ICursorProvider (on a tool's boss): the cursor of the active tool. The host
// asks it at every pointer move over a view while no modal cursor is held.
// Main thread only.
#pragma once

#include "host/sdk/INxUnknown.h"
#include "host/sdk/tool/CursorSpec.h"
#include "host/sdk/tool/ToolIDs.h"
#include "win32/WinTypes.h"

class IControlView;

class ICursorProvider : public INxUnknown {
 public:
  // view under the pointer (nil outside any), windowPoint in its window,
  // modifiers the modifier bits of IEvent.h.
  virtual CursorSpec GetCursor(IControlView* view, const tagPOINT& windowPoint, uint32 modifiers) = 0;
  // kTrue: the cursor depends on the modifier keys; the host asks again at
  // each key press and release, with the pointer still.
  virtual bool16 IsCursorOptionA() const = 0;
  // kTrue: the cursor depends on what lies under the pointer. The stand-in
  // asks at every move whatever this answers.
  virtual bool16 IsCursorOptionB() const = 0;
};
