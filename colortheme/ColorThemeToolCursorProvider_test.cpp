// The colour theme tool's pointer as the host shows it at each move: the
// cursor chosen from mode, keys, direct-add and what lies under the pointer,
// and the swatch the module draws into the apply cursors.
#include <gtest/gtest.h>

#include "colortheme/ColorThemeIDs.h"
#include "colortheme/ColorThemeTesting.h"
#include "colortheme/ColorThemeToolTesting.h"
#include "host/app/tools/UserInput.h"
#include "host/sdk/HostImplementationIDs.h"
#include "plugin/PlugInIDs.h"

namespace {

using CursorTest = ColorThemeToolTest;

// Falls back to a static blank record, so the returned reference stays valid even before the first
// cursor is shown. Tests call it again after a move to see the new record.
const CursorRecord& LastCursor() {
  static const CursorRecord none{};
  return ToolRecords::Cursors().empty() ? none : ToolRecords::Cursors().back();
}

using Kind = CursorDrawOp::Kind;

// A flattened drawing step with value semantics, so expected sequences can be written as literals
// and compared field by field.
struct Op {
  Kind kind;
  NxRect rect;
  std::vector<NxReal> value;
};

// Copies just the numbers that have a meaning for the kind: one for a line width, three for a
// colour. For other kinds value stays empty, so the contents of the recorded array cannot affect
// the comparison.
std::vector<Op> Ops(const CursorDrawing& drawing) {
  std::vector<Op> ops;
  for (const CursorDrawOp& op : drawing.Ops()) {
    Op o{op.kind, op.rect, {}};
    if (op.kind == Kind::kLineWidth) o.value = {op.value[0]};
    if (op.kind == Kind::kColor) o.value = {op.value[0], op.value[1], op.value[2]};
    ops.push_back(o);
  }
  return ops;
}

// The size check comes first because the loop indexes both lists by got's length. Its ASSERT
// leaves this helper alone, and the calling test carries on. The trace adds the index of the
// failing step.
void ExpectOps(const std::vector<Op>& got, const std::vector<Op>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(got[i].kind, want[i].kind);
    EXPECT_EQ(got[i].rect.left, want[i].rect.left);
    EXPECT_EQ(got[i].rect.top, want[i].rect.top);
    EXPECT_EQ(got[i].rect.right, want[i].rect.right);
    EXPECT_EQ(got[i].rect.bottom, want[i].rect.bottom);
    EXPECT_EQ(got[i].value, want[i].value);
  }
}

// Index 2 of kFiveColors is {0, 0, 1}, which is the blue the swatch test expects to be drawn. A
// change to the index or the theme must be matched there.
class CursorThemeTest : public CursorTest {
 protected:
  void SetUp() override {
    CursorTest::SetUp();
    state->SetThemeColors(kThemeKindColorful, kFiveColors);
    state->SetActiveThemeKind(kThemeKindColorful);
    state->SetSelectedColorIndex(2);
  }
};

