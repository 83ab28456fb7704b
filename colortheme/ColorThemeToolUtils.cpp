/*
 * Puts theme colours into the front document's swatches, finds the page item under a point, and
 * applies a colour through a selection's suite. Adding swatches settles the colour group first,
 * then has the swatch cache make each colour, names it, and adds the batch to the group. Hit
 * testing runs up to three passes and takes the first answer with the needed interfaces. Host
 * services are fetched anew for each use. Adding and applying both return their error and leave it
 * in the global error code as well.
 */
#include "colortheme/ColorThemeToolUtils.h"

#include "colortheme/IColorThemeAppData.h"
#include "colortheme/ColorThemeIDs.h"
#include "colortheme/IColorThemeSwatchData.h"
#include "colortheme/ColorThemeUsage.h"
#include "colortheme/IColorThemeDropperSuite.h"
#include "host/sdk/CmdUtils.h"
#include "host/sdk/ErrorUtils.h"
#include "host/sdk/HostClassIDs.h"
#include "host/sdk/IApplication.h"
#include "host/sdk/ISession.h"
#include "host/sdk/ObjectModel.h"
#include "host/sdk/PersistUtils.h"
#include "host/sdk/page/IControlView.h"
#include "host/sdk/page/IGraphicItem.h"
#include "host/sdk/page/IHitFrameRef.h"
#include "host/sdk/page/IIntegerData.h"
#include "host/sdk/page/ILayoutHitTest.h"
#include "host/sdk/page/ILayoutUIUtils.h"
#include "host/sdk/page/ISelectionUtils.h"
#include "host/sdk/page/IToolBoxUtils.h"
#include "host/sdk/page/IWidgetParent.h"
#include "host/sdk/swatch/ISwatchColor.h"
#include "host/sdk/swatch/ISwatchList.h"
#include "host/sdk/swatch/ISwatchUtils.h"
#include "host/sdk/swatch/SwatchIDs.h"
#include "host/sdk/tool/ITool.h"

