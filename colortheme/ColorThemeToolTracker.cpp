/*
 * Follows one mouse gesture from press to release and turns it into applying a theme colour or
 * into picking colours from the page. BeginTracking fixes the modifier keys, the spread bounds and
 * the start point; ContinueTracking and AutoScroll keep the marquee up to date; EndTracking calls
 * Apply or Pick. Pick draws a snapshot of an image, a one-point cell or the marquee area, and
 * hands its pixels to ThemeExtractionDriver. IsApplyMode is asked afresh at each stage, so
 * pressing Alt during a drag can change the outcome.
 */
#include "colortheme/ColorThemeToolTracker.h"

#include <algorithm>
#include <cmath>

#include "colortheme/ColorThemeIDs.h"
#include "colortheme/ColorThemeToolUtils.h"
#include "colortheme/ColorThemeUsage.h"
#include "colortheme/DrawThemeColorCursor.h"
#include "colortheme/IColorThemeAppData.h"
#include "colortheme/IColorThemeDropperSuite.h"
#include "colortheme/IColorThemeToolPrefs.h"
#include "host/sdk/CmdUtils.h"
#include "host/sdk/ErrorUtils.h"
#include "host/sdk/HostClassIDs.h"
#include "host/sdk/ICommand.h"
#include "host/sdk/ICommandSequence.h"
#include "host/sdk/PersistUtils.h"
#include "host/sdk/SnapshotUtilsEx.h"
#include "host/sdk/page/IControlView.h"
#include "host/sdk/page/IDisplayPrefs.h"
#include "host/sdk/page/IHitItem.h"
#include "host/sdk/page/IHitTarget.h"
#include "host/sdk/page/ILayoutUIUtils.h"
#include "host/sdk/page/ILayoutViewData.h"
#include "host/sdk/page/IScreenResolution.h"
#include "host/sdk/page/ISetCurrentSpreadCmdData.h"
#include "host/sdk/page/ISpreadUtils.h"
#include "host/sdk/page/IViewScale.h"
#include "host/sdk/page/InnerToPasteboardMatrix.h"
#include "host/sdk/tool/IMarqueeUtils.h"
#include "host/sdk/tool/KeyState.h"
#include "host/sdk/tool/PageItemRolloverMouseWatcher.h"
#include "plugin/HitTest.h"
#include "plugin/ImplementationRegistration.h"
#include "plugin/PlugInIDs.h"

