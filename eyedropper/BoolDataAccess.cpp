/*
 * Both functions query the object for IBoolData under the given id, hold it for the call only, and
 * report its absence through their result.
 */
#include "eyedropper/BoolDataAccess.h"

#include "host/sdk/IBoolData.h"
#include "host/sdk/InterfacePtr.h"

namespace BoolDataAccess {

bool16 Get(INxUnknown* object, const NxIID& iid) {
  InterfacePtr<IBoolData> data(object, iid);
  return data ? data->GetBool() : kFalse;
}

bool Set(INxUnknown* object, const NxIID& iid, bool16 value) {
  InterfacePtr<IBoolData> data(object, iid);
  if (!data) return false;
  data->Set(value);
  return true;
}

}  // namespace BoolDataAccess
