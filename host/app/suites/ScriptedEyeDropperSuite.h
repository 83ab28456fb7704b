// Scripted concrete eyedropper suites for tests of the module's dispatch and
// its tracker: a ScriptedEyeDropperSuite answers what its Script says, logs
// each call ("name.Operation") into a log the test owns, and on a successful
// pick-up writes one real entry per point into the store (tag
// kScriptedPickupTag) so the store reflects the last point picked. Two
// classes (A and B) let tests give suites different boss classes, as the
// host's text, layout and table suites have. Host side; main thread only.
#pragma once

#include <string>
#include <vector>

#include "eyedropper/IEyeDropperSuite.h"
#include "host/app/suites/ScriptedSuites.h"
#include "host/sdk/CNxUnknown.h"
#include "host/sdk/HostInterfaceIDs.h"
#include "host/sdk/InterfacePtr.h"

constexpr ClassID kScriptedEyeDropperSuiteClassA{kStandInIdBase + 0x1B00};
constexpr ClassID kScriptedEyeDropperSuiteClassB{kStandInIdBase + 0x1B01};
constexpr ImplementationID kScriptedEyeDropperSuiteImpl{kStandInIdBase + 0x1B10};

// The store entries a scripted pick-up writes: the point's x and y.
constexpr uint32 kScriptedPickupXTag = 0x5C01;
constexpr uint32 kScriptedPickupYTag = 0x5C02;

class ScriptedEyeDropperSuite final : public CNxUnknown<IEyeDropperSuite>, private ScriptedCallLog {
 public:
  struct Script {
    bool16 canPickup = kFalse;
    bool16 canApply = kFalse;
    bool16 canBeginApply = kFalse;
    bool16 isApplyTracking = kFalse;
    ErrorCode pickupResult = kSuccess;
    ErrorCode applyResult = kSuccess;
    bool16 beginAnswer = kTrue;
    bool16 endAnswer = kTrue;
    bool16 cursorAnswer = kFalse;
    // The cursor a GetCursor that answers true names; kToolDecidesCursorID names none.
    int32 cursorID = kToolDecidesCursorID;
  };

  using CNxUnknown::CNxUnknown;

  // The log outlives the suite.
  void SetScript(const std::string& name, const Script& script, std::vector<std::string>* log);
  // The script can change while the suite is in use (a drag that ends tracking).
  Script& GetScript() { return fScript; }

  bool16 CanPickupAttributes(bool16, const NxPoint&) override { return Log("CanPickupAttributes", fScript.canPickup); }
  bool16 CanApplyAttributes(IGenericAttributes*, bool16, const NxPoint&) override {
    return Log("CanApplyAttributes", fScript.canApply);
  }
  bool16 CanBeginApply() const override { return Log("CanBeginApply", fScript.canBeginApply); }
  bool16 IsApplyTracking() const override { return Log("IsApplyTracking", fScript.isApplyTracking); }
  ErrorCode PickupAttributes(IGenericAttributes* store, bool16 shift, const NxPoint& point, const ClassID* hitClass,
                             INxUnknown* target) override;
  ErrorCode ApplyAttributes(IGenericAttributes*, bool16, const NxPoint&, const ClassID*, INxUnknown*) override {
    return Log("ApplyAttributes", fScript.applyResult);
  }
  bool16 GetCursor(CursorSpec& spec, bool16 shift, const ClassID* hitClass) override;
  bool16 BeginApply(IEvent*, IGenericAttributes*, const ClassID*, INxUnknown*) override {
    return Log("BeginApply", fScript.beginAnswer);
  }
  void ContinueApply(const NxPoint&, bool16, IGenericAttributes*) override { Log("ContinueApply", 0); }
  void AutoScrollApply(const tagPOINT&, IGenericAttributes*) override { Log("AutoScrollApply", 0); }
  bool16 EndApply(IEvent*, IGenericAttributes*) override { return Log("EndApply", fScript.endAnswer); }
  void AbortApply(IEvent*, IGenericAttributes*) override { Log("AbortApply", 0); }

 private:
  Script fScript;
};

// A new scripted eyedropper suite of the class (A or B), AddRef'd.
InterfacePtr<IEyeDropperSuite> NewScriptedEyeDropperSuite(const std::string& name,
                                                          const ScriptedEyeDropperSuite::Script& script,
                                                          std::vector<std::string>* log,
                                                          const ClassID& suiteClass = kScriptedEyeDropperSuiteClassA);

void DefineScriptedEyeDropperSuiteClasses();