namespace {

// A drag of this many points or less is a click.
constexpr NxReal kMarqueeThreshold = 3.00000001;
// The pixel budget from which SnapshotResolution works, before any scale is applied: 4194304 is
// 2048 by 2048.
constexpr NxReal kMaxSnapshotPixels = 4194304.0;
constexpr NxReal kMaxResolution = 72.0;
constexpr NxReal kMinScale = 0.99999999;
constexpr int32 kModalCursorPriority = 1;
// Two more of the host's draw options: one set when the display preferences
// leave their flag off, one while the host's own tool is active.
constexpr ClassID kDrawOptionDisplayFlagOff{47617};
constexpr ClassID kDrawOptionHostTool{47620};

template <class T>
InterfacePtr<T> QueryUtilities(const NxIID& iid) {
  // The cast is unchecked, so iid has to be the ID that belongs to T.
  return InterfacePtr<T>(static_cast<T*>(UtilsBoss::QueryUtils(iid)));
}

template <class T>
InterfacePtr<T> Instantiate(const UIDRef& ref, const NxIID& iid) {
  // A reference without a database gives an empty pointer, so callers need to test only the
  // result.
  IDataBase* db = ref.GetDataBase();
  return InterfacePtr<T>(db ? static_cast<T*>(db->Instantiate(ref.GetUID(), iid)) : nullptr);
}

// The direction of the drag doesn't matter: (300, 50) and (100, 200) give left 100, top 50, right
// 300, bottom 200.
NxRect Normalized(const NxPoint& a, const NxPoint& b) {
  return NxRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

// The rectangle around r taken through m.
NxRect Bounds(const NxMatrix& m, const NxRect& r) {
  // All four corners are needed because a turn changes which of them lies outermost. If m takes
  // (x, y) to (-y, x), the rectangle 0, 0, 10, 20 becomes -20, 0, 0, 10.
  const NxPoint corners[4] = {m.Transform({r.left, r.top}), m.Transform({r.right, r.top}),
                              m.Transform({r.left, r.bottom}), m.Transform({r.right, r.bottom})};
  NxRect out(corners[0].x, corners[0].y, corners[0].x, corners[0].y);
  for (const NxPoint& p : corners) {
    out.left = std::min(out.left, p.x);
    out.top = std::min(out.top, p.y);
    out.right = std::max(out.right, p.x);
    out.bottom = std::max(out.bottom, p.y);
  }
  return out;
}

// A pasteboard rectangle in the spread's inner coordinates, and the matrix
// that takes them back.
struct SpreadArea {
  NxRect area;
  NxMatrix toPasteboard;
};
SpreadArea InSpread(const UIDRef& spread, const NxRect& pasteboard) {
  InterfacePtr<INxUnknown> object = Instantiate<INxUnknown>(spread, kNxUnknownInterfaceID);
  const NxMatrix toPasteboard = InnerToPasteboardMatrix(object.get());
  // For a turned spread the area is larger than the rectangle asked for, since it is the upright
  // box around the turned corners.
  return {Bounds(toPasteboard.Inverse(), pasteboard), toPasteboard};
}


SnapshotUtilsEx::SSColorSpaceFamily Family(const ThemeSnapshotSettings& s) {
  return s.GetColorSpaceFamily() == 0 ? SnapshotUtilsEx::kSSGray : SnapshotUtilsEx::kSSRGB;
}

}  // namespace

ColorThemeToolTracker::ColorThemeToolTracker(INxUnknown* boss) : CTracker(boss) {}

ColorThemeToolTracker::~ColorThemeToolTracker() {
  // A gesture leaves its hit target and selection in place, so the last ones are given back here.
  // fSelection is a counted reference that the tracker owns.
  ReleaseHitTarget(fHitTarget);
  if (fSelection) fSelection->Release();
}

NxReal ColorThemeToolTracker::SnapshotResolution(NxReal width, NxReal height) {
  // 5184 is 72 squared, so s equals 72 * sqrt(4194304 / (width * height)). An area of 612 by 792
  // gives about 212 and is held at 72; 3000 by 3000 gives 49.15 and is rounded down to 49, which
  // keeps it within the pixel budget. Callers turn away empty areas before they divide by them
  // here.
  const NxReal s = std::sqrt(kMaxSnapshotPixels / (width * height / 5184.0));
  return s > kMaxResolution + 1e-8 ? kMaxResolution : std::floor(s);
}

bool ColorThemeToolTracker::IsApplyMode() const {
  InterfacePtr<IColorThemeAppData> state = QueryColorThemeAppData();
  // Alt switches applying off in two ways: held at the press it counts for the whole gesture,
  // pressed later it counts only while it is down. Without the application state the tool picks.
  return state && state->GetToolMode() == kColorThemeModeApply && !fAltAtBegin && !IsOptionAltKeyPressed();
}

NxPoint ColorThemeToolTracker::Constrain(const NxPoint& p) const {
  // Clamps each axis on its own, so with bounds from 0 to 612 an x of 700 becomes 612 and -20
  // becomes 0, while y is left to its own limits.
  return NxPoint(std::min(std::max(p.x, fSpreadBounds.left), fSpreadBounds.right),
                 std::min(std::max(p.y, fSpreadBounds.top), fSpreadBounds.bottom));
}

IColorThemeDropperSuite* ColorThemeToolTracker::Suite() const {
  if (!fSelection) return nullptr;
  // The selection keeps its suite while it lives; the tracker holds the selection.
  InterfacePtr<IColorThemeDropperSuite> suite(fSelection, kColorThemeDropperSuiteInterfaceID);
  return suite.get();
}

bool16 ColorThemeToolTracker::BeginTracking(IEvent* event) {
  PageItemRolloverMouseWatcher::DoInvalidateRollover();
  PageItemRolloverMouseWatcher::ClearCache();
  // The keys are remembered as they are at the press. Letting go of Shift halfway therefore
  // doesn't turn a one-point pick into a marquee.
  fShiftAtBegin = IsShiftKeyPressed();
  fAltAtBegin = IsOptionAltKeyPressed();
  if (!CTracker::BeginTracking(event)) return kFalse;

  IControlView* view = GetControlView();
  InterfacePtr<ILayoutViewData> viewData(view, kLayoutViewDataInterfaceID);
  InterfacePtr<ISpreadUtils> spreads = QueryUtilities<ISpreadUtils>(kSpreadUtilsInterfaceID);
  const UIDRef under = spreads ? spreads->GetSpreadAtPoint(view, GetStartPoint()) : kInvalidUIDRef;
  // A press on another spread makes that one current first, because the bounds taken below are
  // those of the current spread.
  if (viewData && under != kInvalidUIDRef && under != viewData->GetCurrentSpread()) {
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kSetCurrentSpreadCmdClass));
    InterfacePtr<ISetCurrentSpreadCmdData> data(command, kSetCurrentSpreadCmdDataInterfaceID);
    if (data) {
      data->Set(viewData->GetDocumentRef(), view);
      command->SetItemList(UIDList(under));
      CmdUtils::ProcessCommand(command.get());
    }
    // Sets the tracker up again from the same event after the switch; the start point is read only
    // after this.
    Initialize(event);
  }

  InterfacePtr<ISpreadBoundsUtils> bounds = QueryUtilities<ISpreadBoundsUtils>(kSpreadBoundsUtilsInterfaceID);
  fSpreadBounds = bounds && viewData ? bounds->GetPasteboardBounds(viewData->GetCurrentSpread()) : kZeroRect;
  fMarqueeStarted = fMarqueeShown = fIgnoreTransparency = fDirectAdd = kFalse;
  // The start point is clamped like every later one, so both corners of the marquee lie within the
  // spread bounds.
  fStartPoint = fLastPoint = Constrain(GetStartPoint());
  fMarquee = NxRect(fStartPoint.x, fStartPoint.y, fStartPoint.x, fStartPoint.y);

  if (IsApplyMode()) {
    // The suite comes from the selection found by this hit test, so Suite can't be asked before
    // it.
    HitTestAtStart();
    IColorThemeDropperSuite* suite = Suite();
    if (suite && suite->CanBeginApply()) suite->BeginApply(event, &fHitClass);
    // Settled before the cursor is acquired below. Without a suite the flag becomes 0; with Shift
    // held it keeps its earlier value.
    if (!fShiftAtBegin) gApplyStrokeCursorFlag = suite && suite->CanApplyStroke(fStartPoint) ? 1 : 0;
    // Shift comes first and has no drawing callback. Otherwise the text cursor needs both a text
    // hit class and a hit target, and everything else gets the ordinary apply cursor.
    const CursorSpec cursor = fShiftAtBegin
                                  ? CursorSpec(kEyeDropperApplyShiftCursor, kEyeDropperPluginID)
                                  : CursorSpec(fHitClass == kTextTargetClass && fHitTarget ? kColorThemeApplyTextCursor
                                                                                           : kColorThemeApplyCursor,
                                               kEyeDropperPluginID, &DrawThemeColorCursor, 1);
    fModalCursor = std::make_unique<AcquireModalCursor>(cursor, kModalCursorPriority);
  }
  return kTrue;
}

