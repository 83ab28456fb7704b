// The colour theme panel as the module drew it, for the main job: the open
// panel (placed by the module beside the picked point) and its popup list of
// themes, each drawn through the raster port at two pixels a point and
// written as PNG. Main thread, after a session that left the panel open.
#pragma once

#include <string>

#include "host/sdk/page/IControlView.h"

// Draws the widget and what it holds at two pixels a point and writes the
// PNG; false, with the reason in error, when it is too large or the file
// cannot be written.
bool WriteWidget(IControlView* view, const std::string& path, std::string& error);

// Prints where the panel stands; opens the popup for its picture and closes
// it again. False, with the reason in error, without an open panel or when
// a file cannot be written.
bool WritePanelPictures(const std::string& panelPath, const std::string& popupPath, std::string& error);
