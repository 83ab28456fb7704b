// TrackerFactory (ITrackerFactory, on the session): the installed trackers,
// by (context, tool class). Main thread only.
#pragma once

#include <map>
#include <utility>

#include "host/sdk/CNxUnknown.h"
#include "host/sdk/tool/ITrackerFactory.h"

class TrackerFactory final : public CNxUnknown<ITrackerFactory> {
 public:
  using CNxUnknown::CNxUnknown;

  bool16 InstallTracker(const ClassID& context, const ClassID& toolClass, const ClassID& trackerClass) override;
  ITracker* QueryTracker(const ClassID& context, const ClassID& toolClass) override;
  ClassID GetTrackerClass(const ClassID& context, const ClassID& toolClass) const override;

 private:
  std::map<std::pair<ClassID, ClassID>, ClassID> fTrackers;
};
