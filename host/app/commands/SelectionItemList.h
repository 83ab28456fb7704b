// ISelectionItemList (495, kSelectionItemListImpl) of the graphic-state suite
// boss: the items the test gives it, or no list at all.
#pragma once

#include <vector>

#include "host/sdk/CNxUnknown.h"
#include "host/sdk/IGraphicStateTargets.h"
#include "host/sdk/InterfacePtr.h"

class SelectionItemList : public CNxUnknown<ISelectionItemList> {
 public:
  explicit SelectionItemList(INxUnknown* boss) : CNxUnknown<ISelectionItemList>(boss) {}

  TqVector<INxUnknown*>* CreateItemList(int32, uint32) const override {
    if (!fHasList) return nullptr;
    auto* list = new TqVector<INxUnknown*>();
    for (const InterfacePtr<INxUnknown>& item : fItems) list->push_back(item.get());
    return list;
  }

  // Host side (tests): the items (each AddRef'd here), or no list.
  void Script(const std::vector<INxUnknown*>& items) {
    fHasList = true;
    fItems.clear();
    for (INxUnknown* item : items) {
      item->AddRef();
      fItems.emplace_back(item);
    }
  }
  void ScriptNoList() {
    fHasList = false;
    fItems.clear();
  }

 private:
  bool fHasList = true;
  std::vector<InterfacePtr<INxUnknown>> fItems;
};
