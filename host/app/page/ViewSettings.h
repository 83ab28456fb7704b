// The session-wide settings that drawing and snapshots read, settable by the
// host and by tests: the screen resolution (application, 324) and the display
// preferences (session workspace, 456, with their settings 458). Defaults:
// 72 ppi; flag true; quality 0 (1, 1, 0), 1 (1, 1, 2), 2 (2, 2, 3).
// Main thread only; they act on the running host's session.
#pragma once

#include "host/sdk/NxTypes.h"

class ViewSettings {
 public:
  static void SetScreenResolution(NxReal pixelsPerInch);
  static void SetDisplayPrefsFlag(bool16 flag);
  // The three values of the setting of quality 0, 1 or 2; other qualities change nothing.
  static void SetDisplaySetting(int32 quality, int32 first, int32 second, int32 third);
};
