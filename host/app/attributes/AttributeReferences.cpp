/*
 * Moves references from one object to another in two stages: first the document's styles, then,
 * through pageattr, the page items and text runs.
 */
#include "host/app/attributes/AttributeReferences.h"

#include "host/app/attributes/PageAttributes.h"
#include "host/app/attributes/StyleObjects.h"
#include "host/sdk/IDataBase.h"
#include "host/sdk/InterfacePtr.h"
#include "host/sdk/attr/AttributeIDs.h"
#include "host/sdk/attr/IAttributeUID.h"

int32 ReplaceInList(AttributeBossList& list, UID from, UID to) {
  int32 replaced = 0;
  for (int32 i = 0; i < list.CountBosses(); ++i) {
    // Null for attributes without a UID value, which are passed over.
    InterfacePtr<IAttributeUID> uid(list.GetAttributeAt(i), kAttributeUIDInterfaceID);
    if (uid && uid->GetUIDValue() == from) {
      uid->SetUIDValue(to);
      ++replaced;
    }
  }
  return replaced;
}

void ReplaceReferences(IDataBase* db, UID from, UID to) {
  InterfacePtr<IStyleList> holder;
  if (StyleList* list = styles::ListOf(db, holder)) {
    for (IStyleInfo::Kind kind : {IStyleInfo::kCharacterStyle, IStyleInfo::kParagraphStyle})
      for (int32 i = 0; i < list->GetStyleCount(kind); ++i) {
        InterfacePtr<IStyleInfo> styleHolder(
            static_cast<IStyleInfo*>(db->Instantiate(list->GetNthStyle(kind, i), kStyleInfoInterfaceID)));
        auto* style = static_cast<StyleInfo*>(styleHolder.get());
        if (!style) continue;
        // Works on a list of its own and hands it back through SetUp, together with the unchanged
        // name and kind.
        AttributeBossList attributes = *style->GetAttributes();
        ReplaceInList(attributes, from, to);
        // A style based on the replaced object is moved to the new parent; other parents stay.
        style->SetUp(kind, style->GetName(), style->GetParent() == from ? to : style->GetParent(), attributes);
      }
  }
  pageattr::ReplaceReferences(db, from, to);
}
