// IColorThemeAppData: the colour theme tool's state for the session, on the
// session workspace: the themes extracted last (one record per ThemeKind, in
// the order they were added), the active kind, the selected colour, the
// tool's mode, the last pick point, the direct-add flag, and whether a
// picked theme was ever used. Changes others follow are announced on the
// workspace's subject (ColorThemeIDs.h); every value is stored before its
// announcement. Not persistent. Main thread only.
#pragma once

#include "colortheme/ColorThemeIDs.h"
#include "engine/harmony/ColorArray.h"
#include "engine/harmony/ThemeKind.h"
#include "host/sdk/INxUnknown.h"
#include "host/sdk/InterfacePtr.h"
#include "host/sdk/NxPoint.h"
#include "host/sdk/ObjectModel.h"

enum ColorThemeToolMode : uint32 {
  kColorThemeModePick = 0,   // clicks sample images and build themes
  kColorThemeModeApply = 1,  // clicks apply the selected colour
};

class IColorThemeAppData : public INxUnknown {
 public:
  virtual ThemeKind GetActiveThemeKind() const = 0;
  // A change announces kColorThemeDataProtocol, then reports "Active Mood Change".
  virtual void SetActiveThemeKind(const ThemeKind& kind) = 0;
  virtual uint32 GetSelectedColorIndex() const = 0;
  // A change announces kColorThemeDataProtocol.
  virtual void SetSelectedColorIndex(const uint32& index) = 0;
  virtual ColorThemeToolMode GetToolMode() const = 0;
  // A change announces kColorThemeToolModeProtocol.
  virtual void SetToolMode(const ColorThemeToolMode& mode) = 0;
  // A copy; empty when the kind has no record.
  virtual TqVector<ColorArray> GetThemeColors(const ThemeKind& kind) const = 0;
  // Replaces a kind's colours in place, or appends a record unless another
  // record holds equal colours (an equal record of the active kind is moved
  // to the end instead). Announces kColorThemeDataProtocol whenever it stores.
  virtual void SetThemeColors(const ThemeKind& kind, const TqVector<ColorArray>& colors) = 0;
  virtual uint32 GetActiveColorCount() const = 0;
  virtual uint32 GetThemeCount() const = 0;
  // 0 for a position at or past GetThemeCount.
  virtual ThemeKind GetThemeKindAt(uint32 position) const = 0;
  // 0xFFFFFFFF when absent.
  virtual uint32 IndexOfThemeKind(ThemeKind kind) const = 0;
  // Removes every record, announces kColorThemeResetProtocol and invalidates
  // the swatch cache of every open document. Nothing else changes.
  virtual void ResetThemes() = 0;
  virtual NxPoint GetPickPoint() const = 0;
  // Keeps the stored point when both coordinates differ by less than 1e-8.
  virtual void SetPickPoint(const NxPoint& point) = 0;
  virtual bool16 GetDirectAdd() const = 0;
  virtual void SetDirectAdd(const bool16& directAdd) = 0;
  virtual bool16 IsThemePickedNotUsed() const = 0;
  // Both flags are only ever set.
  virtual void SetThemePicked() = 0;
  virtual void SetThemeUsed() = 0;
};

// The session's state (on the session workspace), or nil before the host has one.
inline InterfacePtr<IColorThemeAppData> QueryColorThemeAppData() {
  ISession* session = GetExecutionContextSession();
  InterfacePtr<IWorkspace> workspace(session ? session->QueryWorkspace() : nullptr);
  return InterfacePtr<IColorThemeAppData>(workspace, kColorThemeAppDataInterfaceID);
}
