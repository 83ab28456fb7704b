/*
 * Keeps one tool boss per tool class and one active tool per tool type, and tells observers when
 * the active tool changes. Installing, querying and activating share the same objects, because
 * each boss is made through MakeBoss, which caches it in fTools. fActive holds references of its
 * own, so RemoveTools deselects and drops those before it empties fTools.
 */
#include "host/app/tools/ToolBoxUtils.h"

#include "host/sdk/ISubject.h"
#include "host/sdk/ObjectModel.h"
#include "host/sdk/runtime/Boss.h"
#include "host/sdk/runtime/ClassTable.h"
#include "host/sdk/runtime/ImplementationTable.h"
#include "host/sdk/tool/IToolManager.h"

namespace {

void AnnounceToolChange(ITool* tool) {
  ISession* session = GetExecutionContextSession();
  InterfacePtr<IApplication> app(session ? session->QueryApplication() : nullptr);
  InterfacePtr<IToolManager> manager(app.get(), kToolManagerInterfaceID);
  InterfacePtr<INxUnknown> changeObject(manager ? manager->QueryToolChangeObject() : nullptr);
  InterfacePtr<ISubject> subject(changeObject.get(), kSubjectInterfaceID);
  if (subject) subject->Change(kToolChangeMessage, kToolChangeProtocol, tool);
}

const InterfaceEntry* ToolEntry(const std::vector<InterfaceEntry>& interfaces) {
  for (const InterfaceEntry& e : interfaces)
    if (e.iid == kToolInterfaceID) return &e;
  return nullptr;
}

}  // namespace

ToolBoxUtils* GetToolBox() {
  // The host's own part of the utilities boss.
  return static_cast<ToolBoxUtils*>(InterfacePtr<IToolBoxUtils>(
      static_cast<IToolBoxUtils*>(UtilsBoss::QueryUtils(kToolBoxUtilsInterfaceID))).get());
}

ToolBoxUtils::~ToolBoxUtils() { RemoveTools(); }

INxUnknown* ToolBoxUtils::MakeBoss(const ClassID& toolClass) const {
  auto it = fTools.find(toolClass);
  if (it == fTools.end()) {
    if (!ClassTable::IsDefined(toolClass)) return nullptr;
    // A failed creation is not cached, so the next request tries again.
    InterfacePtr<INxUnknown> tool(::CreateObject(toolClass, kNxUnknownInterfaceID));
    if (!tool) return nullptr;
    it = fTools.emplace(toolClass, std::move(tool)).first;
  }
  return it->second.get();
}

INxUnknown* ToolBoxUtils::QueryTool(const ClassID& toolClass) const {
  INxUnknown* boss = MakeBoss(toolClass);
  if (boss) boss->AddRef();
  return boss;
}

ITool* ToolBoxUtils::QueryActiveTool(const ClassID& toolType) const {
  auto it = fActive.find(toolType);
  if (it == fActive.end() || !it->second) return nullptr;
  it->second->AddRef();
  return it->second.get();
}

bool16 ToolBoxUtils::SetActiveTool(ITool* tool, const ClassID& toolType) {
  if (!tool || tool->GetToolType() != toolType) return kFalse;
  InterfacePtr<ITool> keep(tool, kToolInterfaceID);
  InterfacePtr<ITool>& active = fActive[toolType];
  // The active tool can be chosen again: it is then deselected, selected and announced like any
  // other.
  if (InterfacePtr<ITool> old = active) old->Deselect();
  active = keep;
  tool->Select();
  // Comes last, so an observer that asks for the active tool already gets the new one, selected.
  AnnounceToolChange(tool);
  return kTrue;
}

void ToolBoxUtils::InstallTools() {
  // Counts only the tools that could be made: if the second of three classes carries no tool, the
  // other two get places 0 and 1.
  uint32 place = 0;
  for (const ClassID& cls : ClassTable::Classes()) {
    const std::vector<InterfaceEntry> interfaces = ClassTable::Resolve(cls);
    const InterfaceEntry* entry = ToolEntry(interfaces);
    if (!entry) continue;
    InterfacePtr<ITool> tool(MakeBoss(cls), kToolInterfaceID);
    if (!tool) continue;
    const ImplementationEntry* impl = ImplementationTable::Find(entry->impl);
    tool->Init(place++, impl ? impl->plugin : kInvalidPlugin);
  }
}

void ToolBoxUtils::RemoveTools() {
  std::map<ClassID, InterfacePtr<ITool>> active;
  // fActive is empty before any Deselect runs, so a second call, such as the destructor's after
  // StopTools, deselects nothing twice.
  active.swap(fActive);
  for (auto& [type, tool] : active)
    if (tool) tool->Deselect();
  active.clear();
  fTools.clear();
}
