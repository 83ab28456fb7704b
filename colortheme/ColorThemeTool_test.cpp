// The colour theme tool in the toolbox, and its observer following the host:
// its name, hint and button, what selecting and deselecting it change, the
// rollover, the front document's swatch cache, the application's state
// change, and closing the front document and view under the observer.
#include <gtest/gtest.h>

#include "colortheme/ColorThemeIDs.h"
#include "colortheme/ColorThemeTesting.h"
#include "colortheme/ColorThemeToolTesting.h"
#include "colortheme/ColorThemeToolUtils.h"
#include "host/app/core/ChangeRecorder.h"
#include "host/app/page/LayoutView.h"
#include "host/app/page/PageModel.h"
#include "host/app/tools/ToolBoxUtils.h"
#include "host/sdk/HostClassIDs.h"
#include "host/sdk/IBoolData.h"
#include "host/sdk/IObserver.h"
#include "host/sdk/ISubject.h"
#include "host/sdk/runtime/ToolState.h"
#include "host/sdk/tool/ApplicationStateChange.h"
#include "host/sdk/tool/IEventWatcher.h"
#include "host/sdk/tool/IMouseWatcher.h"
#include "host/sdk/tool/ITool.h"
#include "host/sdk/tool/IToolManager.h"
#include "plugin/PlugInIDs.h"

namespace {

// Queries the toolbox anew at each call, so the tests work on the tool the host itself holds and
// not on an instance of their own.
InterfacePtr<INxUnknown> ToolBoss() { return InterfacePtr<INxUnknown>(GetToolBox()->QueryTool(kColorThemeToolClass)); }

InterfacePtr<ITool> Tool() { return InterfacePtr<ITool>(ToolBoss(), kToolInterfaceID); }

std::u16string Text(const NxString& s) { return s.GetText(); }

using ToolTest = ColorThemeToolTest;

TEST_F(ToolTest, NameHintAndButton) {
  struct Case {
    uint16 locale;
    const char16_t* directAddLine;
  };
  // The key for adding directly depends on the locale: Q under 0x0000, 1 under 0x0001. The rest of
  // the hint is expected to be the same under both.
  for (const Case& c : {Case{0x0000, u"Q: add the theme straight to the swatches"},
                        Case{0x0001, u"1: add the theme straight to the swatches"}}) {
    SCOPED_TRACE(c.locale);
    host.SetLocale(c.locale);
    InterfacePtr<ITool> tool = Tool();
    ASSERT_TRUE(tool);
    // The host's Init again, under this locale.
    tool->Init(7, kEyeDropperPluginID);
    EXPECT_EQ(Text(tool->GetName()), u"Colortheme Tool");
    const std::u16string hint = Text(tool->GetToolHint());
    // The line break belongs to the search, so the text with the key has to end its line and may
    // not run into the next one.
    EXPECT_NE(hint.find(std::u16string(c.directAddLine) + u"\n"), std::u16string::npos) << hint.size();
    EXPECT_NE(hint.find(u"Click to apply the selected colour. Esc clears the themes."), std::u16string::npos);
    // A string key still found in the hint would mean that a part of it was not replaced by its
    // text.
    EXPECT_EQ(hint.find(u"kColorTheme"), std::u16string::npos);
    const ToolWidget& widget = tool->GetToolWidget();
    EXPECT_EQ(widget.widget, kColorThemeToolWidgetID);
    // The 7 and the plug-in ID are the two arguments given to Init above; both have to arrive in
    // the widget description unchanged.
    EXPECT_EQ(widget.value, 7u);
    EXPECT_EQ(widget.plugIn, kEyeDropperPluginID);
    EXPECT_EQ(widget.frame.right, 26);
    EXPECT_EQ(widget.frame.bottom, 22);
    EXPECT_EQ(tool->GetToolCode(), 0x6E6F6E65u);
    EXPECT_TRUE(tool->IsToolOption());
  }
}

TEST_F(ToolTest, SelectingReturnsToPickRecordsTheDropperAndStartsTheWatchers) {
  InterfacePtr<IBoolData> lastDropper(host.SessionWorkspace(), kLastDropperToolInterfaceID);
  ASSERT_TRUE(lastDropper);
  InterfacePtr<IMouseWatcher> rollover(ToolBoss(), kColorThemeToolMouseWatcherInterfaceID);
  ASSERT_TRUE(rollover);
  // Another tool goes first, so that selecting the colour theme tool later is a real change and
  // the rollover can be seen to start.
  SelectTool(kHostToolClass);
  EXPECT_FALSE(rollover->IsWatching());
  state->SetToolMode(kColorThemeModeApply);
  // Set to the other dropper, so that the value expected after the selection cannot have been
  // there from the beginning.
  lastDropper->Set(kLastDropperToolEyedropper);

  struct Case {
    ColorThemeToolMode before;
    std::size_t modeChanges;
  };
  // Both starting modes end in pick, but the setter announces only a change: coming from apply
  // gives one announcement, coming from pick gives none.
  for (const Case& c : {Case{kColorThemeModeApply, 1}, Case{kColorThemeModePick, 0}}) {
    SCOPED_TRACE(c.before);
    SelectTool(kHostToolClass);
    state->SetToolMode(c.before);
    // Created after the starting mode is set, so that it counts only what the selection announces.
    StateWatcher watcher(host);
    SelectColorThemeTool();
    EXPECT_EQ(state->GetToolMode(), kColorThemeModePick);
    EXPECT_EQ(watcher.ModeChanges(), c.modeChanges);
    EXPECT_EQ(lastDropper->GetBool(), kLastDropperToolColorTheme);
    EXPECT_TRUE(rollover->IsWatching());
  }
  // Deselected: keys no longer reach the tool.
  state->SetThemeColors(kThemeKindColorful, kFiveColors);
  SelectTool(kHostToolClass);
  // Apply is set after the tool is deselected, since selecting it would go back to pick. The mode
  // still being apply after Esc shows that the key did not act on the state.
  state->SetToolMode(kColorThemeModeApply);
  Key(kVirtualEscapeKey);
  EXPECT_EQ(state->GetToolMode(), kColorThemeModeApply);
  EXPECT_FALSE(rollover->IsWatching());
}

TEST_F(ToolTest, TheRolloverHighlightsWhereAClickWouldPick) {
  GraphicAttributes excluded;
  excluded.excludedFromSampling = 1;
  // The frame spans 470 to 570 by 400 to 500, so its centre is the point (520, 450) used in the
  // table. The exclusion sits on the frame, and the picture placed inside it must not be
  // highlighted either.
  const UID frame = PageModel::AddGraphicFrame(DataBase(), spread, NxRect(470, 400, 570, 500), NxMatrix(), excluded);
  PixelImage pixels{1, 1, {0xFF102030}};
  const UID excludedPicture = PageModel::PlaceImage(DataBase(), frame, pixels);
  struct Case {
    const char* name;
    ColorThemeToolMode mode;
    NxPoint at;
    uint32 modifiers;
    UID highlighted;
  };
  // The modifiers turn the behaviour round: Cmd suppresses the highlight while picking, and Alt
  // brings it back while applying.
  const Case cases[] = {
      {"pick over the picture", kColorThemeModePick, kPictureCentre, 0, picture},
      {"pick with Cmd held", kColorThemeModePick, kPictureCentre, kCommandModifier, kInvalidUID},
      {"an excluded picture", kColorThemeModePick, NxPoint(520, 450), 0, kInvalidUID},
      {"apply", kColorThemeModeApply, kPictureCentre, 0, kInvalidUID},
      {"apply with Alt", kColorThemeModeApply, kPictureCentre, kOptionAltModifier, picture},
  };
  // Without this check a picture that failed to be placed would let the excluded case pass for the
  // wrong reason, as that case expects kInvalidUID as well.
  ASSERT_NE(excludedPicture, kInvalidUID);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The mode has to be set before the move, because the rollover item is read right after the
    // move and must reflect this mode.
    state->SetToolMode(c.mode);
    Move(c.at, c.modifiers);
    EXPECT_EQ(ToolState::GetRolloverItem().GetUID(), c.highlighted);
  }
}

