// PageObject: the stand-in's data of one object of a document's page model
// (a spread, a page item, a text model), kept by a PageObjectData on the
// object's boss. The module-facing interfaces of the boss (geometry,
// hierarchy, text frame, table frame, ...) read it; it changes only through
// PageModel. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/sdk/CAttributeBossList.h"
#include "host/sdk/CNxUnknown.h"
#include "host/sdk/NxMatrix.h"
#include "host/sdk/NxRect.h"
#include "host/sdk/UID.h"
#include "host/sdk/page/GridArea.h"

enum class PageObjectKind : uint8 {
  kDocument,      // the root: its children are the spreads
  kSpread,        // children: page items in z-order
  kGraphicFrame,  // fill, stroke, and a placed image as its content (its one child)
  kImage,         // the pixels of a placed image, inside its frame
  kTextFrame,     // fill, stroke, a text model (its one child) laid out in lines
  kTextModel,     // characters; children: objects anchored in the text (tables, inline graphics)
  kTable,         // a table frame anchored in a text model
  kInline,        // an inline graphic anchored in a text model
  kGroup,         // children: page items
};

// Fixed text metrics: every character is kCharWidth wide, every line kLineHeight high.
constexpr NxReal kCharWidth = 6.0;
constexpr NxReal kLineHeight = 14.0;

// A line of text: its rectangle in the owner's inner coordinates (the text
// frame's, or the table's for cell text) and its characters [start, end) of the story.
struct TextLine {
  NxRect bounds;
  int32 start = 0;
  int32 end = 0;
};

// The character of line under point (the line's inner coordinates): every
// character is kCharWidth wide; -1 when point is not on the line.
int32 CharIndexAt(const TextLine& line, const NxPoint& point);

struct TableCell {
  GridArea area;
  std::vector<TextLine> lines;  // in the table's inner coordinates; empty for a cell without text
};

// Characters [start, end) of a story with one style and the attributes
// that override it (host/app/attributes/PageAttributes.h).
struct AttributeRun {
  int32 start = 0;
  int32 end = 0;
  UID style = kInvalidUID;
  AttributeBossList attributes;
};

struct GraphicAttributes {
  bool hasFill = false;
  uint32 fillArgb = 0;
  bool hasStroke = false;
  uint32 strokeArgb = 0xFF000000;
  NxReal strokeWeight = 0.0;
  int32 excludedFromSampling = 0;
  // Apply filters pass over locked items; pick-up filters do not.
  bool locked = false;
};

// Packed 0xAARRGGBB pixels, rows top first.
struct PixelImage {
  uint32 width = 0;
  uint32 height = 0;
  std::vector<uint32> pixels;
};

struct PageObject {
  PageObjectKind kind = PageObjectKind::kGraphicFrame;
  UID parent = kInvalidUID;
  UID spread = kInvalidUID;
  std::vector<UID> children;  // bottom first

  NxRect bounds;      // inner coordinates
  NxMatrix toParent;  // inner to the parent's inner coordinates

  // Frames, text frames and inline graphics.
  GraphicAttributes attributes;
  // The same as the host's attribute objects, where they were applied
  // (host/app/attributes/PageAttributes.h).
  AttributeBossList graphicAttributes;

  // A frame's placed image (kGraphicFrame), kInvalidUID when empty.
  UID content = kInvalidUID;
  // kImage.
  std::shared_ptr<const PixelImage> image;

  // kTextFrame: its text model and its lines.
  UID textModel = kInvalidUID;
  std::vector<TextLine> lines;

  // kTextModel: the story (frame text, then cell text, then a closing
  // character), each character's colour, and the anchored objects by index.
  std::u16string text;
  std::vector<uint32> charArgb;
  std::vector<std::pair<int32, UID>> anchors;
  // Character and paragraph runs, in order, covering the story once text
  // attributes were applied; empty before.
  std::vector<AttributeRun> charRuns;
  std::vector<AttributeRun> paraRuns;

  // kTable: column and row edges (inner coordinates, ascending) and the cells.
  std::vector<NxReal> columnEdges;
  std::vector<NxReal> rowEdges;
  std::vector<TableCell> cells;

  // kSpread: the pages, in the spread's inner coordinates.
  std::vector<NxRect> pages;

  // kDocument: counts every change to the page model, and apart the changes
  // that can move what a point hits (items added, bounds, transforms, stroke
  // widths), so that a view's hit-test list rebuilds only for those.
  uint64 revision = 0;
  uint64 geometryRevision = 0;
};

// The character that stands for an anchored object in a story.
constexpr char16_t kAnchorChar = u'\uFFFC';

// The implementation (kPageObjectDataImpl) that holds a boss's PageObject.
class PageObjectData final : public CNxUnknown<INxUnknown> {
 public:
  explicit PageObjectData(INxUnknown* boss) : CNxUnknown<INxUnknown>(boss) {}
  PageObject object;
};
