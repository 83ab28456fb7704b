/*
 * Holds the command's input from the time the caller fills it until Do reads it. The filter id and
 * the enabled flag are set together, the classes one at a time.
 */
#include "eyedropper/SetEyeDropperPrefsCmdData.h"

#include "eyedropper/EyeDropperIDs.h"
#include "plugin/ImplementationRegistration.h"

SetEyeDropperPrefsCmdData::SetEyeDropperPrefsCmdData(INxUnknown* boss)
    : CNxUnknown<ISetEyeDropperPrefsCmdData>(boss) {}

void SetEyeDropperPrefsCmdData::Set(const NxIID& filter, bool16 enabled) {
  fFilter = filter;
  fEnabled = enabled;
}

ClassID SetEyeDropperPrefsCmdData::GetClassAt(int32 index) const {
  // The test comes before the cast, which would turn -1 into a huge index. With six classes, 5 is
  // the last index that reads the list.
  if (index < 0 || index >= GetClassCount()) return kInvalidClass;
  return fClasses[static_cast<std::size_t>(index)];
}

DEFINE_IMPLEMENTATION(SetEyeDropperPrefsCmdData, kSetEyeDropperPrefsCmdDataImpl)
