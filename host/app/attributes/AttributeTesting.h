// Helpers for the attribute area's tests: a listed RGB swatch, and a list
// made of new attributes (the list takes them over).
#pragma once

#include <initializer_list>

#include "host/app/swatch/SwatchObjects.h"
#include "host/sdk/CAttributeBossList.h"

namespace attrtest {

inline UID AddSwatch(IDataBase* db, const char16_t* name, NxReal r, NxReal g, NxReal b) {
  const UID uid = swatch::NewSwatch(db, kSwatchSpaceRGB, {r, g, b}, NxString(name));
  InterfacePtr<ISwatchList> list(static_cast<ISwatchList*>(swatch::QueryDocWorkspace(db, kSwatchListInterfaceID)));
  static_cast<SwatchList*>(list.get())->Append(uid);
  return uid;
}

inline AttributeBossList MakeList(std::initializer_list<INxUnknown*> attributes) {
  AttributeBossList list;
  for (INxUnknown* a : attributes) {
    list.ApplyAttribute(a);
    if (a) a->Release();
  }
  return list;
}

}  // namespace attrtest
