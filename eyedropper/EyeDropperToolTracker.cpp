/*
 * Turns one mouse press into either a pick-up or an apply. BeginTracking opens a command sequence,
 * takes the tool's store and chooses the mode; ContinueTracking repeats the pick-up as the mouse
 * moves, or passes an apply on to the suite; EndTracking completes the work, closes the sequence
 * and lets the store go. The store's contents outlive the gesture and decide the next one, so
 * every failure path that empties it also sends the next press back to pick-up. Hit targets and
 * their selections are counted references released by hand, while suites taken from them are
 * borrowed.
 */
#include "eyedropper/EyeDropperToolTracker.h"

#include "eyedropper/EyeDropperIDs.h"
#include "eyedropper/EyeDropperToolUtils.h"
#include "eyedropper/IEyeAttrFilter.h"
#include "eyedropper/IEyeDropperSuite.h"
#include "host/sdk/CAlert.h"
#include "host/sdk/CAttributeBossList.h"
#include "host/sdk/CmdUtils.h"
#include "host/sdk/HostClassIDs.h"
#include "host/sdk/ICommand.h"
#include "host/sdk/IDocument.h"
#include "host/sdk/IGraphicApplyUtils.h"
#include "host/sdk/ISubject.h"
#include "host/sdk/PersistUtils.h"
#include "host/sdk/WLocaleSetting.h"
#include "host/sdk/attr/AttributeIDs.h"
#include "host/sdk/attr/IActiveSelectionUtils.h"
#include "host/sdk/attr/IGraphicAttributeUtils.h"
#include "host/sdk/attr/IUIDListData.h"
#include "host/sdk/page/IControlView.h"
#include "host/sdk/page/ILayoutViewData.h"
#include "host/sdk/page/ISetCurrentSpreadCmdData.h"
#include "host/sdk/page/ISpreadUtils.h"
#include "host/sdk/swatch/ISwatchList.h"
#include "host/sdk/swatch/SwatchIDs.h"
#include "host/sdk/tool/IEvent.h"
#include "host/sdk/tool/KeyState.h"
#include "plugin/ImplementationRegistration.h"
#include "plugin/PlugInIDs.h"

using EyeDropperToolUtils::QueryUtils;

