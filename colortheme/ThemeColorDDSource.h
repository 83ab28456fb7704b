// ThemeColorDDSource: the drag source of the panel's colour elements: a drag
// carries the element's theme colour as a swatch of the front document (made
// through the theme swatch cache, or the one made before), colour-flavoured,
// so the host's colour drop targets take it. On the element's boss; the
// database field is not owned. Main thread only.
#pragma once

#include "host/sdk/widget/IDragDrop.h"

class ThemeColorDDSource : public CDragDropSource {
 public:
  explicit ThemeColorDDSource(INxUnknown* boss) : CDragDropSource(boss) {}
  ~ThemeColorDDSource() override = default;

  bool16 AddDragContent(IDragDropController* controller) override;
  IDataBase* GetSourceDataBase() const override { return fSourceDataBase; }

 private:
  IDataBase* fSourceDataBase = nullptr;
};
