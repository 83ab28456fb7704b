// ToolRecords: what the tool area did that a user would see, for tests and
// the scenario runner: the cursors shown (one per choice), the cursor
// drawings, the marquees drawn and erased, the application updates asked
// for, and the gestures of the host's own tool. Main thread only; cleared
// with the host's other records and at shut-down.
#pragma once

#include <memory>
#include <vector>

#include "host/app/tools/CursorDrawing.h"
#include "host/sdk/NxRect.h"
#include "host/sdk/tool/CursorSpec.h"

class IControlView;

struct MarqueeRecord {
  const IControlView* view;  // compare only
  NxRect rect;
  bool16 draw;
};

struct CursorRecord {
  CursorSpec cursor;
  bool modal;
  // The drawing made for it; nil for a plain cursor.
  std::shared_ptr<const CursorDrawing> drawing;
};

class ToolRecords {
 public:
  static std::vector<CursorRecord>& Cursors();
  static std::vector<MarqueeRecord>& Marquees();
  static std::vector<std::string>& HostToolGestures();
  static uint32& ApplicationUpdates();
  static void Clear();
};