namespace {

constexpr int32 kModalCursorPriority = 3;
constexpr int32 kPickupEventType = 5;
constexpr int32 kSelectedItemsScope = 1;
constexpr int32 kSelectedItemsPurpose = 112904;

// What a default attribute's value is.
enum class DefaultKind { kInt, kReal, kClass, kClassUID, kStrokeWeight, kStrokeSize };
// One row of the default tables. kStrokeWeight and kStrokeSize use neither value nor classValue,
// as MakeDefault works out their numbers from the locale.
struct DefaultAttribute {
  uint32 cls;
  DefaultKind kind;
  NxReal value;      // kInt and kReal
  uint32 classValue; // kClass and kClassUID
  // Handed to the Create call; kClassUID rows ignore it.
  int32 position;
};

constexpr uint32 kNoClass = 0;  // kInvalidClass as a table value
// Rows are filtered by the fill filter and added in table order.
constexpr DefaultAttribute kFillDefaults[] = {
    {28266, DefaultKind::kInt, 0, 0, 0},
    {28265, DefaultKind::kReal, -1.0, 0, 0},
};
// Rows are filtered by the stroke filter, each by its own class, so one default can be left out
// without affecting the others.
constexpr DefaultAttribute kStrokeDefaults[] = {
    {28261, DefaultKind::kStrokeWeight, 0, 0, 0},
    {28272, DefaultKind::kStrokeSize, 0, 0, 1},
    {28306, DefaultKind::kStrokeSize, 0, 0, 3},
    {28307, DefaultKind::kStrokeSize, 0, 0, 4},
    {28308, DefaultKind::kStrokeSize, 0, 0, 2},
    {28269, DefaultKind::kReal, 4.0, 0, 0},
    {28263, DefaultKind::kInt, 0, 0, 0},
    {28299, DefaultKind::kInt, 0, 0, 0},
    {28267, DefaultKind::kInt, 0, 0, 0},
    {28268, DefaultKind::kInt, 0, 0, 0},
    {28270, DefaultKind::kClassUID, 0, 23081, 0},
    {28273, DefaultKind::kClass, 0, kNoClass, 0},
    {28274, DefaultKind::kClass, 0, kNoClass, 0},
    {28271, DefaultKind::kClass, 0, kNoClass, 1},
    {28303, DefaultKind::kClass, 0, kNoClass, 3},
    {28304, DefaultKind::kClass, 0, kNoClass, 4},
    {28305, DefaultKind::kClass, 0, kNoClass, 2},
    {28262, DefaultKind::kReal, -1.0, 0, 0},
    {28298, DefaultKind::kReal, -1.0, 0, 0},
};
// The colour classes are what the filters are asked about, while the swatch classes are what
// ApplySwatch receives. The two kinds are not interchangeable.
constexpr ClassID kFillColorClass{28264};
constexpr ClassID kStrokeColorClass{28260};
constexpr ClassID kFillSwatchClass{28171};
constexpr ClassID kStrokeSwatchClass{7941};
constexpr ClassID kStrokeFilterClass{28297};

// Metric stroke defaults where the locale's feature set is 1.
bool MetricLocale() { return WLocaleSetting::GetLocale().GetFeatureSet() == 1; }

// Returns a new attribute whose reference the caller takes over, or null when none was made.
INxUnknown* MakeDefault(const IGraphicAttributeUtils& utils, const DefaultAttribute& d) {
  const ClassID cls{d.cls};
  switch (d.kind) {
    case DefaultKind::kInt:
      // Table values are stored as NxReal, so integer defaults are converted here.
      return utils.CreateInt(cls, static_cast<int32>(d.value), d.position);
    case DefaultKind::kReal:
      return utils.CreateReal(cls, d.value, d.position);
    case DefaultKind::kClass:
      return utils.CreateClass(cls, ClassID{d.classValue}, d.position);
    case DefaultKind::kClassUID:
      return utils.CreateClassUID(cls, ClassID{d.classValue}, kInvalidUID);
    case DefaultKind::kStrokeWeight:
      // The metric weight is 0.1 mm in points: 0.1 / 25.4 * 72 = 0.28346. Elsewhere it is 1 point.
      return utils.CreateReal(cls, MetricLocale() ? 0.2834645669291339 : 1.0, d.position);
    case DefaultKind::kStrokeSize:
      // The metric size is 5 mm in points: 5 / 25.4 * 72 = 14.17323. Elsewhere it is 12 points.
      return utils.CreateReal(cls, MetricLocale() ? 14.173228346456694 : 12.0, d.position);
  }
  return nullptr;
}

template <std::size_t N>
void AddDefaults(CAttributeBossList& list, const IGraphicAttributeUtils& utils, const IEyeAttrFilter* filter,
                 const DefaultAttribute (&table)[N]) {
  for (const DefaultAttribute& d : table) {
    // A missing filter adds nothing, rather than letting every default through.
    if (!filter || !filter->IsClassActive(ClassID{d.cls})) continue;
    InterfacePtr<INxUnknown> attribute(MakeDefault(utils, d));
    if (attribute) list.AddAttribute(attribute.get());
  }
}

InterfacePtr<ISelectionManager> QueryActiveSelection() {
  InterfacePtr<IActiveSelectionUtils> utils = QueryUtils<IActiveSelectionUtils>(kActiveSelectionUtilsInterfaceID);
  return InterfacePtr<ISelectionManager>(utils ? utils->QueryActiveSelection() : nullptr);
}

// The selection hands back an untyped interface, so iid must be the one that belongs to T; the
// cast cannot check it.
template <class T>
InterfacePtr<T> QuerySelectionPart(ISelectionManager* selection, const NxIID& iid) {
  return InterfacePtr<T>(selection ? static_cast<T*>(selection->QuerySelectionInterface(iid)) : nullptr);
}

// The result is borrowed: do not release it, and do not use it after dropping the selection.
IEyeDropperSuite* SuiteOf(INxUnknown* selection) {
  // The selection keeps its suite while it lives; callers hold the selection.
  InterfacePtr<IEyeDropperSuite> suite(selection, kEyeDropperSuiteInterfaceID);
  return suite.get();
}

// Borrowed in the same way, so it is valid only while the target is held.
INxUnknown* StateOf(INxUnknown* target) {
  InterfacePtr<INxUnknown> state(target, kEyeDropperStateInterfaceID);
  return state.get();
}

// Takes the pointer by reference and nulls it, so dropping the same member twice does nothing the
// second time.
void Drop(INxUnknown*& object) {
  if (object) object->Release();
  object = nullptr;
}

}  // namespace