namespace {

// Indexed by ThemeKind - 1.
const char* const kThemeKindKeys[] = {"Colorful", "Bright",        "Dark",  "Deep",          "Muted",   "Shades",
                                      "Analogous", "Monochromatic", "Triad", "Complementary", "Compound"};
// Taken from the table itself, so the range check in GetThemeKindName follows when a name is
// added. The order of the names must match ThemeKind.
constexpr int32 kThemeKindKeyCount = sizeof kThemeKindKeys / sizeof kThemeKindKeys[0];
constexpr int32 kAtEnd = -1;

// T and iid must belong together: the cast is not checked, so a wrong pair would compile and then
// call through the wrong interface.
template <class T>
InterfacePtr<T> QueryUtilities(const NxIID& iid) {
  return InterfacePtr<T>(static_cast<T*>(UtilsBoss::QueryUtils(iid)));
}

// Names the swatch after its components, unique among the document's swatches.
ErrorCode NameSwatch(const UIDRef& swatch, IWorkspaceUtils* workspaces) {
  InterfacePtr<ISwatchColor> color(
      static_cast<ISwatchColor*>(swatch.GetDataBase()->Instantiate(swatch.GetUID(), kSwatchColorInterfaceID)));
  InterfacePtr<IColorNameUtils> names = QueryUtilities<IColorNameUtils>(kColorNameUtilsInterfaceID);
  InterfacePtr<ISwatchNameUtils> naming = QueryUtilities<ISwatchNameUtils>(kSwatchNameUtilsInterfaceID);
  if (!color || !names || !naming) return kFailure;
  const int32 space = color->GetColorSpace();
  TqVector<NxReal, 4> values = color->GetComponents();
  // The scaled values are a local copy and serve the name only. Names use percentages for CMYK and
  // a range of 255 for other spaces, so 0.5 becomes 50 or 127.5.
  for (NxReal& v : values) v *= space == kSwatchSpaceCMYK ? 100.0 : 255.0;
  const NxString name = workspaces->MakeUniqueSwatchName(swatch.GetDataBase(), names->MakeColorName(values, space));
  return naming->SetSwatchName(swatch, name);
}

ErrorCode AddSwatches(bool16 onlySelected) {
  InterfacePtr<IDocumentUtils> documents = QueryUtilities<IDocumentUtils>(kDocumentUtilsInterfaceID);
  InterfacePtr<IDocument> document(documents ? documents->QueryFrontDocument() : nullptr);
  if (!document) return kFailure;
  IDataBase* db = document->GetDocWorkSpace().GetDataBase();
  InterfacePtr<IWorkspaceUtils> workspaces = QueryUtilities<IWorkspaceUtils>(kWorkspaceUtilsInterfaceID);
  // Lives until the function returns, so making the group, making and naming the swatches, and
  // filling the group all happen while this one sequence is open.
  CmdUtils::SequencePtr sequence;
  InterfacePtr<ISwatchList> swatchList(
      workspaces ? static_cast<ISwatchList*>(workspaces->QueryWorkspace(db, kSwatchListInterfaceID)) : nullptr);
  InterfacePtr<IColorThemeSwatchData> cache(
      workspaces ? static_cast<IColorThemeSwatchData*>(workspaces->QueryWorkspace(db, kColorThemeSwatchDataInterfaceID))
                 : nullptr);
  InterfacePtr<IColorThemeAppData> state = QueryColorThemeAppData();
  // Checked before the group is made, so a missing service does not leave an empty group behind.
  if (!swatchList || !cache || !state) return kFailure;

  const ThemeKind kind = state->GetActiveThemeKind();
  UIDRef group;
  if (!onlySelected) {
    NxString name = ColorThemeToolUtils::GetThemeKindName(kind);
    NxString theme("Theme");
    theme.Translate();
    name.Append(NxString(std::u16string(u"_")));
    name.Append(theme);
    // The parts are already translated, so the joined name, such as "Colorful_Theme" for kind 1,
    // must not be looked up for translation again.
    name.SetTranslatable(kFalse);
    InterfacePtr<IColorGroupUtils> groups = QueryUtilities<IColorGroupUtils>(kColorGroupUtilsInterfaceID);
    const UID made = groups ? groups->CreateGroup(db, name, kAtEnd) : kInvalidUID;
    // Without its group the theme is given up before any swatch is made.
    if (made == kInvalidUID) return kFailure;
    group = UIDRef(db, made);
  } else {
    InterfacePtr<ICurrentColorGroupUtils> current =
        QueryUtilities<ICurrentColorGroupUtils>(kCurrentColorGroupUtilsInterfaceID);
    group = current ? current->GetCurrentGroup(db) : kInvalidUIDRef;
  }

  const TqVector<ColorArray> colors = state->GetThemeColors(kind);
  const uint32 selected = state->GetSelectedColorIndex();
  UIDList added(db);
  ErrorCode result = kSuccess;
  for (uint32 i = 0; i < colors.size() && result == kSuccess; ++i) {
    // With five colours and index 2 selected, the passes for 0, 1, 3 and 4 do nothing. An index
    // past the last colour matches none, and the call then succeeds without adding a swatch.
    if (onlySelected && i != selected) continue;
    // Cleared before each swatch, so a code found after a failure belongs to this swatch and not
    // to something earlier.
    ErrorUtils::NxSetGlobalErrorCode(kSuccess);
    const UIDRef swatch = cache->GetOrCreateSwatch(kind, static_cast<int32>(i), kTrue);
    // No swatch: stop with the cache's reason.
    if (swatch.GetUID() == kInvalidUID) {
      const ErrorCode reason = ErrorUtils::NxGetGlobalErrorCode();
      // The cache may give no swatch and leave no code; the general failure then keeps the result
      // from reading as success.
      result = reason != kSuccess ? reason : kFailure;
      break;
    }
    // Noted before naming, so a swatch whose naming fails still goes into the group.
    added.Append(swatch.GetUID());
    result = NameSwatch(swatch, workspaces.get());
  }
  // Also runs after a failure in the loop: if the third of five colours cannot be made, the first
  // two are still grouped.
  if (!added.IsEmpty()) {
    InterfacePtr<IColorGroupUtils> groups = QueryUtilities<IColorGroupUtils>(kColorGroupUtilsInterfaceID);
    const ErrorCode grouped = groups ? groups->AddToGroup(group, added, kAtEnd) : kFailure;
    // An error from the loop came first and is not replaced by the outcome of grouping.
    if (result == kSuccess) result = grouped;
  }
  return result;
}

}  // namespace

