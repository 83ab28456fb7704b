/*
 * Builds selections and colour-theme suites whose behaviour a test chooses. NewScriptedSelection
 * first copies the plug-ins' add-ins onto the scripted class, then creates the selection and fills
 * its suite list, which GetConcreteSuites later filters by interface. DefineScriptedSuiteClasses
 * must have run before either factory is used.
 */
#include "host/app/suites/ScriptedSuites.h"

#include "colortheme/ColorThemeIDs.h"
#include "host/app/core/HostClasses.h"
#include "host/app/suites/ScriptedEyeDropperSuite.h"
#include "host/app/suites/SuiteHostIDs.h"
#include "host/sdk/HostClassIDs.h"
#include "host/sdk/ObjectModel.h"
#include "host/sdk/runtime/ClassTable.h"

void ScriptedColorThemeSuite::SetScript(const std::string& name, const Script& script, std::vector<std::string>* log) {
  SetLog(name, log);
  fScript = script;
}

// Keeps the order in which suites were added and leaves out those that lack iid. The vector is new
// on each call and nothing here holds on to it, so the caller owns it.
IConcreteSuiteList::SuiteList* ScriptedSuiteList::GetConcreteSuites(const NxIID& iid) const {
  auto* suites = new SuiteList;
  for (const InterfacePtr<INxUnknown>& suite : fSuites) {
    if (INxUnknown* answer = suite->QueryInterface(iid)) {
      // Borrowed: this selection holds the suite.
      answer->Release();
      suites->push_back(answer);
    }
  }
  return suites;
}

void ScriptedSuiteList::Add(INxUnknown* suite) {
  if (!suite) return;
  // InterfacePtr takes over a reference rather than adding one, so this AddRef supplies the one
  // that the list later releases.
  suite->AddRef();
  fSuites.emplace_back(suite);
}

namespace {

// The plug-ins' add-ins on the abstract selection, once per host.
void CopyPlugInAddIns() {
  bool ok = false;
  const std::vector<InterfaceEntry> own = ClassTable::Resolve(kScriptedSelectionClass, &ok);
  for (const InterfaceEntry& entry : ClassTable::Resolve(kAbstractSelectionSuiteClass)) {
    const ImplementationEntry* impl = ImplementationTable::Find(entry.impl);
    if (!impl || impl->plugin == kHostPluginID) continue;
    bool present = false;
    // An interface the class already has is not added again, so the class keeps its own suite list
    // entry and a second selection does not repeat the add-ins of the first.
    for (const InterfaceEntry& e : own) present = present || e.iid == entry.iid;
    if (!present) ClassTable::AddIn(kScriptedSelectionClass, entry);
  }
}

}  // namespace

INxUnknown* NewScriptedSelection(const std::vector<INxUnknown*>& suites) {
  if (!GetExecutionContextSession()) return nullptr;
  // Done before CreateObject so that the class is complete when the object is made.
  CopyPlugInAddIns();
  InterfacePtr<IConcreteSuiteList> list(
      static_cast<IConcreteSuiteList*>(::CreateObject(kScriptedSelectionClass, kConcreteSuiteListInterfaceID)));
  if (!list) return nullptr;
  for (INxUnknown* suite : suites) static_cast<ScriptedSuiteList*>(list.get())->Add(suite);
  // This query gives the caller its own reference; the one in list goes when the function returns.
  return list->QueryInterface(kNxUnknownInterfaceID);
}

InterfacePtr<IColorThemeDropperSuite> NewScriptedColorThemeSuite(const std::string& name,
                                                                 const ScriptedColorThemeSuite::Script& script,
                                                                 std::vector<std::string>* log) {
  InterfacePtr<IColorThemeDropperSuite> suite(static_cast<IColorThemeDropperSuite*>(
      ::CreateObject(kScriptedColorThemeSuiteClass, kColorThemeDropperSuiteInterfaceID)));
  if (suite) static_cast<ScriptedColorThemeSuite*>(suite.get())->SetScript(name, script, log);
  return suite;
}

void DefineScriptedSuiteClasses() {
  RegisterHost<ScriptedSuiteList>(kScriptedSuiteListImpl);
  RegisterHost<ScriptedColorThemeSuite>(kScriptedColorThemeSuiteImpl);
  ClassTable::Define({kScriptedSelectionClass, "kScriptedSelectionClass", kInvalidClass,
                      {{kConcreteSuiteListInterfaceID, kScriptedSuiteListImpl}}});
  ClassTable::Define({kScriptedColorThemeSuiteClass, "kScriptedColorThemeSuiteClass", kInvalidClass,
                      {{kColorThemeDropperSuiteInterfaceID, kScriptedColorThemeSuiteImpl}}});
  DefineScriptedEyeDropperSuiteClasses();
}
