// DocumentDescription: a document's page model as read from a JSON
// description (JsonDocumentReader), before any of it is built, so that a
// description with a fault opens no document. Build makes it in a database.
#pragma once

#include <string>
#include <vector>

#include "host/app/page/PageObject.h"
#include "host/sdk/IDataBase.h"

struct InlineDescription {
  int32 line = 0;
  int32 column = 0;
  NxReal width = 0.0;
  NxReal height = 0.0;
  GraphicAttributes attributes;
};

struct TableDescription {
  std::vector<NxReal> columns;
  std::vector<NxReal> rows;
  std::vector<std::vector<std::u16string>> cells;
  NxReal padding = 4.0;
};

struct ItemDescription {
  enum Type : uint8 { kFrame, kText, kGroup };
  Type type = kFrame;
  NxRect bounds;
  NxMatrix matrix;
  GraphicAttributes attributes;
  bool hasImage = false;
  PixelImage image;
  std::vector<std::u16string> lines;
  uint32 textArgb = 0xFF000000;
  std::vector<InlineDescription> inlines;
  std::vector<TableDescription> tables;
  std::vector<ItemDescription> items;  // a group's
};

struct SpreadDescription {
  NxPoint origin;
  std::vector<NxRect> pages;
  std::vector<ItemDescription> items;
};

struct DocumentDescription {
  std::string name = "Untitled-1";
  std::vector<SpreadDescription> spreads;

  // Builds the spreads and items into db (a new document's database); false
  // when the model refused a part (the parts before it stay).
  bool Build(IDataBase* db) const;
};
