// Reading and writing a bool16 data (IBoolData) an object carries under an
// interface id, for code that cannot include the widget area's data
// interfaces beside the attribute area's ids. Main thread only.
#pragma once

#include "host/sdk/INxUnknown.h"

namespace BoolDataAccess {

// kFalse when the object carries no such data.
bool16 Get(INxUnknown* object, const NxIID& iid);
// False when the object carries no such data.
bool Set(INxUnknown* object, const NxIID& iid, bool16 value);

}  // namespace BoolDataAccess
