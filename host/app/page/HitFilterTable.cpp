#include "host/app/page/HitFilterTable.h"

#include "host/sdk/HostClassIDs.h"

namespace {

// Inline graphics are found through their text (as a character of it),
// except when sampling pixels.
constexpr uint32 kFrames = KindBit(PageObjectKind::kGraphicFrame) | KindBit(PageObjectKind::kTextFrame);
constexpr uint32 kInlines = KindBit(PageObjectKind::kInline);
constexpr uint32 kText = KindBit(PageObjectKind::kTextFrame);
constexpr uint32 kTables = KindBit(PageObjectKind::kTable);
constexpr uint32 kImages = KindBit(PageObjectKind::kImage);

}  // namespace

// classId, kinds, onTextLine, acceptsLocked
const HitFilter kHitFilters[] = {
    // Text under the point: a text frame's line.
    {kHitFilterPickup1Class.Get(), kText, true, true},
    {kHitFilterApply1Class.Get(), kText, true, false},
    // A frame (graphic or text); tables are found by the third pass.
    {kHitFilterPickup2Class.Get(), kFrames, false, true},
    {kHitFilterApply2Class.Get(), kFrames, false, false},
    {kHitFilterPickup3Class.Get(), kFrames | kTables, false, true},
    {kHitFilterApply3Class.Get(), kFrames | kTables, false, false},
    {kHitFilterTableClass.Get(), kTables, false, true},
    // A placed image, then anything with graphic attributes, for sampling.
    {kHitFilterImagePickupClass.Get(), kImages, false, true},
    {kHitFilterImageApplyClass.Get(), kImages, false, false},
    {kHitFilterGraphicPickupClass.Get(), kFrames | kInlines | kImages, false, true},
    {kHitFilterGraphicApplyClass.Get(), kFrames | kInlines | kImages, false, false},
};

const std::size_t kHitFilterCount = sizeof kHitFilters / sizeof kHitFilters[0];

const HitFilter* FindHitFilter(const ClassID& filter) {
  for (const HitFilter& f : kHitFilters)
    if (f.classId == filter.Get()) return &f;
  return nullptr;
}