void ColorThemeToolTracker::HitTestAtStart() {
  fHitTarget = QueryHitTarget(GetControlView(), fStartPoint, false, fHitClass);
  // The old selection is given back before its pointer is overwritten, otherwise its reference
  // would be lost.
  if (fSelection) fSelection->Release();
  fSelection = ColorThemeToolUtils::QuerySelectionOf(fHitTarget);
}

void ColorThemeToolTracker::DropHitTarget() {
  ReleaseHitTarget(fHitTarget);
  if (fSelection) fSelection->Release();
  // Cleared because HitTestAtStart and the destructor release whatever is still set here; a stale
  // pointer would be released twice.
  fSelection = nullptr;
}

void ColorThemeToolTracker::ContinueTracking(const NxPoint& point, bool16 moved) {
  if (IsApplyMode()) {
    // Set without any distance test, as the threshold matters only for picking. If Alt ends apply
    // mode later in the drag, the gesture already counts as a marquee.
    fMarqueeStarted = kTrue;
    IColorThemeDropperSuite* suite = Suite();
    if (suite && suite->IsApplyTracking()) suite->ContinueApply(point, moved);
    return;
  }
  if (!moved) return;
  const NxPoint p = Constrain(point);
  fLastPoint = p;
  if (!fMarqueeStarted) {
    // Both axes have to stay within the threshold: 3 across and 2 down is still a click, 4 across
    // and 0 down is a drag. Once started, the marquee stays started even if the pointer comes
    // back.
    if (std::fabs(p.x - fStartPoint.x) <= kMarqueeThreshold && std::fabs(p.y - fStartPoint.y) <= kMarqueeThreshold)
      return;
    fMarqueeStarted = kTrue;
  }
  // A Shift gesture samples only the cell at the start point, so it has no marquee to show.
  if (fShiftAtBegin) return;
  ShowMarquee(p);
}

