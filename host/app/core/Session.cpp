/*
 * Stores the session's application and workspace, and hands each out with a reference the caller
 * must release.
 */
#include "host/app/core/Session.h"

namespace {

template <class T>
T* Share(const InterfacePtr<T>& p) {
  if (p) p->AddRef();
  return p.get();
}

template <class T>
void Hold(InterfacePtr<T>& p, T* object) {
  // Counting up before reset lets go of the old object keeps it alive when the same one is set
  // again.
  if (object) object->AddRef();
  p.reset(object);
}

}  // namespace

IApplication* Session::QueryApplication() const { return Share(fApplication); }

IWorkspace* Session::QueryWorkspace() const { return Share(fWorkspace); }

void Session::SetApplication(IApplication* application) { Hold(fApplication, application); }

void Session::SetWorkspace(IWorkspace* workspace) { Hold(fWorkspace, workspace); }
