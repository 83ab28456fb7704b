// The host's concrete eyedropper suites (IEyeDropperSuite) on its selection
// kinds: a page item (kLayoutTargetClass: the graphic attributes that the
// stroke, fill and object filters let through, kept in the store under
// kLayoutAttributesTag) and text (kTextTargetClass: the character and
// paragraph attributes of the run under the pointer that the character and
// paragraph filters, and by locale the Japanese or Middle-Eastern ones, let
// through, into the store's text-attribute list (539), and the run's two
// styles, when the filters include them, into its loaded-style list
// (0xBA0B: character, paragraph)), and a table cell (kTableTargetClass: while
// the table filter is on, the table's stroke as the four sides of the hit
// target's table carrier and its fill colour, under kTableAttributesTag; the
// page model keeps one stroke and fill per table). A click applies the store to the target;
// over text a drag applies it to the characters from the press to the
// release, and the text suite has a cursor of its own. Attributes picked up
// in another document are carried over by the module's conversion commands
// (ConvertAttrBossListCmd, ConvertAttributeCmd for the styles) before they
// are applied; an attribute that cannot be carried fails the apply, which
// changes nothing then. Main thread only.
#pragma once

#include "eyedropper/IEyeDropperSuite.h"
#include "host/sdk/CNxUnknown.h"
#include "host/sdk/UID.h"

// The store tag of a page item's attributes (an attribute-list holder), kind 1.
constexpr uint32 kLayoutAttributesTag = 11361;
// The store tag of a table's attributes (the table carrier), kind 1.
constexpr uint32 kTableAttributesTag = 46614;
// The text suite's own cursor (plug-in kHostPluginID).
constexpr int32 kEyeDropperTextCursorID = 0x1901;

class EyeDropperTargetSuite : public CNxUnknown<IEyeDropperSuite> {
 public:
  using CNxUnknown::CNxUnknown;
  bool16 CanBeginApply() const override { return kFalse; }
  bool16 IsApplyTracking() const override { return kFalse; }
  bool16 GetCursor(CursorSpec&, bool16, const ClassID*) override { return kFalse; }
  bool16 BeginApply(IEvent*, IGenericAttributes*, const ClassID*, INxUnknown*) override { return kFalse; }
  void ContinueApply(const NxPoint&, bool16, IGenericAttributes*) override {}
  void AutoScrollApply(const tagPOINT&, IGenericAttributes*) override {}
  bool16 EndApply(IEvent*, IGenericAttributes*) override { return kTrue; }
  void AbortApply(IEvent*, IGenericAttributes*) override {}

 protected:
  INxUnknown* HitTarget() const;
};

class LayoutEyeDropperSuite final : public EyeDropperTargetSuite {
 public:
  using EyeDropperTargetSuite::EyeDropperTargetSuite;
  bool16 CanPickupAttributes(bool16 shift, const NxPoint& point) override;
  bool16 CanApplyAttributes(IGenericAttributes* store, bool16 shift, const NxPoint& point) override;
  ErrorCode PickupAttributes(IGenericAttributes* store, bool16 shift, const NxPoint& point, const ClassID* hitClass,
                             INxUnknown* target) override;
  ErrorCode ApplyAttributes(IGenericAttributes* store, bool16 shift, const NxPoint& point, const ClassID* hitClass,
                            INxUnknown* target) override;

 private:
  UIDRef Item() const;
};

class TextEyeDropperSuite final : public EyeDropperTargetSuite {
 public:
  using EyeDropperTargetSuite::EyeDropperTargetSuite;
  bool16 CanPickupAttributes(bool16 shift, const NxPoint& point) override;
  bool16 CanApplyAttributes(IGenericAttributes* store, bool16 shift, const NxPoint& point) override;
  bool16 CanBeginApply() const override;
  bool16 IsApplyTracking() const override { return fTracking ? kTrue : kFalse; }
  ErrorCode PickupAttributes(IGenericAttributes* store, bool16 shift, const NxPoint& point, const ClassID* hitClass,
                             INxUnknown* target) override;
  ErrorCode ApplyAttributes(IGenericAttributes* store, bool16 shift, const NxPoint& point, const ClassID* hitClass,
                            INxUnknown* target) override;
  bool16 GetCursor(CursorSpec& spec, bool16 shift, const ClassID* hitClass) override;
  bool16 BeginApply(IEvent* event, IGenericAttributes* store, const ClassID* hitClass, INxUnknown* target) override;
  void ContinueApply(const NxPoint& point, bool16 moved, IGenericAttributes* store) override;
  bool16 EndApply(IEvent* event, IGenericAttributes* store) override;
  void AbortApply(IEvent*, IGenericAttributes*) override { fTracking = false; }

 private:
  // The hit text: its model and characters.
  bool Range(UIDRef& model, int32& start, int32& end) const;

  bool fTracking = false;
  int32 fDragStart = 0;
  int32 fDragEnd = 0;
};

class TableEyeDropperSuite final : public EyeDropperTargetSuite {
 public:
  using EyeDropperTargetSuite::EyeDropperTargetSuite;
  bool16 CanPickupAttributes(bool16 shift, const NxPoint& point) override;
  bool16 CanApplyAttributes(IGenericAttributes* store, bool16 shift, const NxPoint& point) override;
  ErrorCode PickupAttributes(IGenericAttributes* store, bool16 shift, const NxPoint& point, const ClassID* hitClass,
                             INxUnknown* target) override;
  ErrorCode ApplyAttributes(IGenericAttributes* store, bool16 shift, const NxPoint& point, const ClassID* hitClass,
                            INxUnknown* target) override;

 private:
  UIDRef Table() const;
};

void DefineEyeDropperSuiteClasses();