void ColorThemeToolTracker::ShowMarquee(const NxPoint& corner) {
  // The old outline is erased while fMarquee still holds its rectangle; after the assignment below
  // the erase would go to the wrong place.
  if (fMarqueeShown) DrawMarquee(kFalse);
  fMarquee = Normalized(corner, fStartPoint);
  DrawMarquee(kTrue);
}

NxPoint ColorThemeToolTracker::AutoScroll(const NxPoint& before, const NxPoint& after) {
  if (fMarqueeStarted) {
    // The outline is taken off before the view scrolls and drawn again at its new place
    // afterwards.
    if (fMarqueeShown) DrawMarquee(kFalse);
  } else {
    // Scrolling counts as a drag, however little the pointer has moved.
    fMarqueeStarted = kTrue;
  }
  CTracker::AutoScroll(before, after);
  // The last point travels with the scroll: from (300, 200), a shift of (0, 40) gives (300, 240),
  // which is then clamped to the spread.
  const NxPoint p = Constrain(NxPoint(fLastPoint.x + (after.x - before.x), fLastPoint.y + (after.y - before.y)));
  fLastPoint = p;
  if (!IsApplyMode() && !fShiftAtBegin) ShowMarquee(p);
  return p;
}

void ColorThemeToolTracker::DrawMarquee(bool16 draw) {
  // Returns before fMarqueeShown is touched, so that flag tells what was last drawn and not what
  // was asked for.
  if (IsApplyMode() || fShiftAtBegin) return;
  InterfacePtr<IMarqueeUtils> marquee = QueryUtilities<IMarqueeUtils>(kMarqueeUtilsInterfaceID);
  if (marquee) marquee->DrawMarquee(GetControlView(), fMarquee, draw);
  fMarqueeShown = draw;
}

bool16 ColorThemeToolTracker::EndTracking(IEvent* event) {
  const bool16 result = CTracker::EndTracking(event);
  InterfacePtr<IColorThemeAppData> state = QueryColorThemeAppData();
  if (state) state->SetPickPoint(GlobalToPasteboard(event->GlobalWhere()));
  // Decided at the release, so Alt held now picks even if the gesture began by applying.
  if (IsApplyMode()) {
    Apply(event);
  } else {
    if (fMarqueeShown) DrawMarquee(kFalse);
    Pick();
    // Reset only after Pick, which still reads the flag to choose its way and the rectangle as its
    // area.
    fMarqueeStarted = kFalse;
    fMarquee = NxRect(fStartPoint.x, fStartPoint.y, fStartPoint.x, fStartPoint.y);
  }
  fModalCursor.reset();
  return result;
}

