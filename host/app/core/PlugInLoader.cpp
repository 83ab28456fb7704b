/*
 * Takes a plug-in from a path to a loaded module with its id, its own file name and its resources,
 * and takes it down again. Load fills one LoadedPlugIn step by step, and a step that fails goes
 * through Fail, which frees the module. Register is valid after a successful Load, and Unload ends
 * the use of the plug-in pointer, which came from the module.
 */
#include "host/app/core/PlugInLoader.h"

#include <filesystem>

#include "host/sdk/HostText.h"
#include "win32/Kernel32Module.h"

namespace {

using DllMainFn = BOOL (*)(HINSTANCE, DWORD, LPVOID);
// The reason codes Windows defines for DllMain.
constexpr DWORD kProcessDetach = 0;
constexpr DWORD kProcessAttach = 1;

// Needs out->path set, as it begins the message. Clearing both pointers makes a later Register or
// Unload do nothing.
bool Fail(LoadedPlugIn* out, std::string* error, std::string why) {
  *error = out->path + ": " + why;
  if (out->module) FreeLibrary(out->module);
  out->module = nullptr;
  out->plugIn = nullptr;
  return false;
}

}  // namespace

std::string PlugInLoader::ResourceFolderOf(const std::string& plugInFile) {
  return (std::filesystem::path(plugInFile).parent_path() / "resources").string();
}

bool PlugInLoader::Load(const std::string& path, const PluginID& fallbackId, LoadedPlugIn* out, std::string* error) {
  *out = LoadedPlugIn();
  out->path = path;
  const std::u16string widePath = hosttext::Utf8ToUtf16(path);
  out->module = LoadLibraryW(widePath.c_str());
  if (!out->module) return Fail(out, error, std::string("cannot be loaded: ") + LastLoadError());
  auto dllMain = reinterpret_cast<DllMainFn>(GetProcAddress(out->module, "DllMain"));
  auto getPlugIn = reinterpret_cast<GetPlugInFn>(GetProcAddress(out->module, "GetPlugIn"));
  if (!dllMain || !getPlugIn) return Fail(out, error, "does not export DllMain and GetPlugIn");
  if (!dllMain(reinterpret_cast<HINSTANCE>(out->module), kProcessAttach, nullptr))
    return Fail(out, error, "its DllMain refused to attach (it could not find its own file)");
  out->plugIn = getPlugIn();
  if (!out->plugIn) return Fail(out, error, "GetPlugIn gave no plug-in object");
  // The real host knows a plug-in's id from its resources before it asks for the file.
  const std::string folder = ResourceFolderOf(path);
  out->resources = ResourceFile::ReadFolder(folder);
  const uint32 declared = out->resources.pluginId;
  // A declared id of 0 counts as none, so the fallback is used.
  out->plugIn->SetPluginID(declared != 0 ? PluginID(declared) : fallbackId);
  out->id = out->plugIn->GetPluginID();
  out->file = hosttext::Utf16ToUtf8(out->plugIn->GetPlugInFile().GetTString());
  if (out->file.empty()) return Fail(out, error, "the plug-in names no file of its own");
  // The resources that count are those beside the file the plug-in names; read again only
  // when that is not where the module was loaded from.
  if (ResourceFolderOf(out->file) != folder) out->resources = ResourceFile::ReadFolder(ResourceFolderOf(out->file));
  return true;
}

void PlugInLoader::Register(const LoadedPlugIn& plugIn) {
  if (plugIn.plugIn) plugIn.plugIn->RegisterImplementations(plugIn.id);
}

void PlugInLoader::Unload(LoadedPlugIn& plugIn) {
  if (!plugIn.module) return;
  // Has to run while the module is still attached and its code still loaded, so it comes before
  // the detach call and FreeLibrary.
  if (plugIn.plugIn) plugIn.plugIn->AboutToUnload();
  if (auto dllMain = reinterpret_cast<DllMainFn>(GetProcAddress(plugIn.module, "DllMain")))
    dllMain(reinterpret_cast<HINSTANCE>(plugIn.module), kProcessDetach, nullptr);
  FreeLibrary(plugIn.module);
  plugIn.module = nullptr;
  plugIn.plugIn = nullptr;
}
