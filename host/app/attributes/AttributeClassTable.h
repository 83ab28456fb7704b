// The attribute classes the stand-in knows, each with the kind of its value:
// the graphic attributes of page items, the transparency values, and the
// character and paragraph attributes of text. A class outside the table has
// no attribute boss (CreateObject answers nil). The table is in
// AttributeClassTable.cpp.
#pragma once

#include <cstddef>

#include "host/sdk/attr/IAttributeValue.h"

struct AttributeClassRow {
  uint32 cls;
  IAttributeValue::Kind kind;
  const char* name;
};

extern const AttributeClassRow kAttributeClassRows[];
extern const std::size_t kAttributeClassRowCount;

// Nil for a class outside the table.
const AttributeClassRow* FindAttributeClass(const ClassID& cls);

// Whether the attributes of the class format paragraphs (else characters, for text).
bool IsParagraphAttributeClass(const ClassID& cls);