void ColorThemeToolTracker::Apply(IEvent* event) {
  IColorThemeDropperSuite* suite = Suite();
  // If the suite followed the drag, it finishes that work itself. Otherwise the hit test is made
  // again at the start point, which also covers a gesture that came into apply mode only after the
  // press.
  if (fHitTarget && suite && suite->IsApplyTracking()) {
    suite->EndApply(event);
  } else {
    DropHitTarget();
    HitTestAtStart();
    suite = Suite();
  }
  if (!suite) return;
  // Opened only once there is a suite, so a release over nothing opens no sequence. It lasts to
  // the end of the method and so takes in the colour change.
  CmdUtils::SequencePtr sequence;
  if (sequence) sequence->SetName(NxString("Apply Color"));
  ColorThemeToolUtils::ApplyThemeColor(suite, fStartPoint, &fHitClass);
}

void ColorThemeToolTracker::Pick() {
  // Declared first so that it covers both the extraction and the adding to the swatches.
  CmdUtils::SequencePtr sequence;
  InterfacePtr<IColorThemeToolPrefs> prefs(
      static_cast<IColorThemeToolPrefs*>(QuerySessionPreferences(kColorThemeToolPrefsInterfaceID)));
  // Read anew for each pick, before any drawing, because DrawSnapshot looks at this field. Without
  // preferences transparency is kept.
  fIgnoreTransparency = prefs ? prefs->GetIgnoreTransparency() : kFalse;
  InterfacePtr<IColorThemeAppData> state = QueryColorThemeAppData();
  fDirectAdd = state ? state->GetDirectAdd() : kFalse;
  bool16 themesMade = kFalse;
  // Only a drag without Shift uses the marquee; a plain click and any Shift gesture go to the item
  // under the start point.
  ErrorCode result = fShiftAtBegin || !fMarqueeStarted ? ImageClick(themesMade) : MarqueePick(themesMade);
  // Success alone is not enough: a click on an empty place also succeeds but makes no themes, and
  // then nothing may be added.
  if (result == kSuccess && themesMade && fDirectAdd) {
    result = ColorThemeToolUtils::AddThemeToSwatches(kFalse);
    if (result == kSuccess) ReportUsageEvent(kUsageCategoryColorThemeTool, kUsageEventDirectAddToSwatchesPanel);
  }
  if (result != kSuccess) ErrorUtils::NxSetGlobalErrorCode(result);
}

