// ColorThemeAppData: IColorThemeAppData on the session workspace (see
// IColorThemeAppData.h). Made and destroyed with the workspace; owns its
// records.
#pragma once

#include "colortheme/IColorThemeAppData.h"
#include "host/sdk/CNxUnknown.h"

// The setters defined in the .cpp file announce their changes, apart from SetPickPoint; the inline
// setters here only store. Getters return values, so a caller can't alter a record through them.
class ColorThemeAppData : public CNxUnknown<IColorThemeAppData> {
 public:
  explicit ColorThemeAppData(INxUnknown* boss);

  ThemeKind GetActiveThemeKind() const override { return fActiveKind; }
  void SetActiveThemeKind(const ThemeKind& kind) override;
  uint32 GetSelectedColorIndex() const override { return fSelectedIndex; }
  void SetSelectedColorIndex(const uint32& index) override;
  ColorThemeToolMode GetToolMode() const override { return fMode; }
  void SetToolMode(const ColorThemeToolMode& mode) override;
  TqVector<ColorArray> GetThemeColors(const ThemeKind& kind) const override;
  void SetThemeColors(const ThemeKind& kind, const TqVector<ColorArray>& colors) override;
  uint32 GetActiveColorCount() const override;
  uint32 GetThemeCount() const override { return static_cast<uint32>(fThemes.size()); }
  ThemeKind GetThemeKindAt(uint32 position) const override;
  // Returns 0xFFFFFFFF when the kind has no record. A position holds only until the list next
  // changes, because removing a record moves the later ones down.
  uint32 IndexOfThemeKind(ThemeKind kind) const override;
  void ResetThemes() override;
  NxPoint GetPickPoint() const override { return fPickPoint; }
  void SetPickPoint(const NxPoint& point) override;
  bool16 GetDirectAdd() const override { return fDirectAdd; }
  void SetDirectAdd(const bool16& directAdd) override { fDirectAdd = directAdd; }
  // Both flags only ever go from false to true. Once a theme has been used, this stays false even
  // after another pick.
  bool16 IsThemePickedNotUsed() const override { return fPicked && !fUsed ? kTrue : kFalse; }
  void SetThemePicked() override { fPicked = kTrue; }
  void SetThemeUsed() override { fUsed = kTrue; }

 private:
  struct ThemeRecord {
    ThemeKind kind;
    TqVector<ColorArray> colors;
  };

  // Does nothing when the boss has no subject.
  void Announce(const NxIID& protocol);

  ThemeKind fActiveKind = kThemeKindColorful;
  // Not checked against the number of colours in the active theme, so it can point past the last
  // one.
  uint32 fSelectedIndex = 0;
  bool16 fDirectAdd = kFalse;
  ColorThemeToolMode fMode = kColorThemeModePick;
  // In the order the kinds were added; replacing a known kind's colours keeps its position.
  TqVector<ThemeRecord> fThemes;
  NxPoint fPickPoint;
  bool16 fPicked = kFalse;
  bool16 fUsed = kFalse;
};
