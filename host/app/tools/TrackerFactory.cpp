/*
 * Maps a context and a tool class to a tracker class, and creates a new tracker at each query.
 */
#include "host/app/tools/TrackerFactory.h"

#include "host/sdk/ObjectModel.h"

bool16 TrackerFactory::InstallTracker(const ClassID& context, const ClassID& toolClass, const ClassID& trackerClass) {
  // Keeps kInvalidClass free to mean "none installed" in GetTrackerClass.
  if (!trackerClass.IsValid()) return kFalse;
  // emplace leaves an existing entry alone, so the first tracker installed stays and a later one
  // gets kFalse.
  return fTrackers.emplace(std::make_pair(context, toolClass), trackerClass).second ? kTrue : kFalse;
}

ITracker* TrackerFactory::QueryTracker(const ClassID& context, const ClassID& toolClass) {
  const ClassID cls = GetTrackerClass(context, toolClass);
  return cls.IsValid() ? static_cast<ITracker*>(::CreateObject(cls, kTrackerInterfaceID)) : nullptr;
}

ClassID TrackerFactory::GetTrackerClass(const ClassID& context, const ClassID& toolClass) const {
  auto it = fTrackers.find({context, toolClass});
  return it == fTrackers.end() ? kInvalidClass : it->second;
}
