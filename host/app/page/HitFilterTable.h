// The hit-test filters: what each filter class lets through. The view's hit
// test (ILayoutHitTest) walks the spread's items topmost first and answers the
// first one its filter lets through at the point. Pick-up filters take locked
// items; apply filters pass over them (they cannot be changed).
#pragma once

#include <cstddef>

#include "host/app/page/PageObject.h"
#include "host/sdk/IDType.h"

// Which kinds of page object a filter lets through, as bits of PageObjectKind.
constexpr uint32 KindBit(PageObjectKind kind) { return 1u << static_cast<uint32>(kind); }

struct HitFilter {
  uint32 classId;
  uint32 kinds;        // KindBit of each kind let through
  bool onTextLine;     // only where the point lies on one of a text frame's lines
  bool acceptsLocked;  // locked items let through
};

// Looks a filter class up; nil for a class that is no filter (it lets nothing through).
const HitFilter* FindHitFilter(const ClassID& filter);

extern const HitFilter kHitFilters[];
extern const std::size_t kHitFilterCount;