ErrorCode ColorThemeToolTracker::ImageClick(bool16& themesMade) {
  IControlView* view = GetControlView();
  const UIDRef item = ColorThemeToolUtils::FindPageItemAtPoint(view, fStartPoint, kTrue);
  // No item under the pointer is not an error, so the pick ends quietly with themesMade as it was.
  if (item == kInvalidUIDRef) return kSuccess;
  const bool frontViewFlag = ColorThemeToolUtils::IsFrontViewFlagSet();
  if ((frontViewFlag || !ColorThemeToolUtils::IsHostToolSelected()) &&
      ColorThemeToolUtils::IsItemExcludedFromSampling(item) != 0)
    return kSuccess;

  InterfacePtr<IHitItem> hitItem = Instantiate<IHitItem>(item, kHitItemInterfaceID);
  InterfacePtr<ISpreadUtils> spreads = QueryUtilities<ISpreadUtils>(kSpreadUtilsInterfaceID);
  const UIDRef spread = spreads ? spreads->GetSpreadAtPoint(view, fStartPoint) : kInvalidUIDRef;
  // The item must offer both image interfaces, even for a Shift click that samples only one cell.
  // Any other item ends the pick with a failure.
  if (!hitItem || !Instantiate<INxUnknown>(item, kImageItemInterfaceID) ||
      !Instantiate<INxUnknown>(item, kImageDataInterfaceID) || spread == kInvalidUIDRef)
    return kFailure;

  // Shift takes the whole-point cell around the start point: (200.6, 99.2) gives 200, 99, 201,
  // 100. A plain click takes the bounds of the whole item.
  const NxRect pasteboard = fShiftAtBegin ? NxRect(std::floor(fStartPoint.x), std::floor(fStartPoint.y),
                                                   std::floor(fStartPoint.x) + 1, std::floor(fStartPoint.y) + 1)
                                          : hitItem->GetPasteboardBounds();
  if (pasteboard.IsEmpty()) return kFailure;
  const SpreadArea inSpread = InSpread(spread, pasteboard);

  ThemeSnapshotSettings image;
  ThemeSnapshotSettings mask;
  // image and mask get the same view option, resolution and scale, so that the two snapshots are
  // drawn alike.
  image.SetViewOption(frontViewFlag);
  mask.SetViewOption(frontViewFlag);
  const NxReal resolution = SnapshotResolution(pasteboard.Width(), pasteboard.Height());
  image.SetResolution(resolution);
  mask.SetResolution(resolution);
  if (fShiftAtBegin) {
    InterfacePtr<IViewScale> viewScale(view, kViewScaleInterfaceID);
    InterfacePtr<IScreenResolution> screen(ColorThemeToolUtils::QueryApplication(), kScreenResolutionInterfaceID);
    const NxReal r = screen ? screen->GetResolution(view) : kMaxResolution;
    // Relates the view's zoom to the screen resolution: a zoom of 4 at 96 gives 3, and 2 at 144
    // gives 1. A resolution of zero or less falls back to 1 and avoids the division.
    NxReal scale = viewScale && r > 0 ? viewScale->GetScale() * 72.0 / r : 1.0;
    // Never shrinks the cell: a zoom of 0.5 at 72 is raised to 1. Written as a negated comparison,
    // it also catches a value that is not a number.
    if (!(scale >= kMinScale)) scale = 1.0;
    image.SetScale(scale);
    mask.SetScale(scale);
  }

  SnapshotUtilsEx snapshot(inSpread.area, inSpread.toPasteboard, spread, image.GetScale(), image.GetScale(),
                           image.GetResolution(), image.GetSecondResolution(), image.GetFifthValue(), Family(image),
                           static_cast<uint8>(image.GetOption2()), static_cast<uint8>(image.GetViewOption()));
  if (const ErrorCode drawn = DrawSnapshot(snapshot, image); drawn != kSuccess) return drawn;
  std::unique_ptr<ZebImageAccessor> pixels = snapshot.CreateZebImageAccessor();
  // A one-point cell needs no mask. Its pasteboard rectangle is passed on, while the other picks
  // pass kZeroRect.
  if (fShiftAtBegin) return ExtractThemes(pixels.get(), nullptr, themesMade, pasteboard);

  // Changed before the constructor below reads the settings. This second snapshot draws the item
  // alone, where the first drew its part of the spread.
  mask.SetColorSpaceSwitch(kTrue);
  SnapshotUtilsEx itemSnapshot(item, mask.GetScale(), mask.GetScale(), mask.GetResolution(), mask.GetSecondResolution(),
                               mask.GetFifthValue(), Family(mask), static_cast<uint8>(mask.GetOption2()),
                               static_cast<uint8>(mask.GetViewOption()));
  if (const ErrorCode drawn = DrawSnapshot(itemSnapshot, mask); drawn != kSuccess) return drawn;
  std::unique_ptr<ZebImageAccessor> maskPixels = itemSnapshot.CreateZebImageAccessor();
  return ExtractThemes(pixels.get(), maskPixels.get(), themesMade, kZeroRect);
}

