// LayoutHitTest (118801, kLayoutHitTestImpl, on a layout view): the hit test
// of the view's document, topmost first over every spread, honouring the
// filter table (HitFilterTable.h). It keeps the document's items flattened
// in hit order with their pasteboard boxes and inverse transforms, rebuilt
// when the page model's geometry revision moves on, so that a test costs one pass of
// box checks (the cursor asks on every pointer move). Main thread only.
#pragma once

#include <vector>

#include "host/app/page/PageObject.h"
#include "host/sdk/CNxUnknown.h"
#include "host/sdk/page/ILayoutHitTest.h"

class LayoutHitTest final : public CNxUnknown<ILayoutHitTest> {
 public:
  using CNxUnknown::CNxUnknown;

  INxUnknown* HitTest(const NxPoint& point, const ClassID& filter, const NxIID& required, int32 flags) override;

 private:
  struct Entry {
    NxRect box;          // pasteboard, around the hit area
    NxMatrix toInner;    // pasteboard to the item's inner coordinates
    NxRect area;         // inner: the bounds, and half the stroke around them
    const PageObject* object;
    UID uid;
    UID outerGroup;      // the outermost group holding the item, kInvalidUID when none
    uint32 kindBit;
  };
  void Rebuild(IDataBase* db);
  void Add(IDataBase* db, UID uid, const NxMatrix& parentToPasteboard, UID outerGroup, int32 depth);

  IDataBase* fDataBase = nullptr;
  uint64 fRevision = 0;
  bool fBuilt = false;
  std::vector<Entry> fEntries;  // topmost first
};
