// Scripted selections for tests of the abstract suites' dispatch rules: a
// ScriptedColorThemeSuite answers what its Script says and logs each call
// ("name.Operation") into a log the test owns; a scripted selection
// (kScriptedSelectionClass) hands out the suites a test gave it, in order,
// and carries the same plug-in add-ins as the host's abstract selection.
// Main thread only.
#pragma once

#include <string>
#include <vector>

#include "colortheme/IColorThemeDropperSuite.h"
#include "host/sdk/CNxUnknown.h"
#include "host/sdk/InterfacePtr.h"
#include "host/sdk/page/IConcreteSuiteList.h"

// The log of a scripted suite's calls: "name.Operation" per call, into a log
// the test owns.
class ScriptedCallLog {
 protected:
  void SetLog(const std::string& name, std::vector<std::string>* log) {
    fName = name;
    fLog = log;
  }
  template <class T>
  T Log(const char* operation, T answer) const {
    if (fLog) fLog->push_back(fName + "." + operation);
    return answer;
  }

 private:
  std::string fName;
  std::vector<std::string>* fLog = nullptr;
};

class ScriptedColorThemeSuite final : public CNxUnknown<IColorThemeDropperSuite>, private ScriptedCallLog {
 public:
  struct Script {
    bool16 canApplyStroke = kFalse;
    bool16 canApplyFill = kFalse;
    bool16 canBeginApply = kFalse;
    bool16 isApplyTracking = kFalse;
    ErrorCode strokeResult = kSuccess;
    ErrorCode fillResult = kSuccess;
    bool16 beginAnswer = kTrue;
    bool16 endAnswer = kTrue;
  };

  using CNxUnknown::CNxUnknown;

  // Host side. The log outlives the suite.
  void SetScript(const std::string& name, const Script& script, std::vector<std::string>* log);

  bool16 CanApplyStroke(const NxPoint&) override { return Log("CanApplyStroke", fScript.canApplyStroke); }
  bool16 CanApplyFill(const NxPoint&) override { return Log("CanApplyFill", fScript.canApplyFill); }
  bool16 CanBeginApply() const override { return Log("CanBeginApply", fScript.canBeginApply); }
  bool16 IsApplyTracking() const override { return Log("IsApplyTracking", fScript.isApplyTracking); }
  ErrorCode ApplyStroke(const NxPoint&, const ClassID*) override { return Log("ApplyStroke", fScript.strokeResult); }
  ErrorCode ApplyFill(const NxPoint&, const ClassID*) override { return Log("ApplyFill", fScript.fillResult); }
  bool16 BeginApply(IEvent*, const ClassID*) override { return Log("BeginApply", fScript.beginAnswer); }
  void ContinueApply(const NxPoint&, bool16) override { Log("ContinueApply", 0); }
  void AutoScrollApply(const NxPoint&) override { Log("AutoScrollApply", 0); }
  bool16 EndApply(IEvent*) override { return Log("EndApply", fScript.endAnswer); }
  void AbortApply(IEvent*) override { Log("AbortApply", 0); }

 private:
  Script fScript;
};

class ScriptedSuiteList final : public CNxUnknown<IConcreteSuiteList> {
 public:
  using CNxUnknown::CNxUnknown;
  SuiteList* GetConcreteSuites(const NxIID& iid) const override;
  // Host side: the suites, first to last; each is held while the selection lives.
  void Add(INxUnknown* suite);

 private:
  std::vector<InterfacePtr<INxUnknown>> fSuites;
};

// A new scripted selection (AddRef'd) holding suites, first to last; nil
// when the host is not running.
INxUnknown* NewScriptedSelection(const std::vector<INxUnknown*>& suites);
// A new scripted colour-theme suite, AddRef'd.
InterfacePtr<IColorThemeDropperSuite> NewScriptedColorThemeSuite(const std::string& name,
                                                                 const ScriptedColorThemeSuite::Script& script,
                                                                 std::vector<std::string>* log);

void DefineScriptedSuiteClasses();
