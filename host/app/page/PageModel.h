// PageModel: builds and reads the page model of a document's database:
// spreads (children of the document's root) holding page items in z-order,
// items holding children (a group its items, a frame its image, a text frame
// its text model, a text model its tables and inline graphics). Every object
// is a boss of the database with the module-facing page interfaces; its data
// is a PageObject. Builders return kInvalidUID for a parent of the wrong kind
// and change nothing then. Changes after building (attributes) announce
// themselves with PreDirty. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/app/page/PageObject.h"
#include "host/sdk/IDataBase.h"

class PageModel {
 public:
  // The document's root becomes the page model's root (DocumentList::Open).
  static void SetUpDocument(IDataBase* db);

  // ---- Building. Bounds are inner coordinates; toParent places them in the parent.
  // A spread with its pages; toPasteboard places the spread on the pasteboard.
  static UID AddSpread(IDataBase* db, const NxMatrix& toPasteboard, const std::vector<NxRect>& pages);
  // On a spread or in a group.
  static UID AddGraphicFrame(IDataBase* db, UID parent, const NxRect& bounds, const NxMatrix& toParent,
                             const GraphicAttributes& attributes);
  static UID AddGroup(IDataBase* db, UID parent);
  // The frame's placed image, filling the frame's bounds; replaces none (false
  // when the frame has one already).
  static UID PlaceImage(IDataBase* db, UID frame, PixelImage pixels);
  // A text frame with its text model; each string is one line from the top,
  // characters in textArgb.
  static UID AddTextFrame(IDataBase* db, UID parent, const NxRect& bounds, const NxMatrix& toParent,
                          const GraphicAttributes& attributes, const std::vector<std::u16string>& lines,
                          uint32 textArgb = 0xFF000000);
  // An inline graphic of the size, anchored in line at column (an anchor
  // character is inserted there), its bottom on the line's bottom.
  static UID AddInlineGraphic(IDataBase* db, UID textFrame, int32 line, int32 column, NxReal width, NxReal height,
                              const GraphicAttributes& attributes);
  // A table below the frame's lines, padded by padding on every side;
  // cellText[row][column] is that cell's text (one line, may be empty).
  static UID AddTable(IDataBase* db, UID textFrame, const std::vector<NxReal>& columnWidths,
                      const std::vector<NxReal>& rowHeights, const std::vector<std::vector<std::u16string>>& cellText,
                      NxReal padding = 4.0);

  // ---- Reading.
  // Not AddRef'd; nil for a UID that is no page object. Valid while the database holds it.
  static const PageObject* Find(IDataBase* db, UID uid);
  static std::vector<UID> Spreads(IDataBase* db);
  static NxMatrix InnerToPasteboard(IDataBase* db, UID uid);
  // The smallest axis-aligned rectangle around the object's bounds on the pasteboard.
  static NxRect PasteboardBounds(IDataBase* db, UID uid);
  // The spread's page items and their descendants, bottom first (the painting order).
  static std::vector<UID> PaintOrder(IDataBase* db, UID spread);

  // ---- Changes (each announced with PreDirty first).
  static bool SetFill(IDataBase* db, UID uid, bool hasFill, uint32 argb);
  static bool SetStroke(IDataBase* db, UID uid, bool hasStroke, uint32 argb, NxReal weight);
  // The colour of the characters [start, end) of a text model.
  static bool SetTextColor(IDataBase* db, UID textModel, int32 start, int32 end, uint32 argb);
  // Any other change of an object's data (the attribute area's): announced
  // with PreDirty, then change runs; the model's revision counts it unless
  // change answers false. False for a UID that is no page object.
  static bool ChangeObject(IDataBase* db, UID uid, const std::function<bool(PageObject&)>& change);
};
