// ColorThemeToolTracker: one mouse gesture of the colour theme tool. In pick
// mode a click on a placed image, or a marquee dragged across the spread,
// snapshots the pixels concerned and turns them into the five mood themes;
// a Shift-click snapshots one point for the six harmony themes. In apply
// mode (without Alt) a click applies the selected theme colour to what lies
// under the pointer in the command sequence "Apply Color". Made by the
// tracker factory for each press; the host releases it at the end of the
// gesture. Main thread only.
#pragma once

#include <memory>

#include "colortheme/ThemeExtractionDriver.h"
#include "colortheme/ThemeSnapshotSettings.h"
#include "host/sdk/NxRect.h"
#include "host/sdk/tool/AcquireModalCursor.h"
#include "host/sdk/tool/CTracker.h"

class IColorThemeDropperSuite;
class SnapshotUtilsEx;

class ColorThemeToolTracker : public CTracker {
 public:
  explicit ColorThemeToolTracker(INxUnknown* boss);
  ~ColorThemeToolTracker() override;

  bool16 BeginTracking(IEvent* event) override;
  void ContinueTracking(const NxPoint& point, bool16 moved) override;
  bool16 EndTracking(IEvent* event) override;
  NxPoint AutoScroll(const NxPoint& before, const NxPoint& after) override;

  // The driver over one snapshot's pixels (and mask), with this gesture's
  // Shift, direct-add, marquee and start point.
  ErrorCode ExtractThemes(const ZebImageAccessor* image, const ZebImageAccessor* mask, bool16& themesMade,
                          const NxRect& area);

  // Dots per inch for a snapshot of an area of width x height points: at
  // most 4,194,304 pixels and at most 72 dpi.
  static NxReal SnapshotResolution(NxReal width, NxReal height);

 private:
  bool IsApplyMode() const;
  NxPoint Constrain(const NxPoint& point) const;
  void DrawMarquee(bool16 draw);
  void ShowMarquee(const NxPoint& corner);
  void HitTestAtStart();
  void DropHitTarget();
  IColorThemeDropperSuite* Suite() const;
  void Apply(IEvent* event);
  void Pick();
  ErrorCode ImageClick(bool16& themesMade);
  ErrorCode MarqueePick(bool16& themesMade);
  ErrorCode DrawSnapshot(SnapshotUtilsEx& snapshot, const ThemeSnapshotSettings& settings) const;

  NxRect fMarquee;
  bool16 fMarqueeStarted = kFalse;
  NxPoint fStartPoint;
  bool16 fMarqueeShown = kFalse;
  NxRect fSpreadBounds;
  bool16 fIgnoreTransparency = kFalse;
  bool16 fShiftAtBegin = kFalse;
  bool16 fDirectAdd = kFalse;
  bool16 fAltAtBegin = kFalse;
  ClassID fHitClass = kInvalidClass;
  INxUnknown* fHitTarget = nullptr;  // one reference
  INxUnknown* fSelection = nullptr;  // one reference
  // The last point the gesture went on with, for auto-scroll.
  NxPoint fLastPoint;
  std::unique_ptr<AcquireModalCursor> fModalCursor;
};
