#include "host/sdk/CAlert.h"

namespace {

struct Alerts {
  std::vector<AlertRecord> shown;
  bool show = true;
};

Alerts& All() {
  static Alerts alerts;
  return alerts;
}

}  // namespace

void CAlert::WarningAlert(const NxString& message) {
  if (!All().show) return;
  NxString text = message;
  text.Translate();
  All().shown.push_back({message.GetText(), text.GetText()});
}

bool CAlert::GetShowAlerts() { return All().show; }

void CAlert::SetShowAlerts(bool show) { All().show = show; }

const std::vector<AlertRecord>& CAlert::Shown() { return All().shown; }

void CAlert::Clear() {
  All().shown.clear();
  All().show = true;
}