ErrorCode ColorThemeToolTracker::MarqueePick(bool16& themesMade) {
  InterfacePtr<ISpreadUtils> spreads = QueryUtilities<ISpreadUtils>(kSpreadUtilsInterfaceID);
  const UIDRef spread = spreads ? spreads->GetSpreadAtPoint(GetControlView(), fStartPoint) : kInvalidUIDRef;
  if (spread == kInvalidUIDRef) return kFailure;
  // Checked before SnapshotResolution divides by the area; a drag straight across or straight down
  // can leave no height or no width.
  if (fMarquee.IsEmpty()) return kFailure;
  ThemeSnapshotSettings settings;
  settings.SetViewOption(ColorThemeToolUtils::IsFrontViewFlagSet());
  settings.SetResolution(SnapshotResolution(fMarquee.Width(), fMarquee.Height()));
  const SpreadArea inSpread = InSpread(spread, fMarquee);
  SnapshotUtilsEx snapshot(inSpread.area, inSpread.toPasteboard, spread, settings.GetScale(), settings.GetScale(),
                           settings.GetResolution(), settings.GetSecondResolution(), settings.GetFifthValue(),
                           Family(settings), static_cast<uint8>(settings.GetOption2()),
                           static_cast<uint8>(settings.GetViewOption()));
  if (const ErrorCode drawn = DrawSnapshot(snapshot, settings); drawn != kSuccess) return drawn;
  std::unique_ptr<ZebImageAccessor> pixels = snapshot.CreateZebImageAccessor();
  return ExtractThemes(pixels.get(), nullptr, themesMade, kZeroRect);
}

ErrorCode ColorThemeToolTracker::DrawSnapshot(SnapshotUtilsEx& snapshot, const ThemeSnapshotSettings& settings) const {
  SnapshotUtilsEx::DrawOptions options{{kDrawImagesOption, 1.0}, {kDrawFillsOption, 1.0}, {kDrawStrokesOption, 1.0}};
  bool16 highQualityImages = kFalse;
  bool16 highQualityVectors = kFalse;
  int32 transparency = SnapshotUtils::kTransparencyMedium;
  // The view option asks for the best quality outright and skips the display preferences.
  if (settings.GetViewOption()) {
    highQualityImages = highQualityVectors = kTrue;
    transparency = SnapshotUtils::kTransparencyHigh;
  } else {
    InterfacePtr<IDisplayPrefs> prefs(static_cast<IDisplayPrefs*>(QuerySessionPreferences(kDisplayPrefsInterfaceID)));
    if (prefs && !prefs->GetFlag()) options[kDrawOptionDisplayFlagOff] = 1.0;
    InterfacePtr<ILayoutUIUtils> layout = QueryUtilities<ILayoutUIUtils>(kLayoutUIUtilsInterfaceID);
    // Without preferences, layout utilities or a setting, the values above stand: ordinary quality
    // and medium transparency.
    InterfacePtr<IDisplaySetting> setting(layout && prefs ? layout->QueryFrontViewDisplaySetting(prefs.get())
                                                          : nullptr);
    if (setting) {
      if (setting->GetValue(0) == 2) highQualityImages = kTrue;
      if (setting->GetValue(1) == 2) highQualityVectors = kTrue;
      // The setting is a plain number, so it is clamped to the known range before it is cast to
      // the enum below.
      transparency = std::min(std::max(setting->GetValue(2), int32{SnapshotUtils::kTransparencyNone}),
                              int32{SnapshotUtils::kTransparencyHigh});
    }
  }
  // Comes after both branches, so the tool's own preference wins over the view option and the
  // display setting.
  if (fIgnoreTransparency) transparency = SnapshotUtils::kTransparencyNone;
  if (ColorThemeToolUtils::IsHostToolSelected() && !ColorThemeToolUtils::IsFrontViewFlagSet())
    options[kDrawOptionHostTool] = 1.0;
  return snapshot.Draw(4096, highQualityImages, highQualityVectors, 0.0, 0,
                       static_cast<SnapshotUtils::Transparencies>(transparency), nullptr, options, 1);
}

ErrorCode ColorThemeToolTracker::ExtractThemes(const ZebImageAccessor* image, const ZebImageAccessor* mask,
                                               bool16& themesMade, const NxRect& area) {
  // The driver lives for one extraction only and learns about the gesture through these copies.
  // mask may be null, as it is for the marquee and the Shift cell.
  ThemeExtractionDriver driver;
  driver.shiftAtBegin = fShiftAtBegin;
  driver.directAdd = fDirectAdd;
  driver.marqueeStarted = fMarqueeStarted;
  driver.startPoint = fStartPoint;
  return driver.ExtractThemes(image, mask, themesMade, area);
}

DEFINE_IMPLEMENTATION(ColorThemeToolTracker, kColorThemeToolTrackerImpl)