EyeDropperToolTracker::EyeDropperToolTracker(INxUnknown* boss) : CTracker(boss) {}

// Closes whatever a gesture left open. After a normal EndTracking, fSequence and fStore are
// already null and their steps are skipped.
EyeDropperToolTracker::~EyeDropperToolTracker() {
  if (fSequence) CmdUtils::EndCommandSequence(fSequence);
  fModalCursor.reset();
  if (fStore) fStore->Release();
  ReleaseHitTarget(fApplyTarget);
  ReleaseHitTarget(fPickTarget);
  Drop(fApplySelection);
}

// Empties the store but keeps the reference to it. Since an empty store means pick-up, this is
// also how a failed gesture changes the mode of the next press.
void EyeDropperToolTracker::Reset() {
  if (fStore) fStore->Clear();
  ReleaseHitTarget(fPickTarget);
}

// The first call acquires the modal cursor and later calls change that same one, so it stays up
// until the destructor resets it. For example, picked false with shift true shows
// kEyeDropperPickupShiftCursor.
void EyeDropperToolTracker::SetModalCursor(bool16 picked, bool16 shift) {
  const int32 id = picked ? (shift ? kEyeDropperPickedShiftCursor : kEyeDropperPickedCursor)
                          : (shift ? kEyeDropperPickupShiftCursor : kEyeDropperPickupCursor);
  const CursorSpec cursor(id, kEyeDropperPluginID);
  if (fModalCursor)
    fModalCursor->ChangeCursor(cursor);
  else
    fModalCursor = std::make_unique<AcquireModalCursor>(cursor, kModalCursorPriority);
}

// Asks the suite every time instead of caching the answer, because a suite may stop tracking
// between calls. Both the target and its selection must be held.
bool EyeDropperToolTracker::ApplyTracking() const {
  IEyeDropperSuite* suite = fApplyTarget ? SuiteOf(fApplySelection) : nullptr;
  return suite && suite->IsApplyTracking();
}

void EyeDropperToolTracker::ChangeSpreadUnderPress(IEvent* event) {
  IControlView* view = GetControlView();
  InterfacePtr<ILayoutViewData> viewData(view, kLayoutViewDataInterfaceID);
  InterfacePtr<ISpreadUtils> spreads = QueryUtils<ISpreadUtils>(kSpreadUtilsInterfaceID);
  if (!viewData || !spreads) return;
  const UIDRef under = spreads->GetSpreadAtPoint(view, GetStartPoint());
  // Nothing to do when no spread lies under the press or it is already the current one.
  if (under == kInvalidUIDRef || under == viewData->GetCurrentSpread()) return;
  InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kSetCurrentSpreadCmdClass));
  InterfacePtr<ISetCurrentSpreadCmdData> data(command, kSetCurrentSpreadCmdDataInterfaceID);
  // This also covers a command that could not be created, since data is queried from it.
  if (!data) return;
  data->Set(viewData->GetDocumentRef(), view);
  command->SetItemList(UIDList(under));
  CmdUtils::ProcessCommand(command.get());
  // The tracker is initialized again on the new spread; BeginTracking computes fPoint after this
  // call for the same reason.
  Initialize(event);
}

