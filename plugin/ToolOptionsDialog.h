// The options dialog of one of the module's tools: made by the application's
// dialog manager from the plug-in's 'VIEW' layout of the given id, in the
// host's locale, and opened modally. Main thread only.
#pragma once

#include "host/sdk/NxTypes.h"

// Nothing opens when the host has no dialog manager or cannot make the dialog.
void OpenToolOptionsDialog(uint32 layoutID);
