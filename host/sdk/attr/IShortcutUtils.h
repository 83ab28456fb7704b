// IShortcutUtils (90379): the keyboard shortcut the user gave a tool, as the
// text a tip shows ("E", "Shift+I"). Main thread only.
#pragma once

#include "host/sdk/INxUnknown.h"
#include "host/sdk/NxString.h"

class IShortcutUtils : public INxUnknown {
 public:
  // Empty when the tool has none. context and withMenu are the host's.
  virtual NxString GetToolShortcutText(const ClassID& toolClass, int32 context, bool16 withMenu) const = 0;
  // Host and tests: gives the tool its shortcut (empty removes it).
  virtual void SetToolShortcut(const ClassID& toolClass, const NxString& text) = 0;
};
