// tintoro_host: the stand-in host program. Starts the host with the module
// (the built one, or the path given), prints what the module registered and
// what its resource file defines, and shuts down. Exit status 0 when the
// module loaded and everything it declares fits together, 1 otherwise.
#include <cstdio>
#include <string>
#include <vector>

#include "host/app/core/StandInHost.h"
#include "host/sdk/runtime/Boss.h"
#include "host/sdk/runtime/ClassTable.h"
#include "host/sdk/runtime/ImplementationTable.h"

#ifndef TINTORO_MODULE_PATH
#error "TINTORO_MODULE_PATH names the built module"
#endif

namespace {

void PrintModule(const LoadedPlugIn& p) {
  std::printf("module   %s\n", p.path.c_str());
  std::printf("plug-in  id 0x%X, file %s\n", p.id.Get(), p.file.c_str());
  std::printf("resource folder %s: %zu file(s)", p.resources.folder.c_str(), p.resources.files.size());
  for (const std::string& f : p.resources.files) std::printf(" %s", f.c_str());
  std::printf("\n  %zu class(es), %zu add-in(s), %zu translation(s), %zu layout(s)\n", p.resources.classes.size(),
              p.resources.addIns.size(), p.resources.translations.size(), p.resources.layouts.size());
  for (const ClassDefinition& c : p.resources.classes)
    std::printf("  class 0x%X %s: %zu interface(s)\n", c.id.Get(), c.name.c_str(), c.interfaces.size());
  for (const auto& [target, entry] : p.resources.addIns)
    std::printf("  add-in on 0x%X %s: interface 0x%X -> implementation 0x%X\n", target.Get(),
                ClassTable::NameOf(target).c_str(), entry.iid.Get(), entry.impl.Get());
}

void PrintRegistrations(const std::vector<LoadedPlugIn>& plugIns) {
  for (const LoadedPlugIn& p : plugIns) {
    std::size_t count = 0;
    std::printf("registered by plug-in 0x%X, in the order received:\n", p.id.Get());
    for (const ImplementationEntry& e : ImplementationTable::Entries()) {
      if (e.plugin != p.id) continue;
      ++count;
      std::printf("  implementation 0x%X  size %u%s%s%s\n", e.id.Get(), e.sizeOf(), e.readWrite ? "  readWrite" : "",
                  e.dataReadWrite ? "  dataReadWrite" : "", e.dataReset ? "  dataReset" : "");
    }
    std::printf("  %zu implementation(s)\n", count);
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> modules;
  for (int i = 1; i < argc; ++i) modules.push_back(argv[i]);
  if (modules.empty()) modules.push_back(TINTORO_MODULE_PATH);

  StandInHost host;
  const bool started = host.Start(modules);
  for (const LoadedPlugIn& p : host.PlugIns()) PrintModule(p);
  PrintRegistrations(host.PlugIns());
  host.ShutDown();
  for (const std::string& e : host.Errors()) std::fprintf(stderr, "error: %s\n", e.c_str());
  if (!started || !host.Errors().empty()) return 1;
  std::printf("host shut down cleanly: no object left, module unloaded\n");
  return 0;
}
