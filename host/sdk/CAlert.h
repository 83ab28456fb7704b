// CAlert: the host's alert boxes. The stand-in shows none: it records each
// alert it would show (HostRecords::Alerts) unless alerts are switched off.
// Main thread only.
#pragma once

#include "host/sdk/HostSdkApi.h"
#include "host/sdk/NxString.h"

class HOST_SDK_API CAlert {
 public:
  static void WarningAlert(const NxString& message);
  // Whether alerts are shown (recorded); on at start.
  static bool GetShowAlerts();
  static void SetShowAlerts(bool show);
};
