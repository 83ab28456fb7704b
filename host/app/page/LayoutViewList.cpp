/*
 * Keeps the application's open layout views and works out which one is in front. Adding a view or
 * bringing it to front puts it at the end of fViews, so the search for the newest view runs from
 * the end and stops at the first one whose state names the wanted database. Every removal goes
 * through Remove, which tells the listener first and detaches the view from its document
 * afterwards.
 */
#include "host/app/page/LayoutViewList.h"

#include <algorithm>

#include "host/app/page/LayoutViewState.h"
#include "host/sdk/IApplication.h"
#include "host/sdk/ObjectModel.h"
#include "host/sdk/PersistUtils.h"

namespace {
LayoutViewList::ChangeListener gListener = nullptr;

void Tell(IControlView* going) {
  if (gListener) gListener(going);
}
}  // namespace

void LayoutViewList::SetChangeListener(ChangeListener listener) { gListener = listener; }

LayoutViewList::~LayoutViewList() { CloseAll(); }

void LayoutViewList::Add(IControlView* view) {
  if (!view) return;
  // InterfacePtr takes over a raw pointer without counting it, so the list's own reference is
  // added here.
  view->AddRef();
  fViews.emplace_back(view);
  Tell(nullptr);
}

void LayoutViewList::Remove(IControlView* view) {
  auto it = std::find_if(fViews.begin(), fViews.end(), [view](const auto& v) { return v.get() == view; });
  if (it == fViews.end()) return;
  Tell(view);
  // Looked up again, because the listener may have changed the list and left the first iterator
  // invalid.
  it = std::find_if(fViews.begin(), fViews.end(), [view](const auto& v) { return v.get() == view; });
  if (it == fViews.end()) return;
  // Out of the list before the last reference goes.
  InterfacePtr<IControlView> gone = std::move(*it);
  fViews.erase(it);
  // Others may still hold the view; without this it would go on pointing at a database that may be
  // gone.
  if (LayoutViewState* state = LayoutViewStateOf(gone.get())) state->db = nullptr;
}

void LayoutViewList::CloseViewsOf(IDataBase* db) {
  // Collected first, since Remove erases from fViews and would upset a loop over it.
  std::vector<IControlView*> closing;
  for (const auto& view : fViews)
    if (const LayoutViewState* state = LayoutViewStateOf(view.get()); state && state->db == db) closing.push_back(view.get());
  for (IControlView* view : closing) Remove(view);
}

void LayoutViewList::CloseAll() {
  while (!fViews.empty()) Remove(fViews.back().get());
}

void LayoutViewList::BringToFront(IControlView* view) {
  auto it = std::find_if(fViews.begin(), fViews.end(), [view](const auto& v) { return v.get() == view; });
  if (it == fViews.end()) return;
  // With views a, b, c, bringing a to front gives b, c, a; the others keep their order.
  std::rotate(it, it + 1, fViews.end());
  Tell(nullptr);
}

IControlView* LayoutViewList::QueryFrontView() const {
  ISession* session = GetExecutionContextSession();
  InterfacePtr<IApplication> application(session ? session->QueryApplication() : nullptr);
  InterfacePtr<IDocumentList> documents(application ? application->QueryDocumentList() : nullptr);
  InterfacePtr<IDocument> front(documents ? documents->QueryFrontDocument() : nullptr);
  return QueryNewestViewOf(GetDataBase(front.get()));
}

IControlView* LayoutViewList::QueryNewestViewOf(IDataBase* db, const IControlView* except) const {
  if (!db) return nullptr;
  for (auto it = fViews.rbegin(); it != fViews.rend(); ++it) {
    if (it->get() == except) continue;
    if (const LayoutViewState* state = LayoutViewStateOf(it->get()); state && state->db == db) {
      (*it)->AddRef();
      return it->get();
    }
  }
  return nullptr;
}

LayoutViewList* GetLayoutViewList() {
  ISession* session = GetExecutionContextSession();
  InterfacePtr<IApplication> application(session ? session->QueryApplication() : nullptr);
  InterfacePtr<INxUnknown> list(application.get(), kLayoutViewListInterfaceID);
  // The local reference ends with this return; the application keeps the list alive.
  return static_cast<LayoutViewList*>(list.get());
}
