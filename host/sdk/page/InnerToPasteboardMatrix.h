// InnerToPasteboardMatrix: the transform from an object's inner coordinates
// to the pasteboard, composed from its IGeometry and those of its parents
// (IItemHierarchy). Objects without geometry add nothing; a chain that does
// not end within 64 steps (a broken hierarchy) stops there.
#pragma once

#include "host/sdk/InterfacePtr.h"
#include "host/sdk/PersistUtils.h"
#include "host/sdk/page/IGeometry.h"
#include "host/sdk/page/IItemHierarchy.h"

inline NxMatrix InnerToPasteboardMatrix(INxUnknown* object) {
  NxMatrix result;
  IDataBase* db = GetDataBase(object);
  InterfacePtr<INxUnknown> at(object, kNxUnknownInterfaceID);
  for (int32 depth = 0; at && depth < 64; ++depth) {
    InterfacePtr<IGeometry> geometry(at.get(), kGeometryInterfaceID);
    if (geometry) result = geometry->GetInnerToParentMatrix().After(result);
    InterfacePtr<IItemHierarchy> hierarchy(at.get(), kItemHierarchyInterfaceID);
    const UID parent = hierarchy ? hierarchy->GetParentUID() : kInvalidUID;
    if (!db || parent == kInvalidUID) break;
    at.reset(db->Instantiate(parent, kNxUnknownInterfaceID));
  }
  return result;
}
