// The tool area's part of the host's start and shut-down. StartTools runs
// once the session, the application, the utilities and the session workspace
// exist: the tools are made and initialised, every tracker register
// registers, the host's tool becomes active (before any observer can hear
// it), and the active context follows the views. StopTools runs first at
// shut-down: the application announces that it quits, a running gesture is
// aborted and the active tool deselected (its watchers stop) before the
// tools, documents and session go. Main thread only.
#pragma once

#include "host/sdk/NxTypes.h"

void StartTools();
void StopTools();
// The application's subject announces a state change (kApplicationQuitting, ...)
// with the status given (0: it goes ahead).
void AnnounceApplicationState(int32 state, int32 status);
// After everything else went: the area's records and state are cleared.
void ClearTools();
