/*
 * Makes the first listed item the current spread of the view in the command's data, provided the
 * view, the item list and the document share one database. Do returns nothing, so a refusal is
 * reported through the global error code.
 */
#include "host/app/page/SetCurrentSpreadCmd.h"

#include "host/app/page/LayoutView.h"
#include "host/app/page/LayoutViewState.h"
#include "host/sdk/ErrorUtils.h"

void SetCurrentSpreadCmd::Do() {
  InterfacePtr<ISetCurrentSpreadCmdData> data(this, kSetCurrentSpreadCmdDataInterfaceID);
  IControlView* view = data ? data->GetView() : nullptr;
  const LayoutViewState* state = LayoutViewStateOf(view);
  const UIDList& items = GetItemList();
  const bool sameDocument = state && state->db && items.GetDataBase() == state->db &&
                            data->GetDocument().GetDataBase() == state->db;
  if (!sameDocument || !LayoutView::SetCurrentSpread(view, items.At(0)))
    ErrorUtils::NxSetGlobalErrorCode(kFailure);
}

NxString* SetCurrentSpreadCmd::CreateName() { return new NxString("Set Current Spread"); }

void SetCurrentSpreadCmdData::Set(const UIDRef& document, IControlView* view) {
  fDocument = document;
  // AddRef before reset keeps a view alive that is set a second time.
  if (view) view->AddRef();
  fView.reset(view);
}
