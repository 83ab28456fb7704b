// LocaleIDConversionUtils: names of the host's locales.
#pragma once

#include "host/sdk/HostSdkApi.h"
#include "host/sdk/NxString.h"
#include "host/sdk/WLocaleSetting.h"

class HOST_SDK_API LocaleIDConversionUtils {
 public:
  // The locale's language and region, four letters ("enUS", "jaJP"), not translatable.
  static NxString GetFullEnumString(const NxLocaleID& locale);
};
