// The small module-facing interfaces of page objects, each a plain reading of
// the boss's PageObject: geometry, hierarchy, hit item, graphic item, spread,
// text container, frame reference, content, image. Main thread only.
#pragma once

#include "host/app/page/PageObjectFacade.h"
#include "host/sdk/page/IGeometry.h"
#include "host/sdk/page/IGraphicItem.h"
#include "host/sdk/page/IHitFrameRef.h"
#include "host/sdk/page/IHitItem.h"
#include "host/sdk/page/IImageItem.h"
#include "host/sdk/page/IItemContent.h"
#include "host/sdk/page/IItemHierarchy.h"
#include "host/sdk/page/ISpread.h"
#include "host/sdk/page/ITextContainer.h"

// The matrix covers one step only, to the parent's inner coordinates; PageModel::InnerToPasteboard
// combines the steps up to the pasteboard.
class Geometry final : public PageObjectFacade<IGeometry> {
 public:
  using PageObjectFacade::PageObjectFacade;
  NxRect GetInnerBounds() const override { return Object().bounds; }
  NxMatrix GetInnerToParentMatrix() const override { return Object().toParent; }
};

// A spread answers kInvalidUID as its parent, although the document's root lists it as a child,
// and answers its own UID as its spread.
class ItemHierarchy final : public PageObjectFacade<IItemHierarchy> {
 public:
  using PageObjectFacade::PageObjectFacade;
  UID GetParentUID() const override { return Object().parent; }
  int32 GetChildCount() const override { return static_cast<int32>(Object().children.size()); }
  UID GetChildUID(int32 index) const override;
  UID GetSpreadUID() const override { return Object().spread; }
};

// Worked out on each call from the current matrices of the item and its ancestors, so nothing has
// to be refreshed when one of them moves.
class HitItem final : public PageObjectFacade<IHitItem> {
 public:
  using PageObjectFacade::PageObjectFacade;
  NxRect GetPasteboardBounds() const override;
};

// The getters return kFalse and leave their out parameters untouched when there is nothing to
// paint, so callers must test the result before using them.
class GraphicItem final : public PageObjectFacade<IGraphicItem> {
 public:
  using PageObjectFacade::PageObjectFacade;
  bool16 GetFill(uint32& argb) const override;
  bool16 GetStroke(uint32& argb, NxReal& weight) const override;
  int32 GetExcludedFromSampling() const override { return Object().attributes.excludedFromSampling; }
};

// Page rectangles are in the spread's inner coordinates, so the spread's matrix still has to be
// applied to reach the pasteboard.
class Spread final : public PageObjectFacade<ISpread> {
 public:
  using PageObjectFacade::PageObjectFacade;
  int32 GetPageCount() const override { return static_cast<int32>(Object().pages.size()); }
  NxRect GetPageBounds(int32 index) const override;
};

// AddTextFrame sets this UID once the text model exists; until then it is kInvalidUID.
class TextContainer final : public PageObjectFacade<ITextContainer> {
 public:
  using PageObjectFacade::PageObjectFacade;
  UID GetTextModelUID() const override { return Object().textModel; }
};

// A text frame refers to itself: it is the frame a text hit leads to.
class HitFrameRef final : public PageObjectFacade<IHitFrameRef> {
 public:
  using PageObjectFacade::PageObjectFacade;
  UID GetTextFrameUID() const override { return OwnUID(); }
};

// kInvalidUID until PlaceImage has put an image in the frame.
class ItemContent final : public PageObjectFacade<IItemContent> {
 public:
  using PageObjectFacade::PageObjectFacade;
  UID GetContentUID() const override { return Object().content; }
};

// This is the area the image fills, taken from the frame when it was placed. It is independent of
// the pixel counts in ImageData, so drawing has to scale between the two.
class ImageItem final : public PageObjectFacade<IImageItem> {
 public:
  using PageObjectFacade::PageObjectFacade;
  NxRect GetImageBounds() const override { return Object().bounds; }
};

// An object without an image reports zero width and height and has no rows.
class ImageData final : public PageObjectFacade<IImageData> {
 public:
  using PageObjectFacade::PageObjectFacade;
  uint32 GetWidth() const override;
  uint32 GetHeight() const override;
  const uint32* GetRow(uint32 y) const override;
};