namespace ColorThemeToolUtils {

NxString GetThemeKindName(int32 kind) {
  // With eleven names the valid kinds are 1 to 11: kind 7 reads entry 6, "Analogous", while 0 and
  // 12 get the fallback.
  if (kind < 1 || kind > kThemeKindKeyCount) {
    NxString fallback("Colorful");
    fallback.SetTranslatable(kFalse);
    return fallback;
  }
  NxString name(kThemeKindKeys[kind - 1]);
  name.Translate();
  return name;
}

ErrorCode AddThemeToSwatches(bool16 onlySelected) {
  const ErrorCode result = AddSwatches(onlySelected);
  // Set once at the end, because AddSwatches clears the global code for each colour and some of
  // its early returns set none.
  if (result != kSuccess) ErrorUtils::NxSetGlobalErrorCode(result);
  return result;
}

}  // namespace ColorThemeToolUtils

namespace {

// One pass of the page hit test: the filter for each use and the interface
// the answer must have.
struct HitPass {
  ClassID pickup;
  ClassID apply;
  NxIID required;
};
constexpr HitPass kFrameTextPass{kHitFilterPickup1Class, kHitFilterApply1Class, kHitFrameRefInterfaceID};
constexpr HitPass kImagePass{kHitFilterImagePickupClass, kHitFilterImageApplyClass, kHitItemInterfaceID};
constexpr HitPass kGraphicPass{kHitFilterGraphicPickupClass, kHitFilterGraphicApplyClass, kHitItemInterfaceID};

InterfacePtr<INxUnknown> HitOnce(ILayoutHitTest* hitTest, const NxPoint& point, const HitPass& pass, bool16 pickup) {
  return InterfacePtr<INxUnknown>(hitTest->HitTest(point, pickup ? pass.pickup : pass.apply, pass.required, 2));
}

bool Has(INxUnknown* object, const NxIID& iid) { return InterfacePtr<INxUnknown>(object, iid).get() != nullptr; }

InterfacePtr<IControlView> QueryFrontView() {
  InterfacePtr<ILayoutUIUtils> layout = QueryUtilities<ILayoutUIUtils>(kLayoutUIUtilsInterfaceID);
  return InterfacePtr<IControlView>(layout ? layout->QueryFrontView() : nullptr);
}

}  // namespace

