// The host's concrete colour-theme suites (IColorThemeDropperSuite), one per
// kind of selection: a page item (kLayoutTargetClass: the frame's fill and
// stroke), text (kTextTargetClass: the colour of the hit characters) and a
// table cell (kTableTargetClass). Each applies the document's selected theme
// swatch (IColorThemeSwatchData::GetOrCreateSelectedSwatch) as the target's
// fill, stroke or text colour attribute, through a host command that changes
// the page model; BeginApply .. EndApply (or
// AbortApply) bracket a drag-apply, during which ContinueApply follows the
// pointer. Host code on the module's interface headers. Main thread only.
#pragma once

#include "colortheme/IColorThemeDropperSuite.h"
#include "host/sdk/CNxUnknown.h"
#include "host/sdk/UID.h"

class ColorThemeTargetSuite : public CNxUnknown<IColorThemeDropperSuite> {
 public:
  using CNxUnknown::CNxUnknown;

  bool16 CanBeginApply() const override;
  bool16 IsApplyTracking() const override { return fTracking ? kTrue : kFalse; }
  bool16 BeginApply(IEvent* event, const ClassID* hitClass) override;
  void ContinueApply(const NxPoint& point, bool16 moved) override;
  void AutoScrollApply(const NxPoint& point) override { fLastPoint = point; }
  bool16 EndApply(IEvent* event) override;
  void AbortApply(IEvent* event) override;

  // Host side: where the drag-apply last was.
  NxPoint LastPoint() const { return fLastPoint; }

 protected:
  // The page object the selection acts on (the text model for text).
  UIDRef Target() const;
  // The selected theme swatch of the target's document; false (with the
  // reason as the global error code) when there is none.
  bool SelectedSwatch(UID& swatch) const;

 private:
  bool fTracking = false;
  NxPoint fLastPoint;
};

class LayoutColorThemeSuite final : public ColorThemeTargetSuite {
 public:
  using ColorThemeTargetSuite::ColorThemeTargetSuite;
  bool16 CanApplyStroke(const NxPoint& point) override;
  bool16 CanApplyFill(const NxPoint& point) override;
  ErrorCode ApplyStroke(const NxPoint& point, const ClassID* hitClass) override;
  ErrorCode ApplyFill(const NxPoint& point, const ClassID* hitClass) override;
};

// Targets that take a colour only as their fill.
class FillColorThemeSuite : public ColorThemeTargetSuite {
 public:
  using ColorThemeTargetSuite::ColorThemeTargetSuite;
  bool16 CanApplyStroke(const NxPoint&) override { return kFalse; }
  ErrorCode ApplyStroke(const NxPoint&, const ClassID*) override { return kFailure; }
};

class TextColorThemeSuite final : public FillColorThemeSuite {
 public:
  using FillColorThemeSuite::FillColorThemeSuite;
  bool16 CanApplyFill(const NxPoint& point) override;
  ErrorCode ApplyFill(const NxPoint& point, const ClassID* hitClass) override;
};

// The page model keeps one fill per table, not per cell: a cell's fill is
// the table's.
class TableColorThemeSuite final : public FillColorThemeSuite {
 public:
  using FillColorThemeSuite::FillColorThemeSuite;
  bool16 CanApplyFill(const NxPoint& point) override;
  ErrorCode ApplyFill(const NxPoint& point, const ClassID* hitClass) override;
};

// Defines the scripted classes, adds the concrete suites to the host's
// selection classes, and registers their implementations.
void DefineSuiteClasses();
