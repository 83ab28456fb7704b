// The eyedropper's options dialog for the main job, as a user works it: the
// eyedropper tool selected and its options opened, the fill category's
// check box clicked off, the dialog written as drawn (raster port, two pixels
// a point) and confirmed with OK; the session filters that changed printed
// before and after. Main thread, with a document open; the dialog is the
// module's, the filters are the session's.
#pragma once

#include <string>

// False, with the reason in error, when the dialog does not open, has no
// fill check box or OK button, or the picture cannot be written.
bool RunEyeDropperOptions(const std::string& dialogPngPath, std::string& error);
