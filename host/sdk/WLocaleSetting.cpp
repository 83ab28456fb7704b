/*
 * Keeps one shared locale, both words zero until SetLocale replaces it.
 */
#include "host/sdk/WLocaleSetting.h"

namespace {
NxLocaleID gLocale;
}

NxLocaleID WLocaleSetting::GetLocale() { return gLocale; }

void WLocaleSetting::SetLocale(const NxLocaleID& locale) { gLocale = locale; }
