/*
 * Applies graphic attributes to the items a suite targets and finds the object that holds a
 * database's graphic state. ApplySwatch and ApplyFlag each make one attribute and pass it through
 * ApplyOne to ApplyAttributes, which drops unsuitable items and hands the rest to
 * ApplyAttributesToItems.
 */
#include "host/app/commands/GraphicApplyUtils.h"

#include "host/app/attributes/ApplyAttributesCmd.h"
#include "host/app/attributes/GraphicAttributeUtils.h"
#include "host/app/attributes/PageAttributes.h"
#include "host/sdk/HostClassIDs.h"
#include "host/sdk/attr/IActiveSelectionUtils.h"
#include "host/sdk/IDocument.h"
#include "host/sdk/InterfacePtr.h"

INxUnknown* GraphicApplyUtils::QueryGraphicStateObject(IDataBase* db, const NxIID& iid) const {
  if (!db) return nullptr;
  const UID root = db->GetRootUID();
  // In a document the interface is asked of its workspace; in other databases it is asked of the
  // root object itself.
  if (db->GetClass(root) == kDocumentClass) {
    InterfacePtr<IDocument> document(static_cast<IDocument*>(db->Instantiate(root, kDocumentInterfaceID)));
    const UIDRef workspace = document ? document->GetDocWorkSpace() : kInvalidUIDRef;
    return workspace.IsValid() ? db->Instantiate(workspace.GetUID(), iid) : nullptr;
  }
  return db->Instantiate(root, iid);
}

ErrorCode GraphicApplyUtils::ApplyAttributes(IGraphicAttributeSuite* suite, const CAttributeBossList* list) {
  if (!suite || !list || list->GetAttributeCount() == 0) return kFailure;
  // The list is walked from the end, so Remove(i) shifts only entries that were already looked at.
  UIDList items = suite->GetTargetItems();
  // Only the items that take attributes; the others keep theirs.
  for (int32 i = items.Length(); i-- > 0;)
    if (!pageattr::TakesGraphicAttributes(items.GetDataBase(), items.At(i))) items.Remove(i);
  if (items.IsEmpty()) return kFailure;
  AttributeBossList apply;
  for (int32 i = 0; i < list->GetAttributeCount(); ++i) apply.ApplyAttribute(list->GetAttributeAt(i));
  return ApplyAttributesToItems(items, apply);
}

namespace {

// One new attribute as a list, to apply through ApplyAttributes.
ErrorCode ApplyOne(IGraphicApplyUtils* utils, IGraphicAttributeSuite* suite, INxUnknown* attribute) {
  if (!attribute) return kFailure;
  ObjAttributeBossList list(1, kFalse, nullptr);
  list.AddAttribute(attribute);
  // Gives up the reference from creation; the list has to keep the attribute alive for the call
  // below.
  attribute->Release();
  return utils->ApplyAttributes(suite, &list);
}

}  // namespace

ErrorCode GraphicApplyUtils::ApplySwatch(IGraphicAttributeSuite* suite, const ClassID&, UID swatch, bool16 fill) {
  // The fill flag alone chooses between the fill and the stroke colour attribute.
  return ApplyOne(this, suite, NewUIDAttribute(fill ? kFillColorAttrClass : kStrokeColorAttrClass, swatch));
}

ErrorCode GraphicApplyUtils::ApplyFlag(IGraphicAttributeSuite* suite, const ClassID& cls, bool16 value) {
  // The flag is stored as an integer attribute, 1 or 0.
  return ApplyOne(this, suite, NewIntAttribute(cls, value ? 1 : 0));
}
