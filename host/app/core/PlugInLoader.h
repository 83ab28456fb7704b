// Loads a plug-in module the way the Windows loader and the host do:
// LoadLibraryW, DllMain(module, attach), GetPlugIn, SetPluginID,
// GetPlugInFile, and the resource folder found beside that file. The id given
// is the plug-in's own id from its resources (read beside the module path
// first) or, when they declare none, the fallback the caller passes.
// Registering is a separate step, because it needs the session.
#pragma once

#include <string>

#include "host/app/core/ResourceFile.h"
#include "host/sdk/IPlugIn.h"
#include "win32/WinTypes.h"

struct LoadedPlugIn {
  std::string path;      // as asked for
  HMODULE module = nullptr;
  IPlugIn* plugIn = nullptr;
  PluginID id;
  std::string file;      // what GetPlugInFile answered (UTF-8)
  ResourceFile resources;
};

class PlugInLoader {
 public:
  // False with *error set when a step fails; what was loaded is unloaded again.
  static bool Load(const std::string& path, const PluginID& fallbackId, LoadedPlugIn* out, std::string* error);
  // The plug-in registers its implementations into the session's registry.
  static void Register(const LoadedPlugIn& plugIn);
  // DllMain(module, detach), then the module is unloaded.
  static void Unload(LoadedPlugIn& plugIn);
  // The folder a plug-in file's resources live in: resources/ beside the file.
  static std::string ResourceFolderOf(const std::string& plugInFile);
};
