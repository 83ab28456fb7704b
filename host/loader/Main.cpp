// tintoro_host: the stand-in host program. Starts the host with the module
// (the built one, or the path given), prints what the module registered and
// what its resource file defines, and shuts down. With --document <file>, it
// also opens the document that JSON file describes and prints its spreads
// and items; with --render-page <png> as well, it writes the document's first
// spread as rendered (its pages, at 144 dpi) to that PNG file. With
// --scenario <file> it runs that scripted user session on the document
// before rendering and prints each step (host/app/testing/ScenarioRunner.h);
// --cursor-png <png> then writes the last cursor drawing the session made;
// --panel-png <png> the colour theme panel the session left open, and
// --popup-png <png> its popup list of themes.
// With --upload-scenario <file> it then starts the local theme service (a
// key and a signed-in identity made for the run), runs that session (which
// presses the theme panel's upload button) and prints how the upload ended
// (host/loader/CloudUploadRun.h).
// With --dialog-png <png>, before the session, it opens the eyedropper tool's
// options dialog, clicks the fill category off, writes the dialog as drawn
// there, confirms it and prints the session filters that changed
// (host/loader/EyeDropperOptionsRun.h).
// Exit status 0 when the module loaded, everything it declares fits
// together, the document opened, the session ran and the files were
// written, 1 otherwise.
#include <cstdio>
#include <string>
#include <vector>

#include "host/app/core/StandInHost.h"
#include "host/app/page/JsonDocumentReader.h"
#include "host/app/page/PageModel.h"
#include "host/app/testing/ScenarioRunner.h"
#include "host/app/view/PageRenderer.h"
#include "host/app/view/SpreadPicture.h"
#include "host/loader/CloudUploadRun.h"
#include "host/loader/ColorThemeStateReport.h"
#include "host/loader/EyeDropperOptionsRun.h"
#include "host/loader/PanelPictures.h"
#include "host/sdk/PersistUtils.h"
#include "host/sdk/runtime/Boss.h"
#include "host/sdk/runtime/ClassTable.h"
#include "host/sdk/runtime/ImplementationTable.h"
#include "tools/image/ImageFile.h"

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

// The resolution of --render-page: two pixels a point.
constexpr NxReal kPageResolution = 144.0;

// Writes the drawing over white (cursor pixels are translucent).
bool WriteCursorPng(const CursorDrawing& drawing, const std::string& path, std::string& error) {
  std::vector<uint8> rgb;
  rgb.reserve(std::size_t{drawing.Width()} * drawing.Height() * 3);
  for (uint32 y = 0; y < drawing.Height(); ++y) {
    for (uint32 x = 0; x < drawing.Width(); ++x) {
      const uint32 argb = drawing.PixelAt(x, y);
      const uint32 a = argb >> 24;
      for (int shift : {16, 8, 0})
        rgb.push_back(static_cast<uint8>((((argb >> shift) & 0xFF) * a + 255 * (255 - a) + 127) / 255));
    }
  }
  return WriteRgbPng(path, drawing.Width(), drawing.Height(), rgb, error);
}

// Runs the session in the open document; false (errors printed) when the
// script is faulty or the cursor cannot be written.
bool RunScenario(const std::string& path, const std::string& cursorPath) {
  ScenarioRunner runner;
  AddColorThemeStateReport(runner);
  const ScenarioReport report = runner.RunFile(path);
  std::fputs(report.Text().c_str(), stdout);
  if (!report.errors.empty()) return false;
  if (cursorPath.empty()) return true;
  std::string error = "the session drew no cursor";
  if (!report.lastDrawing || !WriteCursorPng(*report.lastDrawing, cursorPath, error)) {
    std::fprintf(stderr, "error: %s: %s\n", cursorPath.c_str(), error.c_str());
    return false;
  }
  std::printf("wrote the last cursor drawn to %s\n", cursorPath.c_str());
  return true;
}

// Runs the session with the local theme service up and prints how its upload
// ended; false (errors printed) when the service, the script or the upload failed.
bool RunUpload(StandInHost& host, const std::string& path) {
  CloudUploadRun upload;
  std::string error;
  const bool ok = upload.Start(host, error) && RunScenario(path, "") && upload.Finish(host, error);
  if (!error.empty()) std::fprintf(stderr, "error: %s\n", upload.Mask(error).c_str());
  return ok;
}