// Runs the provider's whole decision table through real moves. The IDs are literals, so a
// renumbered constant shows up as a failure: 140 is plain pick, 141 adds Shift, 142 adds direct
// add and 143 has both; 133 is apply with Shift, 144 apply over text and 139 apply elsewhere.
TEST_F(CursorThemeTest, TheCursorFollowsModeKeysDirectAddAndTarget) {
  struct Case {
    const char* name;
    ColorThemeToolMode mode;
    uint32 modifiers;
    bool16 directAdd;
    NxPoint at;
    int32 cursor;
    bool swatch;
  };
  // The Alt rows use apply mode yet expect pick cursors, and the swatch column is true just for
  // apply without modifiers. Picture and page both give 139 because text alone has its own apply
  // cursor.
  const Case cases[] = {
      {"pick", kColorThemeModePick, 0, kFalse, kPictureCentre, 140, false},
      {"pick, direct add", kColorThemeModePick, 0, kTrue, kPictureCentre, 142, false},
      {"pick, Shift", kColorThemeModePick, kShiftModifier, kFalse, kPictureCentre, 141, false},
      {"pick, Shift, direct add", kColorThemeModePick, kShiftModifier, kTrue, kPagePoint, 143, false},
      {"apply, Shift", kColorThemeModeApply, kShiftModifier, kFalse, kTextPoint, 133, false},
      {"apply, Shift and Alt", kColorThemeModeApply, kShiftModifier | kOptionAltModifier, kFalse, kPictureCentre, 141,
       false},
      {"apply, Shift and Alt, direct add", kColorThemeModeApply, kShiftModifier | kOptionAltModifier, kTrue,
       kPictureCentre, 143, false},
      {"apply over text", kColorThemeModeApply, 0, kFalse, kTextPoint, 144, true},
      {"apply over the picture", kColorThemeModeApply, 0, kFalse, kPictureCentre, 139, true},
      {"apply over the page", kColorThemeModeApply, 0, kFalse, kPagePoint, 139, true},
      {"apply, Alt", kColorThemeModeApply, kOptionAltModifier, kFalse, kTextPoint, 140, false},
      {"apply, Alt, direct add", kColorThemeModeApply, kOptionAltModifier, kTrue, kTextPoint, 142, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Mode and flag are set before the move, since the cursor is worked out while the move is
    // handled.
    state->SetToolMode(c.mode);
    state->SetDirectAdd(c.directAdd);
    Move(c.at, c.modifiers);
    const CursorRecord& shown = LastCursor();
    EXPECT_EQ(shown.cursor.cursorID, c.cursor);
    EXPECT_EQ(shown.cursor.plugIn, kEyeDropperPluginID);
    EXPECT_FALSE(shown.modal);
    // A drawing must exist exactly where a swatch is expected, and drawValue is then the 1 that
    // GetCursor passes along with the callback.
    EXPECT_EQ(shown.drawing != nullptr, c.swatch);
    EXPECT_EQ(shown.cursor.drawValue, c.swatch ? 1u : 0u);
  }
}

// Apply mode is set so that a cursor chosen by the tool would be plainly different from the host's
// arrow.
TEST_F(CursorThemeTest, OutsideTheViewTheHostsCursorStays) {
  state->SetToolMode(kColorThemeModeApply);
  UserInput::Move(view.get(), tagPOINT{900, 700}, 0);
  EXPECT_EQ(LastCursor().cursor.cursorID, kArrowCursorID);
  EXPECT_EQ(LastCursor().cursor.plugIn, kHostPluginID);
}

// Compares the exact drawing sequence. The six outer steps, a black frame around a white one, are
// common to all cases; a fill adds 3 steps for 9 in total, and a stroke adds 9 for 15.
TEST_F(CursorThemeTest, TheSwatchIsFilledForAFillAndFramedForAStroke) {
  state->SetToolMode(kColorThemeModeApply);
  const std::vector<NxReal> black{0, 0, 0}, white{1, 1, 1}, blue{0, 0, 1};
  const std::vector<Op> outer = {{Kind::kOpen, {}, {}},     {Kind::kLineWidth, {}, {1}},
                                 {Kind::kColor, {}, black}, {Kind::kFrame, {16, 8, 29, 21}, {}},
                                 {Kind::kColor, {}, white}, {Kind::kFrame, {17, 9, 28, 20}, {}}};
  struct Case {
    const char* name;
    bool scale;
    NxPoint at;
    std::vector<Op> inner;
    uint32 secondValue;
  };
  // With scaling the fill keeps its size of 10 by 10 but starts half a point further left and up,
  // at 17.5, 9.5 instead of 18, 10, while the outer frames stay on whole points. The empty frame
  // swaps the fill for nested frames, the blue one drawn 2 wide.
  const Case cases[] = {
      {"text takes a fill",
       false,
       kTextPoint,
       {{Kind::kColor, {}, blue}, {Kind::kFill, {18, 10, 28, 20}, {}}, {Kind::kClose, {}, {}}},
       20},
      {"scaled",
       true,
       kTextPoint,
       {{Kind::kColor, {}, blue}, {Kind::kFill, {17.5, 9.5, 27.5, 19.5}, {}}, {Kind::kClose, {}, {}}},
       40},
      {"a frame takes a stroke",
       false,
       kEmptyFrameCentre,
       {{Kind::kLineWidth, {}, {2}},
        {Kind::kColor, {}, blue},
        {Kind::kFrame, {19, 11, 27, 19}, {}},
        {Kind::kLineWidth, {}, {1}},
        {Kind::kColor, {}, white},
        {Kind::kFrame, {20, 12, 25, 17}, {}},
        {Kind::kColor, {}, black},
        {Kind::kFrame, {21, 13, 24, 16}, {}},
        {Kind::kClose, {}, {}}},
       16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The scale is set before the move because the drawing is made when the cursor is shown.
    UserInput::SetCursorScale(c.scale);
    Move(c.at);
    ASSERT_TRUE(LastCursor().drawing);
    const CursorDrawing& drawing = *LastCursor().drawing;
    std::vector<Op> want = outer;
    want.insert(want.end(), c.inner.begin(), c.inner.end());
    ExpectOps(Ops(drawing), want);
    EXPECT_EQ(drawing.outFlag, 1);
    EXPECT_EQ(drawing.secondValue, c.secondValue);
  }
  // The scale is held by UserInput and not by the fixture, so it is put back for the tests that
  // follow.
  UserInput::SetCursorScale(false);
}

// The apply cursor still comes with a drawing, but that drawing must stay empty: both values 0 and
// no steps at all, not even the outer frames.
TEST_F(CursorThemeTest, WithoutAColourToShowTheSwatchIsLeftOut) {
  state->SetToolMode(kColorThemeModeApply);
  struct Case {
    const char* name;
    void (*prepare)(IColorThemeAppData&);
  };
  const Case cases[] = {
      {"no themes", [](IColorThemeAppData& s) { s.ResetThemes(); }},
      // Index 4 of five colours, then a theme of two made active.
      {"index past the colours",
       [](IColorThemeAppData& s) {
         // The case before this one has reset the themes, so the five colours are stored again
         // before index 4 is selected.
         s.SetThemeColors(kThemeKindColorful, kFiveColors);
         s.SetActiveThemeKind(kThemeKindColorful);
         s.SetSelectedColorIndex(4);
         s.SetThemeColors(kThemeKindBright, Theme({{1, 0, 0}, {0, 1, 0}}));
         // The bright theme has indexes 0 and 1, so the selected 4 now points past its end.
         s.SetActiveThemeKind(kThemeKindBright);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.prepare(*state);
    Move(kTextPoint);
    ASSERT_TRUE(LastCursor().drawing);
    const CursorDrawing& drawing = *LastCursor().drawing;
    EXPECT_EQ(drawing.firstValue, 0u);
    EXPECT_EQ(drawing.secondValue, 0u);
    EXPECT_TRUE(drawing.Ops().empty());
  }
}

// While the button is down the cursor is shown as modal and keeps ID 144 with its swatch, even
// after a move. The release by itself must bring a record that is no longer modal, as no move
// follows it.
TEST_F(CursorThemeTest, AnApplyGestureHoldsTheSwatchCursorUntilTheRelease) {
  state->SetToolMode(kColorThemeModeApply);
  Move(kTextPoint);
  UserInput::Press(view.get(), Window(kTextPoint), 0);
  Move(NxPoint(120, 407));
  EXPECT_TRUE(LastCursor().modal);
  EXPECT_EQ(LastCursor().cursor.cursorID, 144);
  ASSERT_TRUE(LastCursor().drawing);
  UserInput::Release(Window(NxPoint(120, 407)), 0);
  EXPECT_FALSE(LastCursor().modal);
}

}  // namespace
