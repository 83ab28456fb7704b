/*
 * Runs two draw routines through DrawCursor and checks their answers, the recorded operations and
 * the pixels. One routine draws a small swatch, the other asks for a port on a pointer of its own.
 * Both reach the port only through the drawing utilities and report back through their out
 * parameters, which the tests then read from the drawing.
 */
#include "host/app/tools/CursorDrawing.h"

#include <gtest/gtest.h>

#include "host/app/testing/TestHost.h"
#include "host/sdk/tool/CursorSpec.h"

namespace {

// Draws a frame (16, 8, 29, 21) in black, 1 wide, and fills (18, 10, 28, 20)
// in red, as a cursor's swatch would; answers the height it drew.
void DrawSwatch(void* target, uint32* first, uint32* second, uint16* flag, bool16 scale) {
  *flag = 1;
  InterfacePtr<ICursorDrawingUtils> utils(
      static_cast<ICursorDrawingUtils*>(UtilsBoss::QueryUtils(kCursorDrawingUtilsInterfaceID)));
  InterfacePtr<ICursorDrawingPort> port(utils->QueryDrawingPort(target, first, second, 1, scale));
  // Without a port both answers become 0, which the test can tell from the 32 and the 20 or 40 it
  // expects.
  if (!port) {
    *first = *second = 0;
    return;
  }
  port->Open();
  port->SetLineWidth(1);
  port->SetColor(0, 0, 0);
  port->FrameRect(NxRect(16, 8, 29, 21));
  port->SetColor(1, 0, 0);
  port->FillRect(NxRect(18, 10, 28, 20));
  port->Close();
  *second = scale ? 40 : 20;
}

// Asks for a port on a target the host never handed out.
void DrawElsewhere(void*, uint32* first, uint32* second, uint16*, bool16 scale) {
  // The address of a local can't be on the list of live drawings. The answer starts out as 32, so
  // a 0 shows that the routine ran and was refused.
  int notATarget = 0;
  InterfacePtr<ICursorDrawingUtils> utils(
      static_cast<ICursorDrawingUtils*>(UtilsBoss::QueryUtils(kCursorDrawingUtilsInterfaceID)));
  InterfacePtr<ICursorDrawingPort> port(utils->QueryDrawingPort(&notATarget, first, second, 1, scale));
  *first = port ? 1 : 0;
}

TEST(CursorDrawingTest, PortRecordsTheRoutinesOperationsAndDrawsItsRectangles) {
  TestHost host;
  ASSERT_TRUE(host.IsRunning()) << host.ErrorText();
  const CursorSpec swatch(139, PluginID(0xBA01), &DrawSwatch, 1);
  for (bool scale : {false, true}) {
    SCOPED_TRACE(scale ? "scaled" : "plain");
    std::shared_ptr<CursorDrawing> drawing = DrawCursor(swatch, scale);
    ASSERT_TRUE(drawing);
    EXPECT_EQ(drawing->outFlag, 1u);
    EXPECT_EQ(drawing->firstValue, 32u);
    EXPECT_EQ(drawing->secondValue, scale ? 40u : 20u);
    const uint32 s = scale ? 2 : 1;
    EXPECT_EQ(drawing->Width(), 32 * s);
    using K = CursorDrawOp::Kind;
    std::vector<K> kinds;
    for (const CursorDrawOp& op : drawing->Ops()) kinds.push_back(op.kind);
    EXPECT_EQ(kinds, (std::vector<K>{K::kOpen, K::kLineWidth, K::kColor, K::kFrame, K::kColor, K::kFill, K::kClose}));
    // Operations keep the routine's own cursor units, so this rectangle is the same in the scaled
    // pass; only the pixels are doubled.
    EXPECT_EQ(drawing->Ops()[3].rect, NxRect(16, 8, 29, 21));

    struct Pixel {
      uint32 x, y;  // cursor units; the pixel sampled is the unit's first
      uint32 argb;
    };
    // Right and bottom edges are exclusive: the frame up to (29, 21) colours (28, 20) last and
    // leaves (29, 21) clear. Its line is one unit wide and the fill starts at (18, 10), so (17, 9)
    // between them stays transparent. In the scaled pass (18, 10) is sampled at pixel (36, 20).
    const Pixel pixels[] = {
        {16, 8, 0xFF000000}, {28, 20, 0xFF000000}, {16, 14, 0xFF000000},  // the frame
        {17, 9, 0x00000000}, {28, 9, 0xFF000000},                          // inside it, not filled
        {18, 10, 0xFFFF0000}, {27, 19, 0xFFFF0000},                        // the fill
        {15, 8, 0x00000000}, {29, 21, 0x00000000}, {0, 0, 0x00000000},    // outside
    };
    for (const Pixel& p : pixels)
      EXPECT_EQ(drawing->PixelAt(p.x * s, p.y * s), p.argb) << p.x << "," << p.y;
  }
}

TEST(CursorDrawingTest, APortIsOnlyMadeForTheDrawingBeingDrawn) {
  TestHost host;
  ASSERT_TRUE(host.IsRunning()) << host.ErrorText();
  std::shared_ptr<CursorDrawing> drawing = DrawCursor(CursorSpec(139, PluginID(0xBA01), &DrawElsewhere, 1), false);
  ASSERT_TRUE(drawing);
  EXPECT_EQ(drawing->firstValue, 0u);
  EXPECT_TRUE(drawing->Ops().empty());
  // A cursor without a draw routine gives no drawing at all, not an empty one.
  EXPECT_EQ(DrawCursor(CursorSpec(140, PluginID(0xBA01)), false), nullptr);
}

}  // namespace
