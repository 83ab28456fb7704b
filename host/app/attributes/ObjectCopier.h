// IObjectCopier (302 on the session, kObjectCopierImpl): copies swatches and
// styles from one document's database into another's. The target's equal
// swatch (same name and colour) or same-named style of the same kind is the
// copy when there is one; otherwise a new one is made and listed (a style
// with its parent and its attributes, carried by a copy stream so that the
// swatches they use come along). Main thread only.
#pragma once

#include "host/sdk/CNxUnknown.h"
#include "host/sdk/attr/IObjectCopier.h"

class ObjectCopier final : public CNxUnknown<IObjectCopier> {
 public:
  explicit ObjectCopier(INxUnknown* boss) : CNxUnknown<IObjectCopier>(boss) {}
  UID CopyObject(IDataBase* source, UID uid, IDataBase* target, bool16 flag) override;
};