// Leaves the selected items on the eyedropper tool in both modes. Only a pick-up may change the
// selection itself.
void EyeDropperToolTracker::HandOverSelectedItems(bool pickup) {
  InterfacePtr<ISelectionManager> selection = QueryActiveSelection();
  if (!selection) return;
  if (pickup) {
    // A pick-up from text must not leave the text selected.
    InterfacePtr<ITextSelection> text = QuerySelectionPart<ITextSelection>(selection.get(), kTextSelectionInterfaceID);
    InterfacePtr<INxUnknown> story(text ? text->QueryStory() : nullptr);
    InterfacePtr<ITextSelectionUtils> textUtils = QueryUtils<ITextSelectionUtils>(kTextSelectionUtilsInterfaceID);
    if (story && textUtils && textUtils->IsTextSelectionStory(::GetUIDRef(story.get()))) selection->DeselectAll(kFalse);
  }
  InterfacePtr<ISelectedItems> selected = QuerySelectionPart<ISelectedItems>(selection.get(), kSelectedItemsInterfaceID);
  UIDList items(selection->GetDataBase());
  if (selected) selected->GetSelectedItems(items, this, kSelectedItemsScope, kSelectedItemsPurpose);
  IDataBase* db = items.GetDataBase();
  // The condition on pickup skips the test when applying, so the items are then handed over as
  // they were found.
  for (int32 i = 0; pickup && db && i < items.Length(); ++i) {
    InterfacePtr<IItemSelectionTest> test(
        static_cast<IItemSelectionTest*>(db->Instantiate(items.At(i), kItemSelectionTestInterfaceID)));
    if (test && test->Test(kTrue)) {
      // One item that passes the test discards the whole list, not just that item: with three
      // selected and the second passing, the tool receives an empty list.
      items = UIDList(db);
      selection->DeselectAll(kFalse);
      break;
    }
  }
  InterfacePtr<INxUnknown> tool = EyeDropperToolUtils::QueryTool(kEyeDropperToolClass);
  InterfacePtr<IUIDListData> data(tool, kEyeDropperSelectedItemsInterfaceID);
  // The tool gets its own heap copy, made only when there is somewhere to put it; the local list
  // ends with this method.
  if (data) data->Set(new UIDList(items));
}

bool16 EyeDropperToolTracker::BeginTracking(IEvent* event) {
  bool16 result = CTracker::BeginTracking(event);
  // Opened before the spread change so that its command falls inside the sequence that EndTracking
  // closes.
  fSequence = CmdUtils::BeginCommandSequence();
  ChangeSpreadUnderPress(event);
  fPoint = GlobalToPasteboard(event->GlobalWhere());
  // A store still held here comes from a gesture that did not reach EndTracking.
  if (fStore) fStore->Release();
  fStore = QueryEyeDropperToolAttributes();
  // Option/Alt forces a pick-up even over a full store. Otherwise the count decides: one entry
  // still picks up, two or more apply.
  fPickupMode = event->OptionAltKeyDown() || event->GetType() == kPickupEventType || !fStore ||
                fStore->GetCount() < 2;
  // Lets the first ContinueTracking pick up although the mouse has not moved.
  fFirstContinue = true;
  HandOverSelectedItems(fPickupMode);

  if (!fPickupMode) {
    if (fSequence) fSequence->SetName(NxString("Apply Attributes"));
    ReleaseHitTarget(fApplyTarget);
    fApplyTarget = QueryHitTarget(GetControlView(), fPoint, false, fHitClass);
    if (fApplyTarget) {
      Drop(fApplySelection);
      fApplySelection = EyeDropperToolUtils::QuerySelectionOf(fApplyTarget);
      // Target and selection are kept as a pair, because ApplyTracking needs both.
      if (!fApplySelection) ReleaseHitTarget(fApplyTarget);
    }
    if (IEyeDropperSuite* suite = SuiteOf(fApplySelection)) {
      // The base class's result stands unless the suite can begin; then the suite's answer
      // replaces it.
      if (suite->CanBeginApply()) result = suite->BeginApply(event, fStore, &fHitClass, StateOf(fApplyTarget));
      // A suite that is not tracking is let go here, and EndTracking looks for the target again.
      if (!suite->IsApplyTracking()) {
        Drop(fApplySelection);
        ReleaseHitTarget(fApplyTarget);
      }
    }
    return result;
  }
  // Whatever was picked up before is discarded, also when Option/Alt forced this mode over a full
  // store.
  Reset();
  if (fSequence) fSequence->SetName(NxString("Pickup Attributes"));
  // Picks up at the press itself, so a click without movement already has its attributes before
  // the button is released.
  if (result) ContinueTracking(fPoint, kFalse);
  return result;
}

