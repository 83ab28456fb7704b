// The active selection (utilities 90371): what the user has selected in the
// front view, as a selection manager. The manager answers, besides its own
// interface, the text selection (723: the story a text selection lies in),
// the selected items (118830) and the graphic-attribute suite (28210) when
// it holds page items. Utilities 48925 say whether an object is a story that
// a text selection lies in; 11344 on a page item whether a pick-up must drop
// the selection for it (a locked item). Main thread only.
#pragma once

#include "host/sdk/CAttributeBossList.h"
#include "host/sdk/INxUnknown.h"
#include "host/sdk/UID.h"

class ISelectionManager : public INxUnknown {
 public:
  // The database of the selection (the front document's); nil without one.
  virtual IDataBase* GetDataBase() const = 0;
  // The interface of the selection (723, 118830, 28210, ...), AddRef'd; nil
  // when the selection does not offer it now.
  virtual INxUnknown* QuerySelectionInterface(const NxIID& iid) = 0;
  // Selects nothing; the flag says whether to announce it at once (the host
  // always does).
  virtual void DeselectAll(bool16 announce) = 0;
  // Host and tests: selects the items (replacing the selection), or the
  // characters [start, end) of a text model.
  virtual void SelectItems(const UIDList& items) = 0;
  virtual void SelectText(const UIDRef& textModel, int32 start, int32 end) = 0;
};

class IActiveSelectionUtils : public INxUnknown {
 public:
  // The front view's selection manager, AddRef'd; nil without a document.
  virtual ISelectionManager* QueryActiveSelection() const = 0;
};

// 723: a text selection.
class ITextSelection : public INxUnknown {
 public:
  // The story object (the text model), as its boss, AddRef'd; nil without a text selection.
  virtual INxUnknown* QueryStory() const = 0;
  virtual int32 GetStart() const = 0;
  virtual int32 GetEnd() const = 0;
};

// 48925.
class ITextSelectionUtils : public INxUnknown {
 public:
  virtual bool16 IsTextSelectionStory(const UIDRef& object) const = 0;
};

// 118830.
class ISelectedItems : public INxUnknown {
 public:
  // The selected page items into items (replacing what it held). caller,
  // scope and purpose are the host's (a tracker, 1, 112904).
  virtual void GetSelectedItems(UIDList& items, INxUnknown* caller, int32 scope, int32 purpose) const = 0;
};

// 11344, on a page item.
class IItemSelectionTest : public INxUnknown {
 public:
  // With strict true: whether the item (locked) cannot stay selected for a pick-up.
  virtual bool16 Test(bool16 strict) const = 0;
};

// 28210: the selected page items' graphic attributes.
class IGraphicAttributeSuite : public INxUnknown {
 public:
  // Whether the selection has items that take attributes of the class.
  virtual bool16 CanApplyAttribute(const ClassID& cls) const = 0;
  // The items the suite acts on.
  virtual UIDList GetTargetItems() const = 0;
};
