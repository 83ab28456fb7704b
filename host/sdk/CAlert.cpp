/*
 * Turns warnings into HostRecords entries, or drops them for good while the shared switch is off.
 */
#include "host/sdk/CAlert.h"

#include "host/sdk/runtime/HostRecords.h"

namespace {

bool gShowAlerts = true;

}  // namespace

void CAlert::WarningAlert(const NxString& message) {
  if (!gShowAlerts) return;
  // A copy is translated so that the record keeps both texts.
  NxString text = message;
  text.Translate();
  HostRecords::AddAlert({message.GetText(), text.GetText()});
}

bool CAlert::GetShowAlerts() { return gShowAlerts; }

void CAlert::SetShowAlerts(bool show) { gShowAlerts = show; }
