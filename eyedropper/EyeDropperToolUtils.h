// What the eyedropper's tracker, cursor provider, tip and toggle share: the
// toolbox utilities, a tool's shortcut text, and the selection that acts on
// a hit target. Main thread only.
#pragma once

#include "host/sdk/INxUnknown.h"
#include "host/sdk/InterfacePtr.h"
#include "host/sdk/NxString.h"
#include "host/sdk/ObjectModel.h"
#include "host/sdk/page/IToolBoxUtils.h"
#include "plugin/HitTest.h"

class IEyeDropperSuite;

namespace EyeDropperToolUtils {

// The host's utilities of the interface, AddRef'd; nil without a session.
template <class T>
InterfacePtr<T> QueryUtils(const NxIID& iid) {
  return InterfacePtr<T>(static_cast<T*>(UtilsBoss::QueryUtils(iid)));
}

// The host's toolbox utilities (411); nil without a session.
InterfacePtr<IToolBoxUtils> QueryToolBox();
// The toolbox's tool of the class, as its boss; nil when it has none.
InterfacePtr<INxUnknown> QueryTool(const ClassID& toolClass);
// The selection that acts on a hit target, AddRef'd; nil for nil.
INxUnknown* QuerySelectionOf(INxUnknown* hitTarget);
// The object the eyedropper's store holds under tag (kind 1) as iid; nil
// when the store or the entry is missing.
template <class I>
InterfacePtr<I> QueryStoreEntry(uint32 tag, const NxIID& iid) {
  InterfacePtr<IGenericAttributes> store(QueryEyeDropperToolAttributes());
  INxUnknown* entry = nullptr;
  if (!store || !store->GetInterface(tag, &entry, 1)) return InterfacePtr<I>();
  return InterfacePtr<I>(entry, iid);
}
// The keyboard shortcut the user gave the tool class, as a tip shows it;
// empty when it has none.
NxString ToolShortcutText(const ClassID& toolClass);

}  // namespace EyeDropperToolUtils