TEST_F(ToolTest, ThePageItemUnderThePointIsFoundWithThePickUpOrTheApplyFilters) {
  GraphicAttributes locked;
  locked.locked = true;
  const UID lockedFrame =
      PageModel::AddGraphicFrame(DataBase(), spread, NxRect(470, 400, 570, 500), NxMatrix(), locked);
  PixelImage pixels{1, 1, {0xFF102030}};
  const UID lockedPicture = PageModel::PlaceImage(DataBase(), lockedFrame, pixels);
  struct Case {
    const char* name;
    NxPoint at;
    bool16 pickup;
    UID found;
  };
  // Where a picture lies inside a frame, the picture is found and not the frame. The last two rows
  // use one point and differ only in the filter; when applying, the locked frame is passed over
  // too, so nothing is found.
  const Case cases[] = {
      {"the picture before its frame", kPictureCentre, kTrue, picture},
      {"an empty frame", kEmptyFrameCentre, kTrue, emptyFrame},
      {"a text frame's text", kTextPoint, kTrue, textFrame},
      {"the page", kPagePoint, kTrue, kInvalidUID},
      // Applying passes over locked items, picking up does not.
      {"a locked picture, picking up", NxPoint(520, 450), kTrue, lockedPicture},
      {"a locked picture, applying", NxPoint(520, 450), kFalse, kInvalidUID},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // With the view, and with the front view when none is given.
    EXPECT_EQ(ColorThemeToolUtils::FindPageItemAtPoint(view.get(), c.at, c.pickup).GetUID(), c.found);
    EXPECT_EQ(ColorThemeToolUtils::FindPageItemAtPoint(nullptr, c.at, c.pickup).GetUID(), c.found);
  }
}

