// The hit-target object (kHitTargetClass) that the page hit test makes for
// each hit, and what it records: IHitTarget (383) the item hit, IHitTargetItem
// (638) the text range of a text hit, ITableCellTarget (46615) the table cell.
// Selection utilities (480) turn a target into the selection that acts on it.
#pragma once

#include "host/sdk/HostInterfaceIDs.h"
#include "host/sdk/INxUnknown.h"
#include "host/sdk/UID.h"
#include "host/sdk/page/GridArea.h"

class IHitTarget : public INxUnknown {
 public:
  virtual void SetItem(IDataBase* db, UID uid) = 0;
  virtual UIDRef GetItem() const = 0;
};

class IHitTargetItem : public INxUnknown {
 public:
  // The text model and the characters [start, end) of a text hit.
  virtual void SetTextRange(const UIDRef& textModel, int32 start, int32 end) = 0;
  // The text model; kInvalidUIDRef when no range is set.
  virtual UIDRef GetItem() const = 0;
  virtual int32 GetStart() const = 0;
  virtual int32 GetEnd() const = 0;
  // Ends the target's hold on the text; with forget the range is cleared too.
  virtual void ReleaseItem(bool16 forget) = 0;
};

class ITableCellTarget : public INxUnknown {
 public:
  // kInvalidUIDRef and kZeroGridArea clear it.
  virtual void SetTableCell(const UIDRef& table, const GridArea& cells) = 0;
  virtual UIDRef GetTable() const = 0;
  virtual GridArea GetCells() const = 0;
};