// Keeps the window point for AutoScroll, which receives only converted points. It is stored before
// the base call so that work started there sees the new one.
void EyeDropperToolTracker::HandleContinueTracking(const tagPOINT& windowPoint) {
  fLastWindowPoint = windowPoint;
  CTracker::HandleContinueTracking(windowPoint);
}

// Without a suite or store it returns kSuccess and leaves the cursor alone. The caller must hold
// the selection throughout, as Reset may release fPickTarget while the suite is still in use.
ErrorCode EyeDropperToolTracker::PickUp(INxUnknown* selection, bool16 shift) {
  IEyeDropperSuite* suite = SuiteOf(selection);
  if (!suite || !fStore) return kSuccess;
  if (!suite->CanPickupAttributes(shift, fPoint)) {
    // Nothing here can be picked up: start over rather than keep a half pick-up.
    Reset();
    SetModalCursor(kFalse, shift);
    return kFailure;
  }
  IControlView* view = GetControlView();
  InterfacePtr<ILayoutViewData> viewData(view, kLayoutViewDataInterfaceID);
  if (viewData) {
    const UIDRef docRef = viewData->GetDocumentRef();
    IDataBase* db = docRef.GetDataBase();
    InterfacePtr<INxUnknown> document(db ? static_cast<INxUnknown*>(db->Instantiate(docRef.GetUID(), kDocumentInterfaceID))
                                         : nullptr);
    // The source document and view go into the store ahead of the attributes; a failed pick-up
    // clears them together. WatchSourceDocument reads the document back later.
    if (document) fStore->SetInterface(document.get(), kSourceDocumentTag, 1);
  }
  if (view) fStore->SetInterface(view, kSourceViewTag, 1);
  const ErrorCode code = suite->PickupAttributes(fStore, shift, fPoint, &fHitClass, StateOf(fPickTarget));
  if (code == kSuccess) {
    SetModalCursor(kTrue, shift);
  } else {
    // A failed pick-up must not be applied by the next click.
    Reset();
    // Reset has also released fPickTarget, so EndTracking finds no target and tries once more at
    // the release.
    SetModalCursor(kFalse, shift);
  }
  return code;
}

void EyeDropperToolTracker::ContinueTracking(const NxPoint& point, bool16 moved) {
  const bool restoreAlerts = CAlert::GetShowAlerts();
  // Alerts are silenced because this runs repeatedly during a drag. They are switched back on only
  // if they were on before.
  if (restoreAlerts) CAlert::SetShowAlerts(false);
  bool handled = false;
  if (fApplySelection && ApplyTracking()) {
    SuiteOf(fApplySelection)->ContinueApply(point, moved, fStore);
    handled = true;
  }
  if (fPickupMode) {
    fPoint = point;
    // Calls without movement do not repeat the pick-up, which would otherwise clear and refill the
    // store each time.
    if (moved || fFirstContinue) {
      Reset();
      fPickTarget = QueryHitTarget(GetControlView(), fPoint, true, fHitClass);
      INxUnknown* selection = EyeDropperToolUtils::QuerySelectionOf(fPickTarget);
      // There are three outcomes: a target with a suite is picked up, no target shows the pick-up
      // cursor, and a target without a suite leaves the cursor as it was.
      if (fPickTarget && SuiteOf(selection))
        PickUp(selection, IsShiftKeyPressed());
      else if (!fPickTarget)
        SetModalCursor(kFalse, IsShiftKeyPressed());
      // Dropped only after PickUp, whose suite is borrowed from this selection.
      Drop(selection);
      fFirstContinue = false;
    }
  } else if (!handled) {
    CTracker::ContinueTracking(point, moved);
  }
  // Every path must reach this line, so an early return added above would leave alerts off.
  if (restoreAlerts) CAlert::SetShowAlerts(true);
}

