// Writing a spread as rendered: its pages (the rectangle around them) on
// white paper, drawn through SnapshotUtilsEx as the module's snapshots are,
// written as a PNG file. Main thread; the host's renderer must be installed.
#pragma once

#include <string>

#include "host/sdk/IDataBase.h"

// False with error set when the spread has no pages, the snapshot fails or
// the file cannot be written.
bool WriteSpreadPng(IDataBase* db, UID spread, NxReal resolution, const std::string& path, std::string& error);
