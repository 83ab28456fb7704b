/*
 * Answers eyedropper calls from a stored script and logs each one. NewScriptedEyeDropperSuite
 * creates a suite and hands it its script, which works only after
 * DefineScriptedEyeDropperSuiteClasses has registered the implementation and both classes.
 */
#include "host/app/suites/ScriptedEyeDropperSuite.h"

#include "eyedropper/EyeDropperIDs.h"
#include "eyedropper/IGenericAttributes.h"
#include "host/app/core/HostClasses.h"
#include "host/sdk/ObjectModel.h"
#include "host/sdk/runtime/ClassTable.h"

// Can be called again: name, log and script are all replaced. A nil log turns logging off, while
// the answers stay the same.
void ScriptedEyeDropperSuite::SetScript(const std::string& name, const Script& script,
                                        std::vector<std::string>* log) {
  SetLog(name, log);
  fScript = script;
}

ErrorCode ScriptedEyeDropperSuite::PickupAttributes(IGenericAttributes* store, bool16, const NxPoint& point,
                                                    const ClassID*, INxUnknown*) {
  // Only a scripted success writes to the store: a pick-up at (3, 7) puts 3 under the x tag and 7
  // under the y tag.
  if (store && fScript.pickupResult == kSuccess) {
    const NxReal x = point.x, y = point.y;
    store->SetReal(&x, kScriptedPickupXTag, 1);
    store->SetReal(&y, kScriptedPickupYTag, 1);
  }
  return Log("PickupAttributes", fScript.pickupResult);
}

bool16 ScriptedEyeDropperSuite::GetCursor(CursorSpec& spec, bool16, const ClassID*) {
  // A true answer with kToolDecidesCursorID leaves spec as the caller passed it.
  if (fScript.cursorAnswer && fScript.cursorID != kToolDecidesCursorID)
    spec = CursorSpec(fScript.cursorID, kEyeDropperPluginID);
  return Log("GetCursor", fScript.cursorAnswer);
}

InterfacePtr<IEyeDropperSuite> NewScriptedEyeDropperSuite(const std::string& name,
                                                          const ScriptedEyeDropperSuite::Script& script,
                                                          std::vector<std::string>* log, const ClassID& suiteClass) {
  InterfacePtr<IEyeDropperSuite> suite(
      static_cast<IEyeDropperSuite*>(::CreateObject(suiteClass, kEyeDropperSuiteInterfaceID)));
  // The cast holds only for a suiteClass bound to ScriptedEyeDropperSuite, as A and B are, so no
  // other kind may be passed.
  if (suite) static_cast<ScriptedEyeDropperSuite*>(suite.get())->SetScript(name, script, log);
  return suite;
}

void DefineScriptedEyeDropperSuiteClasses() {
  RegisterHost<ScriptedEyeDropperSuite>(kScriptedEyeDropperSuiteImpl);
  ClassTable::Define({kScriptedEyeDropperSuiteClassA, "kScriptedEyeDropperSuiteClassA", kInvalidClass,
                      {{kEyeDropperSuiteInterfaceID, kScriptedEyeDropperSuiteImpl}}});
  ClassTable::Define({kScriptedEyeDropperSuiteClassB, "kScriptedEyeDropperSuiteClassB", kInvalidClass,
                      {{kEyeDropperSuiteInterfaceID, kScriptedEyeDropperSuiteImpl}}});
}