// Attaches the session's close-document observer to the document recorded in the store. The
// observer belongs to the session, not to this tracker, so it can outlast the gesture.
void EyeDropperToolTracker::WatchSourceDocument() {
  INxUnknown* document = nullptr;
  if (!fStore || !fStore->GetInterface(kSourceDocumentTag, &document, 1) || !document) return;
  IDataBase* db = ::GetDataBase(document);
  InterfacePtr<ISubject> subject(db ? static_cast<ISubject*>(db->Instantiate(db->GetRootUID(), kSubjectInterfaceID))
                                    : nullptr);
  ISession* session = GetExecutionContextSession();
  InterfacePtr<INxUnknown> observer(session, kCloseDocObserverInterfaceID);
  // The IsAttached test keeps repeated pick-ups from one document from attaching the observer
  // twice.
  if (subject && observer && !subject->IsAttached(observer.get(), kDocumentInterfaceID, kCloseDocObserverInterfaceID))
    subject->AttachObserver(observer.get(), kDocumentInterfaceID, kCloseDocObserverInterfaceID);
}

bool16 EyeDropperToolTracker::EndTracking(IEvent* event) {
  // Shift is taken from the release event, so letting go of the key during the drag changes what
  // is applied.
  const bool16 shift = event->ShiftKeyDown();
  const bool16 result = CTracker::EndTracking(event);
  if (fPickupMode) {
    bool defaults = false;
    // A target still held was dealt with while tracking; only a tracking suite remains to be
    // ended.
    if (fPickTarget) {
      INxUnknown* selection = EyeDropperToolUtils::QuerySelectionOf(fPickTarget);
      IEyeDropperSuite* suite = SuiteOf(selection);
      if (suite && suite->IsApplyTracking()) suite->EndApply(event, fStore);
      Drop(selection);
    } else {
      // No target is left, either because nothing was hit or because the pick-up failed. Try again
      // at the last point.
      Reset();
      fPickTarget = QueryHitTarget(GetControlView(), fPoint, true, fHitClass);
      if (!fPickTarget) {
        // A click on nothing applies the default attributes to the current selection instead of
        // picking up.
        ApplyDefaults(shift);
        defaults = true;
      } else {
        INxUnknown* selection = EyeDropperToolUtils::QuerySelectionOf(fPickTarget);
        PickUp(selection, shift);
        Drop(selection);
      }
    }
    // Applying defaults leaves the store empty, so there is no source document to watch.
    if (!defaults) WatchSourceDocument();
  } else {
    if (ApplyTracking()) {
      SuiteOf(fApplySelection)->EndApply(event, fStore);
    } else {
      // No suite is tracking, so the target is looked up now. fPoint is still the press point,
      // because ContinueTracking moves it only in pick-up mode.
      ReleaseHitTarget(fApplyTarget);
      fApplyTarget = QueryHitTarget(GetControlView(), fPoint, false, fHitClass);
      Drop(fApplySelection);
      fApplySelection = EyeDropperToolUtils::QuerySelectionOf(fApplyTarget);
    }
    // Fetched after both branches, as the selection may just have been replaced. A tracked apply
    // also goes on to ApplyAttributes after its EndApply.
    IEyeDropperSuite* suite = SuiteOf(fApplySelection);
    if (!suite) {
      Reset();
    } else if (suite->ApplyAttributes(fStore, shift, fPoint, &fHitClass, StateOf(fApplyTarget)) != kSuccess) {
      // Success keeps the store filled, so the next click applies the same attributes again;
      // failure empties it and the next click picks up.
      Reset();
    }
    Drop(fApplySelection);
  }
  // Closed last, so that applied attributes and defaults belong to the same sequence.
  if (fSequence) CmdUtils::EndCommandSequence(fSequence);
  fSequence = nullptr;
  // Gives up this tracker's reference only; the contents remain for the next gesture.
  if (fStore) fStore->Release();
  fStore = nullptr;
  return result;
}

void EyeDropperToolTracker::AbortTracking(IEvent* event) {
  // Must come before the Drop, since ApplyTracking and the suite both depend on the selection.
  if (ApplyTracking()) SuiteOf(fApplySelection)->AbortApply(event, fStore);
  Drop(fApplySelection);
  CTracker::AbortTracking(event);
}

