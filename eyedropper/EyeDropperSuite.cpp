/*
 * Answers for the eyedropper by passing each question or action on to the concrete suites of its
 * boss. Questions end at the first suite that says yes; pick-up and apply first ask each suite
 * whether it can, then act on those that agree. A tracked apply begins with suites that say they
 * can begin, goes on through ContinueApply and AutoScrollApply, and finishes with EndApply or
 * AbortApply. No tracking state is kept here: it lives in the suites, which report it through
 * IsApplyTracking.
 */
#include "eyedropper/EyeDropperSuite.h"

#include "eyedropper/EyeDropperIDs.h"
#include "host/sdk/PersistUtils.h"
#include "plugin/ConcreteSuites.h"
#include "plugin/ImplementationRegistration.h"

namespace {

using Suite = IEyeDropperSuite;

constexpr const NxIID& kIID = kEyeDropperSuiteInterfaceID;

// The first suite that answers true to ask.
template <class Ask>
bool16 AnyAnswers(const INxUnknown* boss, Ask ask) {
  // Any non-zero answer counts as yes, and the result is brought back to exactly kTrue or kFalse.
  return VisitConcreteSuites<Suite>(boss, kIID, [&](Suite* s) { return ask(s) != kFalse; }) ? kTrue : kFalse;
}

}  // namespace

bool16 EyeDropperSuite::CanPickupAttributes(bool16 shift, const NxPoint& point) {
  return AnyAnswers(fBoss, [&](Suite* s) { return s->CanPickupAttributes(shift, point); });
}

bool16 EyeDropperSuite::CanApplyAttributes(IGenericAttributes* store, bool16 shift, const NxPoint& point) {
  return AnyAnswers(fBoss, [&](Suite* s) { return s->CanApplyAttributes(store, shift, point); });
}

bool16 EyeDropperSuite::CanBeginApply() const {
  return CallConcreteSuitesUntilTrue<Suite>([](const Suite* s) { return s->CanBeginApply(); }, fBoss, kIID);
}

bool16 EyeDropperSuite::IsApplyTracking() const {
  return CallConcreteSuitesUntilTrue<Suite>([](const Suite* s) { return s->IsApplyTracking(); }, fBoss, kIID);
}

ErrorCode EyeDropperSuite::PickupAttributes(IGenericAttributes* store, bool16 shift, const NxPoint& point,
                                            const ClassID* hitClass, INxUnknown* target) {
  // The filter asks with the same shift and point as the action gets, so a suite is judged on the
  // very spot it would pick up from.
  return ApplyOnConcreteSuites<Suite>(
      fBoss, kIID, [&](Suite* s) { return s->CanPickupAttributes(shift, point) != kFalse; },
      [&](Suite* s) { return s->PickupAttributes(store, shift, point, hitClass, target); });
}

ErrorCode EyeDropperSuite::ApplyAttributes(IGenericAttributes* store, bool16 shift, const NxPoint& point,
                                           const ClassID* hitClass, INxUnknown* target) {
  // The store is part of the question here, since whether a suite can apply may depend on what was
  // picked up.
  return ApplyOnConcreteSuites<Suite>(
      fBoss, kIID, [&](Suite* s) { return s->CanApplyAttributes(store, shift, point) != kFalse; },
      [&](Suite* s) { return s->ApplyAttributes(store, shift, point, hitClass, target); });
}

bool16 EyeDropperSuite::GetCursor(CursorSpec& spec, bool16 shift, const ClassID* hitClass) {
  // Without a hit class the comparison is made with kInvalidClass.
  const ClassID wanted = hitClass ? *hitClass : kInvalidClass;
  const bool16 answered = AnyAnswers(fBoss, [&](Suite* s) {
    // Only a suite whose own class is the hit class is asked; the others count as no, so they
    // cannot write into spec.
    return ::GetClass(s) == wanted ? s->GetCursor(spec, shift, hitClass) : kFalse;
  });
  // A suite that wants the eyedropper's own cursor answers true without
  // naming one. Shift arrives as a boolean: any non-zero value counts.
  if (answered && spec.cursorID == kToolDecidesCursorID)
    spec = CursorSpec(shift ? kEyeDropperPickedShiftCursor : kEyeDropperPickedCursor, kEyeDropperPluginID);
  return answered;
}

bool16 EyeDropperSuite::BeginApply(IEvent* event, IGenericAttributes* store, const ClassID* hitClass,
                                   INxUnknown* target) {
  // Suites that cannot begin are filtered out before they see the event.
  return CallConcreteSuitesWhileTrue<Suite>(
      fBoss, kIID, [](Suite* s) { return s->CanBeginApply() != kFalse; },
      [&](Suite* s) { return s->BeginApply(event, store, hitClass, target) != kFalse; });
}

void EyeDropperSuite::ContinueApply(const NxPoint& point, bool16 moved, IGenericAttributes* store) {
  CallTrackingConcreteSuites<Suite>(fBoss, kIID, [&](Suite* s) { s->ContinueApply(point, moved, store); });
}

void EyeDropperSuite::AutoScrollApply(const tagPOINT& windowPoint, IGenericAttributes* store) {
  CallTrackingConcreteSuites<Suite>(fBoss, kIID, [&](Suite* s) { s->AutoScrollApply(windowPoint, store); });
}

bool16 EyeDropperSuite::EndApply(IEvent* event, IGenericAttributes* store) {
  // The filter is IsApplyTracking, not CanBeginApply as at the start: a suite that is not tracking
  // has nothing to end.
  return CallConcreteSuitesWhileTrue<Suite>(
      fBoss, kIID, [](Suite* s) { return s->IsApplyTracking() != kFalse; },
      [&](Suite* s) { return s->EndApply(event, store) != kFalse; });
}

void EyeDropperSuite::AbortApply(IEvent* event, IGenericAttributes* store) {
  CallTrackingConcreteSuites<Suite>(fBoss, kIID, [&](Suite* s) { s->AbortApply(event, store); });
}

DEFINE_IMPLEMENTATION(EyeDropperSuite, kEyeDropperSuiteImpl)
