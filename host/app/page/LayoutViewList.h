// LayoutViewList (host only, kLayoutViewListImpl, on the application): the
// open layout views, oldest first; it holds one reference to each. The front
// view is the newest view of the front document. Main thread only.
#pragma once

#include <vector>

#include "host/sdk/CNxUnknown.h"
#include "host/sdk/IDataBase.h"
#include "host/sdk/InterfacePtr.h"
#include "host/sdk/page/IControlView.h"

class LayoutViewList final : public CNxUnknown<INxUnknown> {
 public:
  using CNxUnknown::CNxUnknown;
  ~LayoutViewList() override;

  void Add(IControlView* view);
  void Remove(IControlView* view);
  // Closes every view of the database (before it goes).
  void CloseViewsOf(IDataBase* db);
  void CloseAll();
  void BringToFront(IControlView* view);
  // AddRef'd; nil when the front document has no view.
  IControlView* QueryFrontView() const;
  // The newest view of db other than except, AddRef'd; nil when none.
  IControlView* QueryNewestViewOf(IDataBase* db, const IControlView* except = nullptr) const;

  // Told after a view was added or brought to front (going nil) and before a
  // view goes (going that view, still in the list and alive). One listener.
  using ChangeListener = void (*)(IControlView* going);
  static void SetChangeListener(ChangeListener listener);

 private:
  std::vector<InterfacePtr<IControlView>> fViews;
};

// The running host's list, not AddRef'd; nil without an application.
LayoutViewList* GetLayoutViewList();
