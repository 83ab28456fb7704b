// The cursor drawing utilities (kCursorDrawingUtilsInterfaceID) and what they
// draw on. The host makes a CursorDrawing for a cursor with a drawn part and
// hands it to the cursor's CursorDrawProc as the drawing target; the port the
// routine gets records each operation and draws its rectangles into the
// drawing's bitmap (32 x 32 cursor units, twice that many pixels when scaled,
// transparent at first). Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/app/view/RasterCanvas.h"
#include "host/sdk/CNxUnknown.h"
#include "host/sdk/tool/ICursorDrawingUtils.h"

struct CursorDrawOp {
  enum class Kind { kOpen, kClose, kLineWidth, kColor, kFrame, kFill };
  Kind kind;
  NxRect rect;       // kFrame, kFill
  NxReal value[3];   // kLineWidth: width; kColor: red, green, blue
};

class CursorDrawing {
 public:
  static constexpr uint32 kUnits = 32;
  explicit CursorDrawing(bool scale);

  bool IsScaled() const { return fScale; }
  const std::vector<CursorDrawOp>& Ops() const { return fOps; }
  // Packed 0xAARRGGBB, rows top first.
  uint32 Width() const { return fCanvas.Width(); }
  uint32 Height() const { return fCanvas.Height(); }
  uint32 PixelAt(uint32 x, uint32 y) const;
  // What the routine answered.
  uint32 firstValue = kUnits;
  uint32 secondValue = kUnits;
  uint16 outFlag = 0;

  // The port's side.
  void Record(const CursorDrawOp& op);
  void Paint(const NxRect& outer, const NxRect* inner, NxReal red, NxReal green, NxReal blue);

 private:
  bool fScale;
  std::vector<CursorDrawOp> fOps;
  // Reading the pixels readies untouched rows: not a change of the drawing.
  mutable RasterCanvas fCanvas;
};

// Draws the cursor's custom part: a new drawing with the routine's answers;
// nil for a cursor without a routine.
std::shared_ptr<CursorDrawing> DrawCursor(const struct CursorSpec& cursor, bool scale);

class CursorDrawingPort final : public CNxUnknown<ICursorDrawingPort> {
 public:
  using CNxUnknown::CNxUnknown;
  void SetDrawing(CursorDrawing* drawing) { fDrawing = drawing; }

  void Open() override;
  void Close() override;
  void SetLineWidth(NxReal width) override;
  void SetColor(NxReal red, NxReal green, NxReal blue) override;
  void FrameRect(const NxRect& rect) override;
  void FillRect(const NxRect& rect) override;

 private:
  CursorDrawing* fDrawing = nullptr;  // the target, alive while the routine runs
  NxReal fLineWidth = 1.0;
  NxReal fColor[3] = {0.0, 0.0, 0.0};
  bool fOpen = false;
};

class CursorDrawingUtils final : public CNxUnknown<ICursorDrawingUtils> {
 public:
  using CNxUnknown::CNxUnknown;
  // Knows the drawings DrawCursor hands out while their routine runs.
  ICursorDrawingPort* QueryDrawingPort(void* drawingTarget, uint32* firstValue, uint32* secondValue, int32 mode,
                                       bool16 scale) const override;
};
