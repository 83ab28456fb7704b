// PaintShape: what a page object paints, as the renderer draws it and the
// paint test (IItemPaint) checks it: one geometry for both. Shapes come in
// painting order, each a rectangle in its own inner coordinates with the
// matrix that takes it to the pasteboard.
#pragma once

#include <memory>
#include <vector>

#include "host/app/page/PageObject.h"
#include "host/sdk/IDataBase.h"

struct PaintShape {
  enum Kind : uint8 {
    kFill,    // rect filled with argb
    kStroke,  // a band of width weight centred on rect's edge, in argb
    kImage,   // image resampled into rect
    kText,    // one character's box (a bar) in argb
  };
  Kind kind = kFill;
  NxRect rect;
  NxMatrix toPasteboard;
  uint32 argb = 0;
  NxReal weight = 0.0;
  std::shared_ptr<const PixelImage> image;
};

// The shapes object uid of db paints itself, without those of its children,
// appended to shapes. Objects that paint nothing of their own (spreads,
// groups, text models, tables) add only what they carry: a table its cell text.
void CollectPaintShapes(IDataBase* db, UID uid, std::vector<PaintShape>& shapes);

// The shapes of the object and of everything inside it, in painting order:
// its fill, its children's shapes, its stroke.
void CollectItemPaintShapes(IDataBase* db, UID uid, std::vector<PaintShape>& shapes);

// Whether any of shapes covers part of rect (pasteboard coordinates, after
// the given pasteboard-to-device transform). Fully transparent image pixels
// count as painted: the image's rectangle is what it covers. Non-finite
// input touches nothing.
bool ShapesTouchRect(const std::vector<PaintShape>& shapes, const NxMatrix& pasteboardToDevice,
                     const NxRect& deviceRect);
