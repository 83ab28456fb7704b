// PageObjectFacade<I>: base of the module-facing interfaces of a page object's
// boss. Each reads the boss's PageObject (found once, on first use: the boss
// owns both, so the pointer lives as long as the facade). Main thread only.
#pragma once

#include "host/app/page/PageObject.h"
#include "host/sdk/runtime/Boss.h"
#include "host/sdk/CNxUnknown.h"
#include "host/sdk/HostInterfaceIDs.h"

template <class I>
class PageObjectFacade : public CNxUnknown<I> {
 public:
  using CNxUnknown<I>::CNxUnknown;

 protected:
  const PageObject& Object() const {
    if (!fData) {
      INxUnknown* data = this->fBoss->QueryInterface(kPageItemDataInterfaceID);
      fData = static_cast<PageObjectData*>(data);
      // Borrowed from the same boss: no reference of our own.
      data->Release();
    }
    return fData->object;
  }
  IDataBase* DataBase() const { return static_cast<Boss*>(this->fBoss)->GetDataBase(); }
  UID OwnUID() const { return static_cast<Boss*>(this->fBoss)->GetUID(); }

 private:
  mutable PageObjectData* fData = nullptr;
};
