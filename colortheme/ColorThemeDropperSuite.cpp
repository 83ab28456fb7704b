/*
 * Answers for a selection by passing each call on to the concrete suites reached from its boss,
 * and keeps no state of its own. Applying a fill or stroke is offered to suites that say they can
 * do it at that point. A drag starts on suites that can begin, and its later steps go to those
 * that are tracking, so whether a drag is running is known only to the concrete suites.
 */
#include "colortheme/ColorThemeDropperSuite.h"

#include "colortheme/ColorThemeIDs.h"
#include "plugin/ConcreteSuites.h"
#include "plugin/ImplementationRegistration.h"

namespace {

using Suite = IColorThemeDropperSuite;

constexpr const NxIID& kIID = kColorThemeDropperSuiteInterfaceID;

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
  // Asks whether a drag could start; IsApplyTracking below asks whether one is already running.
  return CallConcreteSuitesUntilTrue<Suite>([](const Suite* s) { return s->CanBeginApply(); }, fBoss,
                                            kColorThemeDropperSuiteInterfaceID);
}

bool16 ColorThemeDropperSuite::IsApplyTracking() const {
  return CallConcreteSuitesUntilTrue<Suite>([](const Suite* s) { return s->IsApplyTracking(); }, fBoss,
                                            kColorThemeDropperSuiteInterfaceID);
}

ErrorCode ColorThemeDropperSuite::ApplyStroke(const NxPoint& point, const ClassID* hitClass) {
  // The first function picks the suites and the second does the work. The test is the same as in
  // CanApplyStroke, so the question and the action agree for the same point.
  return ApplyOnConcreteSuites<Suite>(
      fBoss, kIID, [&](Suite* s) { return s->CanApplyStroke(point) != kFalse; },
      [&](Suite* s) { return s->ApplyStroke(point, hitClass); });
}

ErrorCode ColorThemeDropperSuite::ApplyFill(const NxPoint& point, const ClassID* hitClass) {
  return ApplyOnConcreteSuites<Suite>(
      fBoss, kIID, [&](Suite* s) { return s->CanApplyFill(point) != kFalse; },
      [&](Suite* s) { return s->ApplyFill(point, hitClass); });
}

bool16 ColorThemeDropperSuite::BeginApply(IEvent* event, const ClassID* hitClass) {
  // Suites are chosen by CanBeginApply, since none needs to be tracking yet. The bool16 result is
  // turned into a bool for the helper.
  return CallConcreteSuitesWhileTrue<Suite>(
      fBoss, kIID, [](Suite* s) { return s->CanBeginApply() != kFalse; },
      [&](Suite* s) { return s->BeginApply(event, hitClass) != kFalse; });
}

void ColorThemeDropperSuite::ContinueApply(const NxPoint& point, bool16 moved) {
  // Has no result to report, so unlike BeginApply and EndApply it can't tell the caller that a
  // suite failed.
  CallTrackingConcreteSuites<Suite>(fBoss, kIID, [&](Suite* s) { s->ContinueApply(point, moved); });
}

void ColorThemeDropperSuite::AutoScrollApply(const NxPoint& point) {
  CallTrackingConcreteSuites<Suite>(fBoss, kIID, [&](Suite* s) { s->AutoScrollApply(point); });
}

bool16 ColorThemeDropperSuite::EndApply(IEvent* event) {
  // Chosen by IsApplyTracking rather than CanBeginApply: a drag must be ended where it is running,
  // whether or not a new one could start there.
  return CallConcreteSuitesWhileTrue<Suite>(
      fBoss, kIID, [](Suite* s) { return s->IsApplyTracking() != kFalse; },
      [&](Suite* s) { return s->EndApply(event) != kFalse; });
}

void ColorThemeDropperSuite::AbortApply(IEvent* event) {
  // Addresses the same tracking suites as ContinueApply, but returns nothing, where EndApply
  // reports success.
  CallTrackingConcreteSuites<Suite>(fBoss, kIID, [&](Suite* s) { s->AbortApply(event); });
}

DEFINE_IMPLEMENTATION(ColorThemeDropperSuite, kColorThemeDropperSuiteImpl)
