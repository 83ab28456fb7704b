#include "colortheme/ColorThemeDropperSuite.h"

#include "colortheme/ColorThemeIDs.h"
#include "plugin/ConcreteSuites.h"
#include "plugin/ImplementationRegistration.h"

namespace {

using Suite = IColorThemeDropperSuite;

template <class Visit>
void EachSuite(const INxUnknown* boss, Visit visit) {
  VisitConcreteSuites<Suite>(boss, kColorThemeDropperSuiteInterfaceID, visit);
}

// The first non-zero result of apply on the suites that answer can.
template <class Can, class Apply>
ErrorCode ApplyWhere(const INxUnknown* boss, Can can, Apply apply) {
  ErrorCode result = kSuccess;
  EachSuite(boss, [&](Suite* s) {
    if (!can(s)) return false;
    result = apply(s);
    return result != kSuccess;
  });
  return result;
}

// Calls go to the suites that answer gate, while every call so far answered true.
template <class Gate, class Call>
bool16 AllWhile(const INxUnknown* boss, Gate gate, Call call) {
  bool16 result = kTrue;
  EachSuite(boss, [&](Suite* s) {
    if (gate(s) && result) result = call(s) ? kTrue : kFalse;
    return false;
  });
  return result;
}

template <class Call>
void EachTracking(const INxUnknown* boss, Call call) {
  EachSuite(boss, [&](Suite* s) {
    if (s->IsApplyTracking()) call(s);
    return false;
  });
}

}  // namespace

bool16 ColorThemeDropperSuite::CanApplyStroke(const NxPoint& point) {
  return VisitConcreteSuites<Suite>(fBoss, kColorThemeDropperSuiteInterfaceID,
                                    [&](Suite* s) { return s->CanApplyStroke(point) != kFalse; })
             ? kTrue
             : kFalse;
}

bool16 ColorThemeDropperSuite::CanApplyFill(const NxPoint& point) {
  return VisitConcreteSuites<Suite>(fBoss, kColorThemeDropperSuiteInterfaceID,
                                    [&](Suite* s) { return s->CanApplyFill(point) != kFalse; })
             ? kTrue
             : kFalse;
}

bool16 ColorThemeDropperSuite::CanBeginApply() const {
  return CallConcreteSuitesUntilTrue<Suite>([](const Suite* s) { return s->CanBeginApply(); }, fBoss,
                                            kColorThemeDropperSuiteInterfaceID);
}

bool16 ColorThemeDropperSuite::IsApplyTracking() const {
  return CallConcreteSuitesUntilTrue<Suite>([](const Suite* s) { return s->IsApplyTracking(); }, fBoss,
                                            kColorThemeDropperSuiteInterfaceID);
}

ErrorCode ColorThemeDropperSuite::ApplyStroke(const NxPoint& point, const ClassID* hitClass) {
  return ApplyWhere(
      fBoss, [&](Suite* s) { return s->CanApplyStroke(point) != kFalse; },
      [&](Suite* s) { return s->ApplyStroke(point, hitClass); });
}

ErrorCode ColorThemeDropperSuite::ApplyFill(const NxPoint& point, const ClassID* hitClass) {
  return ApplyWhere(
      fBoss, [&](Suite* s) { return s->CanApplyFill(point) != kFalse; },
      [&](Suite* s) { return s->ApplyFill(point, hitClass); });
}

bool16 ColorThemeDropperSuite::BeginApply(IEvent* event, const ClassID* hitClass) {
  return AllWhile(
      fBoss, [](Suite* s) { return s->CanBeginApply() != kFalse; },
      [&](Suite* s) { return s->BeginApply(event, hitClass) != kFalse; });
}

void ColorThemeDropperSuite::ContinueApply(const NxPoint& point, bool16 moved) {
  EachTracking(fBoss, [&](Suite* s) { s->ContinueApply(point, moved); });
}

void ColorThemeDropperSuite::AutoScrollApply(const NxPoint& point) {
  EachTracking(fBoss, [&](Suite* s) { s->AutoScrollApply(point); });
}

bool16 ColorThemeDropperSuite::EndApply(IEvent* event) {
  return AllWhile(
      fBoss, [](Suite* s) { return s->IsApplyTracking() != kFalse; },
      [&](Suite* s) { return s->EndApply(event) != kFalse; });
}

void ColorThemeDropperSuite::AbortApply(IEvent* event) {
  EachTracking(fBoss, [&](Suite* s) { s->AbortApply(event); });
}

DEFINE_IMPLEMENTATION(ColorThemeDropperSuite, kColorThemeDropperSuiteImpl)
