// CAlert: the host's alert boxes. The stand-in shows none: it records each
// alert (the key as given and its translated text) for tests to read, unless
// alerts are switched off. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "host/sdk/HostSdkApi.h"
#include "host/sdk/NxString.h"

struct AlertRecord {
  std::u16string key;   // the text as passed
  std::u16string text;  // its translation
};

class HOST_SDK_API CAlert {
 public:
  static void WarningAlert(const NxString& message);
  // Whether alerts are shown (recorded); on at start.
  static bool GetShowAlerts();
  static void SetShowAlerts(bool show);

  // Host side: the alerts shown since the last Clear, in order.
  static const std::vector<AlertRecord>& Shown();
  static void Clear();
};
