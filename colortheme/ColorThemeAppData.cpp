/*
 * Keeps the theme choice and a list of theme records, and announces changes through the subject on
 * the same boss. The setters that announce store the value first, so an observer that reads back
 * sees the new state. Records are found by kind, and two records with equal colours are avoided
 * when a new kind is added. A reset drops the records, announces that under its own protocol and
 * then invalidates the swatch caches of the open documents.
 */
#include "colortheme/ColorThemeAppData.h"

#include <cmath>

#include "colortheme/ColorThemeIDs.h"
#include "colortheme/ColorThemeUsage.h"
#include "colortheme/IColorThemeSwatchData.h"
#include "host/sdk/IDataBase.h"
#include "host/sdk/ISubject.h"
#include "plugin/ImplementationRegistration.h"

namespace {

constexpr NxReal kTolerance = 1e-8;
constexpr uint32 kNotFound = 0xFFFFFFFF;

bool SameColors(const TqVector<ColorArray>& a, const TqVector<ColorArray>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].size() != b[i].size()) return false;
    for (std::size_t c = 0; c < a[i].size(); ++c)
      if (!(std::fabs(a[i][c] - b[i][c]) < kTolerance)) return false;
  }
  return true;
}

// Every open document's swatch cache, in the application's order.
void InvalidateSwatchCaches() {
  ISession* session = GetExecutionContextSession();
  if (!session) return;
  InterfacePtr<IApplication> application(session->QueryApplication());
  if (!application) return;
  InterfacePtr<IDocumentList> documents(application->QueryDocumentList());
  if (!documents) return;
  for (int32 i = 0; i < documents->GetDocCount(); ++i) {
    InterfacePtr<IDocument> document(documents->QueryNthDoc(i));
    if (!document) continue;
    const UIDRef workspace = document->GetDocWorkSpace();
    if (!workspace.GetDataBase()) continue;
    InterfacePtr<IColorThemeSwatchData> cache(static_cast<IColorThemeSwatchData*>(
        workspace.GetDataBase()->Instantiate(workspace.GetUID(), kColorThemeSwatchDataInterfaceID)));
    if (cache) cache->Invalidate();
  }
}

}  // namespace

ColorThemeAppData::ColorThemeAppData(INxUnknown* boss) : CNxUnknown<IColorThemeAppData>(boss) {}

void ColorThemeAppData::Announce(const NxIID& protocol) {
  InterfacePtr<ISubject> subject(fBoss, kSubjectInterfaceID);
  if (subject) subject->Change(kInvalidClass, protocol);
}

void ColorThemeAppData::SetActiveThemeKind(const ThemeKind& kind) {
  if (kind == fActiveKind) return;
  fActiveKind = kind;
  Announce(kColorThemeDataProtocol);
  // Reported last, after the value is stored and announced; setting the same kind again returns
  // early and reports nothing.
  ReportUsageEvent(kUsageCategoryColorThemeTool, kUsageEventActiveMoodChange);
}

void ColorThemeAppData::SetSelectedColorIndex(const uint32& index) {
  if (index == fSelectedIndex) return;
  fSelectedIndex = index;
  Announce(kColorThemeDataProtocol);
}

void ColorThemeAppData::SetToolMode(const ColorThemeToolMode& mode) {
  if (mode == fMode) return;
  fMode = mode;
  Announce(kColorThemeToolModeProtocol);
}

TqVector<ColorArray> ColorThemeAppData::GetThemeColors(const ThemeKind& kind) const {
  const uint32 at = IndexOfThemeKind(kind);
  return at == kNotFound ? TqVector<ColorArray>() : fThemes[at].colors;
}

void ColorThemeAppData::SetThemeColors(const ThemeKind& kind, const TqVector<ColorArray>& colors) {
  const uint32 at = IndexOfThemeKind(kind);
  if (at != kNotFound) {
    // Skips the copy when the caller passes the record's own list. A kind that is already stored
    // is announced even if its colours are the same as before.
    if (&fThemes[at].colors != &colors) fThemes[at].colors = colors;
    Announce(kColorThemeDataProtocol);
    return;
  }
  // One record per set of colours: an equal theme of another kind keeps its
  // place, unless the active kind takes it over.
  for (auto it = fThemes.begin(); it != fThemes.end(); ++it) {
    if (!SameColors(it->colors, colors)) continue;
    // Nothing is stored or announced here, so GetThemeColors for this kind stays empty.
    if (kind != fActiveKind) return;
    // Erasing invalidates the iterator, so the loop must end here. With Dark=red and Deep=blue
    // stored, red for the active Colorful removes Dark and leaves Deep, Colorful.
    fThemes.erase(it);
    break;
  }
  fThemes.push_back({kind, colors});
  Announce(kColorThemeDataProtocol);
}

uint32 ColorThemeAppData::GetActiveColorCount() const {
  const uint32 at = IndexOfThemeKind(fActiveKind);
  return at == kNotFound ? 0 : static_cast<uint32>(fThemes[at].colors.size());
}

ThemeKind ColorThemeAppData::GetThemeKindAt(uint32 position) const {
  return position < fThemes.size() ? fThemes[position].kind : ThemeKind{};
}

uint32 ColorThemeAppData::IndexOfThemeKind(ThemeKind kind) const {
  // A kind has at most one record, since SetThemeColors replaces the colours of a known kind, so
  // the first match is the only one.
  for (std::size_t i = 0; i < fThemes.size(); ++i)
    if (fThemes[i].kind == kind) return static_cast<uint32>(i);
  return kNotFound;
}

void ColorThemeAppData::ResetThemes() {
  // Only the records go; the active kind, selected index, tool mode, pick point and flags keep
  // their values.
  fThemes.clear();
  Announce(kColorThemeResetProtocol);
  InvalidateSwatchCaches();
}

void ColorThemeAppData::SetPickPoint(const NxPoint& point) {
  // Compared with the stored point, not the last one offered, so small moves add up: from 10,
  // 10+5e-9 is ignored but 10+1.2e-8 is taken. One axis is enough.
  if (std::fabs(point.x - fPickPoint.x) >= kTolerance ||
      std::fabs(point.y - fPickPoint.y) >= kTolerance)
    fPickPoint = point;
}

DEFINE_IMPLEMENTATION(ColorThemeAppData, kColorThemeAppDataImpl)
