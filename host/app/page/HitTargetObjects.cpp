/*
 * Stores a text hit's model and range while holding an instance of the model; releasing drops the
 * instance, and forgetting also clears the range.
 */
#include "host/app/page/HitTargetObjects.h"

#include "host/sdk/IDataBase.h"

void HitTargetItem::SetTextRange(const UIDRef& textModel, int32 start, int32 end) {
  fModel = textModel;
  fStart = start;
  fEnd = end;
  IDataBase* db = textModel.GetDataBase();
  fHeld.reset(db ? db->Instantiate(textModel.GetUID(), kNxUnknownInterfaceID) : nullptr);
}

void HitTargetItem::ReleaseItem(bool16 forget) {
  fHeld.reset();
  if (forget) SetTextRange(kInvalidUIDRef, 0, 0);
}