// Opens the described document, runs the sessions on it (given scenarioPath,
// uploadPath) and, given renderPath, writes its first spread there; false
// (errors printed) when any of it cannot be done.
bool OpenDocument(StandInHost& host, const std::string& path, const std::string& scenarioPath,
                  const std::string& cursorPath, const std::string& renderPath, const std::string& panelPath,
                  const std::string& popupPath, const std::string& uploadPath, const std::string& dialogPath) {
  DocumentDescription description;
  std::vector<std::string> errors;
  InterfacePtr<IDocument> document;
  if (JsonDocumentReader::ReadFile(path, description, errors)) document = host.OpenDocument(description, errors);
  for (const std::string& e : errors) std::fprintf(stderr, "error: %s\n", e.c_str());
  if (!document) return false;
  IDataBase* db = GetDataBase(document.get());
  const std::vector<UID> spreads = PageModel::Spreads(db);
  std::printf("document %s: %zu spread(s)\n", description.name.c_str(), spreads.size());
  for (UID spread : spreads) {
    const NxRect b = PageModel::PasteboardBounds(db, spread);
    std::printf("  spread %u (%g, %g, %g, %g): %zu object(s)\n", spread.Get(), b.left, b.top, b.right, b.bottom,
                PageModel::PaintOrder(db, spread).size());
  }
  if (!dialogPath.empty()) {
    std::string error;
    if (!RunEyeDropperOptions(dialogPath, error)) {
      std::fprintf(stderr, "error: %s: %s\n", dialogPath.c_str(), error.c_str());
      return false;
    }
  }
  if (!scenarioPath.empty() && !RunScenario(scenarioPath, cursorPath)) return false;
  if (!panelPath.empty()) {
    std::string error;
    if (!WritePanelPictures(panelPath, popupPath, error)) {
      std::fprintf(stderr, "error: %s: %s\n", panelPath.c_str(), error.c_str());
      return false;
    }
  }
  if (!uploadPath.empty() && !RunUpload(host, uploadPath)) return false;
  if (renderPath.empty()) return true;
  std::string error = "the document has no spread";
  if (spreads.empty() || !WriteSpreadPng(db, spreads.front(), kPageResolution, renderPath, error)) {
    std::fprintf(stderr, "error: %s: %s\n", renderPath.c_str(), error.c_str());
    return false;
  }
  std::printf("rendered spread %u to %s\n", spreads.front().Get(), renderPath.c_str());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> modules;
  std::string documentPath;
  std::string renderPath;
  std::string scenarioPath;
  std::string cursorPath;
  std::string panelPath;
  std::string popupPath;
  std::string uploadPath;
  std::string dialogPath;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    std::string* file = arg == "--document"      ? &documentPath
                        : arg == "--render-page" ? &renderPath
                        : arg == "--scenario"    ? &scenarioPath
                        : arg == "--cursor-png"  ? &cursorPath
                        : arg == "--panel-png"   ? &panelPath
                        : arg == "--popup-png"   ? &popupPath
                        : arg == "--upload-scenario" ? &uploadPath
                        : arg == "--dialog-png"  ? &dialogPath
                                                 : nullptr;
    if (file) {
      if (i + 1 == argc) {
        std::fprintf(stderr, "error: %s needs a file\n", arg.c_str());
        return 1;
      }
      *file = argv[++i];
    } else {
      modules.push_back(arg);
    }
  }
  if (modules.empty()) modules.push_back(TINTORO_MODULE_PATH);
  if ((!renderPath.empty() || !scenarioPath.empty() || !uploadPath.empty() || !dialogPath.empty()) &&
      documentPath.empty()) {
    std::fprintf(stderr, "error: --render-page, --scenario, --upload-scenario and --dialog-png need --document\n");
    return 1;
  }
  if (!cursorPath.empty() && scenarioPath.empty()) {
    std::fprintf(stderr, "error: --cursor-png needs --scenario\n");
    return 1;
  }
  if ((!panelPath.empty() && scenarioPath.empty()) || (!popupPath.empty() && panelPath.empty())) {
    std::fprintf(stderr, "error: --panel-png needs --scenario, --popup-png needs --panel-png\n");
    return 1;
  }

  StandInHost host;
  PageRenderer renderer;
  const bool started = host.Start(modules);
  for (const LoadedPlugIn& p : host.PlugIns()) PrintModule(p);
  PrintRegistrations(host.PlugIns());
  const bool documentOpened = !started || documentPath.empty() || OpenDocument(host, documentPath, scenarioPath, cursorPath, renderPath,
                                                                                      panelPath, popupPath, uploadPath, dialogPath);
  host.ShutDown();
  for (const std::string& e : host.Errors()) std::fprintf(stderr, "error: %s\n", e.c_str());
  if (!started || !documentOpened || !host.Errors().empty()) return 1;
  std::printf("host shut down cleanly: no object left, module unloaded\n");
  return 0;
}
