/*
 * Applies an attribute list to page items or to a range of text, with the sign of the range's end
 * choosing between them. The two public functions go through Run, which fills the command's data
 * and item list before processing it; Do then reads them back from the command's boss. Do returns
 * no value, so it reports failure through the global error code.
 */
#include "host/app/attributes/ApplyAttributesCmd.h"

#include "host/app/attributes/PageAttributes.h"
#include "host/sdk/CmdUtils.h"
#include "host/sdk/ErrorUtils.h"
#include "host/sdk/InterfacePtr.h"
#include "host/sdk/attr/IAttributeListData.h"

void ApplyAttributesCmd::Do() {
  InterfacePtr<IAttributeListData> data(this, kAttributeListDataInterfaceID);
  InterfacePtr<IApplyAttributesCmdData> range(this, kApplyAttributesCmdDataInterfaceID);
  const UIDList& items = GetItemList();
  IDataBase* db = items.GetDataBase();
  // Missing data and an empty item list count as failures, not as nothing to do.
  bool ok = data && range && db && !items.IsEmpty();
  if (ok && range->GetEnd() >= 0) {
    // Text takes exactly one item, the text model. The length is tested first, so a longer list
    // fails before any text is changed.
    ok = items.Length() == 1 && pageattr::ApplyTextAttributes(db, items.At(0), range->GetStart(), range->GetEnd(),
                                                              range->IsParagraph() != kFalse, *data->GetList(),
                                                              range->GetStyle());
  } else if (ok) {
    // Every item is checked before any changes, so a failure leaves all as they were.
    for (int32 i = 0; ok && i < items.Length(); ++i) ok = pageattr::TakesGraphicAttributes(db, items.At(i));
    // Nothing in this loop changes ok, so it runs over every item or not at all.
    for (int32 i = 0; ok && i < items.Length(); ++i) pageattr::ApplyGraphicAttributes(db, items.At(i), *data->GetList());
  }
  if (!ok) ErrorUtils::NxSetGlobalErrorCode(kFailure);
}

namespace {

ErrorCode Run(const UIDList& items, const AttributeBossList& list, int32 start, int32 end, bool paragraph, UID style) {
  InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kApplyAttributesCmdClass));
  InterfacePtr<IAttributeListData> data(cmd.get(), kAttributeListDataInterfaceID);
  InterfacePtr<IApplyAttributesCmdData> range(cmd.get(), kApplyAttributesCmdDataInterfaceID);
  if (!data || !range) return kFailure;
  data->SetList(&list);
  range->SetTextRange(start, end, paragraph ? kTrue : kFalse, style);
  cmd->SetItemList(items);
  return CmdUtils::ProcessCommand(cmd.get());
}

}  // namespace

ErrorCode ApplyAttributesToItems(const UIDList& items, const AttributeBossList& list) {
  // The end of -1 is what sends Do to the page-item branch; the start of 0 is not read there.
  return Run(items, list, 0, -1, false, kInvalidUID);
}

ErrorCode ApplyAttributesToText(const UIDRef& textModel, int32 start, int32 end, bool paragraph,
                                const AttributeBossList& list, UID style) {
  // A negative end would make Do treat the text model as a page item, so it is refused before a
  // command is created.
  if (end < 0) return kFailure;
  return Run(UIDList(textModel), list, start, end, paragraph, style);
}