// Whether a change announced on the document makes its cache forget its swatches.
bool ChangeRenewsTheCache(IDocument* document, IColorThemeAppData* state) {
  // Stores and activates a theme first, because a swatch can only be made for a kind and index
  // that have a colour.
  state->SetThemeColors(kThemeKindColorful, kFiveColors);
  state->SetActiveThemeKind(kThemeKindColorful);
  const UIDRef ws = document->GetDocWorkSpace();
  InterfacePtr<IColorThemeSwatchData> cache(static_cast<IColorThemeSwatchData*>(
      ws.GetDataBase()->Instantiate(ws.GetUID(), kColorThemeSwatchDataInterfaceID)));
  // Ends in false, so a missing cache shows up as a failed expectation in the calling test and not
  // as a crash.
  if (!cache) return false;
  const UIDRef before = cache->GetOrCreateSwatch(kThemeKindColorful, 0, kTrue);
  // Announced by hand on the document's subject, so the cache can only be renewed if the tool's
  // observer is attached to this very document.
  InterfacePtr<ISubject>(document, kSubjectInterfaceID)->Change(kDocumentChangeMessage, kObservedDocumentProtocol);
  // An unchanged cache would return the same swatch for the same kind and index. Invalidating only
  // marks it stale, so it is this second call that empties it and makes a new swatch with another
  // UID.
  return cache->GetOrCreateSwatch(kThemeKindColorful, 0, kTrue) != before;
}

TEST_F(ToolTest, ADocumentChangeInvalidatesItsSwatchCache) {
  EXPECT_TRUE(ChangeRenewsTheCache(document.get(), state.get()));
}

TEST_F(ToolTest, AnApplicationChangeAfterAnUnusedPickReportsAnIncompleteWorkflow) {
  InterfacePtr<IApplication> application(host.Session()->QueryApplication());
  InterfacePtr<ISubject> subject(application, kSubjectInterfaceID);
  ASSERT_TRUE(subject);
  // Clears the records before each announcement, so that the events returned belong to that one
  // change only.
  const auto announce = [&](ApplicationStateChange* change) {
    host.ClearRecords();
    subject->Change(kApplicationStateChangeMessage, kApplicationStateProtocol, change);
    return Events();
  };
  ApplicationStateChange suspending(kApplicationSuspending, 0);
  // Differs from the change above only in its second argument; with 1 there, nothing may be
  // reported even though a picked theme is still unused.
  ApplicationStateChange refused(kApplicationSuspending, 1);
  EXPECT_TRUE(announce(&suspending).empty()) << "nothing picked yet";
  Click(kPictureCentre);
  const std::vector<std::string> incomplete{"Incomplete Color Workflow"};
  // Reporting does not alter the picked and used flags, so the same change reports again until the
  // theme is used.
  EXPECT_EQ(announce(&suspending), incomplete);
  EXPECT_EQ(announce(&suspending), incomplete) << "reported at every such change";
  EXPECT_TRUE(announce(&refused).empty());
  EXPECT_TRUE(announce(nullptr).empty());
  // The pick before has left the tool ready to apply, so this click puts the colour on the empty
  // frame and marks the theme as used. That flag is never cleared, which ends the reports.
  Click(kEmptyFrameCentre);
  EXPECT_TRUE(announce(&suspending).empty()) << "the theme was used";
}

TEST_F(ToolTest, ClosingTheFrontViewAndDocumentLeavesTheObserverSound) {
  // A second document in front, then closed: the observer follows back to the first.
  auto second = host.OpenDocument("Untitled-2");
  ASSERT_TRUE(second);
  InterfacePtr<IControlView> secondView = LayoutView::Open(second.get());
  ASSERT_TRUE(secondView);
  // The test lets go of its own reference to the view before it closes the document the view
  // belongs to.
  secondView.reset();
  ASSERT_TRUE(host.CloseDocument(second.get()));
  second.reset();
  // The front document's changes still reach its cache.
  EXPECT_TRUE(ChangeRenewsTheCache(document.get(), state.get()));
  // And the last one closes too; moves and keys go on without it.
  view.reset();
  ASSERT_TRUE(host.CloseDocument(document.get()));
  document.reset();
  Key(kVirtualEscapeKey);
  // The helper has stored a theme before, so a count of 0 proves that Esc still reached the tool
  // and cleared the state with no document open.
  EXPECT_EQ(state->GetThemeCount(), 0u);
}

}  // namespace
