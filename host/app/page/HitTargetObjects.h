// The hit target's own interfaces (on kHitTargetClass): the item hit (383),
// the text range of a text hit (638) and the cell of a table hit (46615).
// The text range holds a reference to its text model until ReleaseItem.
#pragma once

#include "host/sdk/CNxUnknown.h"
#include "host/sdk/InterfacePtr.h"
#include "host/sdk/page/IHitTarget.h"

class HitTarget final : public CNxUnknown<IHitTarget> {
 public:
  using CNxUnknown::CNxUnknown;
  void SetItem(IDataBase* db, UID uid) override { fItem = UIDRef(db, uid); }
  UIDRef GetItem() const override { return fItem; }

 private:
  UIDRef fItem;
};

class HitTargetItem final : public CNxUnknown<IHitTargetItem> {
 public:
  using CNxUnknown::CNxUnknown;
  void SetTextRange(const UIDRef& textModel, int32 start, int32 end) override;
  UIDRef GetItem() const override { return fModel; }
  int32 GetStart() const override { return fStart; }
  int32 GetEnd() const override { return fEnd; }
  void ReleaseItem(bool16 forget) override;

  // Whether the target still holds its text model.
  bool IsHolding() const { return static_cast<bool>(fHeld); }

 private:
  UIDRef fModel;
  int32 fStart = 0;
  int32 fEnd = 0;
  InterfacePtr<INxUnknown> fHeld;
};

class TableCellTarget final : public CNxUnknown<ITableCellTarget> {
 public:
  using CNxUnknown::CNxUnknown;
  void SetTableCell(const UIDRef& table, const GridArea& cells) override {
    fTable = table;
    fCells = cells;
  }
  UIDRef GetTable() const override { return fTable; }
  GridArea GetCells() const override { return fCells; }

 private:
  UIDRef fTable;
  GridArea fCells;
};