namespace ColorThemeToolUtils {

UIDRef FindPageItemAtPoint(IControlView* view, const NxPoint& point, bool16 forPickup) {
  InterfacePtr<IControlView> front;
  // Holds the reference to the front view until the function returns; view is only a plain pointer
  // to it.
  if (!view) {
    front = QueryFrontView();
    view = front.get();
  }
  InterfacePtr<ILayoutHitTest> hitTest(view, kLayoutHitTestInterfaceID);
  if (!hitTest) return kInvalidUIDRef;
  if (InterfacePtr<IHitFrameRef> ref(HitOnce(hitTest.get(), point, kFrameTextPass, forPickup), kHitFrameRefInterfaceID);
      ref) {
    IDataBase* db = GetDataBase(ref.get());
    InterfacePtr<INxUnknown> frame(db ? db->Instantiate(ref->GetTextFrameUID(), kTextFrameInterfaceID) : nullptr);
    // The hit is on text, but the item returned is the frame that holds it. If the frame cannot be
    // loaded or lacks the interface, the search goes on with the image pass.
    if (Has(frame.get(), kHitItemInterfaceID)) return GetUIDRef(frame.get());
  }
  // Runs ahead of the graphic pass, so where both filters would answer, the image is the one
  // returned.
  InterfacePtr<INxUnknown> image = HitOnce(hitTest.get(), point, kImagePass, forPickup);
  // The pass itself asks only for a hit item. One without graphic attributes is not accepted here
  // and leaves the point to the graphic pass.
  if (Has(image.get(), kGraphicItemInterfaceID)) return GetUIDRef(image.get());
  InterfacePtr<INxUnknown> graphic = HitOnce(hitTest.get(), point, kGraphicPass, forPickup);
  // A table is accepted by its own interface, so it needs no graphic attributes.
  if (Has(graphic.get(), kGraphicItemInterfaceID) || Has(graphic.get(), kTableFrameInterfaceID))
    return GetUIDRef(graphic.get());
  return kInvalidUIDRef;
}

int32 IsItemExcludedFromSampling(const UIDRef& item) {
  IDataBase* db = item.GetDataBase();
  InterfacePtr<IGraphicItem> graphic(
      db ? static_cast<IGraphicItem*>(db->Instantiate(item.GetUID(), kGraphicItemInterfaceID)) : nullptr);
  return graphic ? graphic->GetExcludedFromSampling() : 0;
}

bool IsHostToolSelected() {
  InterfacePtr<IToolBoxUtils> toolBox = QueryUtilities<IToolBoxUtils>(kToolBoxUtilsInterfaceID);
  InterfacePtr<ITool> active(toolBox ? toolBox->QueryActiveTool(kActiveToolTypeClass) : nullptr);
  return active && active->GetToolClass() == kHostToolClass;
}

ErrorCode ApplyThemeColor(IColorThemeDropperSuite* suite, const NxPoint& point, const ClassID* hitClass) {
  ErrorCode result = kSuccess;
  if (suite->CanApplyFill(point)) result = suite->ApplyFill(point, hitClass);
  // Asked after the fill has run, so the answer reflects the item as the fill left it.
  if (suite->CanApplyStroke(point)) {
    const ErrorCode stroke = suite->ApplyStroke(point, hitClass);
    // Keeps the earlier error: a fill that gives 5 and a stroke that gives 7 return 5.
    if (result == kSuccess) result = stroke;
  }
  // The result is also success when neither a fill nor a stroke applies at the point, so the event
  // is reported then too.
  if (result == kSuccess) {
    ReportUsageEvent(kUsageCategoryColorThemeTool, kUsageEventColorDrop);
  } else {
    ErrorUtils::NxSetGlobalErrorCode(result);
  }
  return result;
}

InterfacePtr<IApplication> QueryApplication() {
  ISession* session = GetExecutionContextSession();
  return InterfacePtr<IApplication>(session ? session->QueryApplication() : nullptr);
}

INxUnknown* QuerySelectionOf(INxUnknown* hitTarget) {
  InterfacePtr<ISelectionUtils> selections = QueryUtilities<ISelectionUtils>(kSelectionUtilsInterfaceID);
  return selections && hitTarget ? selections->QuerySelectionOf(hitTarget) : nullptr;
}

bool IsFrontViewFlagSet() {
  InterfacePtr<IControlView> view = QueryFrontView();
  InterfacePtr<IWidgetParent> parent(view, kWidgetParentInterfaceID);
  // Searches from the front view up through its parents for the object with the flag. If the view,
  // the parent or the flag is missing the answer is false, and of the flag's values only 1 counts.
  InterfacePtr<IIntegerData> flag(parent ? static_cast<IIntegerData*>(parent->QueryParentFor(kViewFlagInterfaceID))
                                         : nullptr);
  return flag && flag->GetInt() == 1;
}

}  // namespace ColorThemeToolUtils