// While a suite tracks, it gets the raw window point and the base class does not scroll; otherwise
// the base class decides.
NxPoint EyeDropperToolTracker::AutoScroll(const NxPoint& before, const NxPoint& after) {
  if (fStore && fApplySelection && ApplyTracking()) {
    SuiteOf(fApplySelection)->AutoScrollApply(fLastWindowPoint, fStore);
    return after;
  }
  return CTracker::AutoScroll(before, after);
}

// Applies in stages: the attribute list, the fill swatch, the stroke swatch, then a flag. The
// first error returns at once and leaves the earlier stages applied.
ErrorCode EyeDropperToolTracker::ApplyDefaults(bool16 shift) {
  InterfacePtr<ISelectionManager> selection = QueryActiveSelection();
  InterfacePtr<IGraphicAttributeSuite> suite =
      QuerySelectionPart<IGraphicAttributeSuite>(selection.get(), kGraphicAttributeSuiteInterfaceID);
  InterfacePtr<IGraphicApplyUtils> apply = QueryUtils<IGraphicApplyUtils>(kGraphicApplyUtilsInterfaceID);
  InterfacePtr<IGraphicAttributeUtils> make = QueryUtils<IGraphicAttributeUtils>(kGraphicAttributeUtilsInterfaceID);
  if (!suite || !apply || !make) return kSuccess;
  InterfacePtr<IEyeAttrFilter> stroke(
      static_cast<IEyeAttrFilter*>(QuerySessionPreferences(kEyeStrokeAttrFilterInterfaceID)));
  InterfacePtr<IEyeAttrFilter> fill(static_cast<IEyeAttrFilter*>(QuerySessionPreferences(kEyeFillAttrFilterInterfaceID)));

  ObjAttributeBossList list(4, kFalse, nullptr);
  const bool fillActive = apply->IsFillActive();
  // Without Shift both parts are reset. With Shift only the active one is: if the fill is active,
  // fillPart is true and strokePart false.
  const bool fillPart = !shift || fillActive;
  const bool strokePart = !shift || !fillActive;
  if (fillPart) AddDefaults(list, *make, fill.get(), kFillDefaults);
  if (strokePart) AddDefaults(list, *make, stroke.get(), kStrokeDefaults);
  InterfacePtr<ITransparencyUtils> transparency = QueryUtils<ITransparencyUtils>(kTransparencyUtilsInterfaceID);
  // Added regardless of Shift and of the two filters.
  if (transparency) transparency->AddTransparencyAttributes(&list, TransparencyValues{});
  if (list.GetAttributeCount() > 0) {
    if (const ErrorCode code = apply->ApplyAttributes(suite.get(), &list); code != kSuccess) return code;
  }

  // selection cannot be null here, because suite was obtained from it and has been checked.
  IDataBase* db = selection->GetDataBase();
  InterfacePtr<ISwatchList> swatches(
      db ? static_cast<ISwatchList*>(apply->QueryGraphicStateObject(db, kSwatchListInterfaceID)) : nullptr);
  // Colours are applied as swatches, outside the list, so the filter has to be asked about them
  // separately.
  if (fillPart && fill && fill->IsClassActive(kFillColorClass) && swatches) {
    const ErrorCode code = apply->ApplySwatch(suite.get(), kFillSwatchClass, swatches->GetDefaultFillSwatch().GetUID(), kTrue);
    if (code != kSuccess) return code;
  }
  if (strokePart && stroke && stroke->IsClassActive(kStrokeColorClass) && swatches) {
    const ErrorCode code =
        apply->ApplySwatch(suite.get(), kStrokeSwatchClass, swatches->GetDefaultStrokeSwatch().GetUID(), kFalse);
    if (code != kSuccess) return code;
  }
  // Depends only on whether the selection accepts the attribute, not on Shift or the filters.
  if (suite->CanApplyAttribute(kStrokeFilterClass)) return apply->ApplyFlag(suite.get(), kStrokeFilterClass, kTrue);
  return kSuccess;
}

DEFINE_IMPLEMENTATION(EyeDropperToolTracker, kEyeDropperToolTrackerImpl)
