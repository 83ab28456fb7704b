/*
 * Puts one theme colour into a drag as a document swatch. The active theme kind and this element's
 * index select the colour, and the front workspace's cache turns it into a swatch reference.
 * AddDragItem comes after the required interfaces and the swatch have been found, so an early
 * return never adds a half-filled item.
 */
#include "colortheme/ThemeColorDDSource.h"

#include "colortheme/ColorThemePanelIDs.h"
#include "colortheme/ColorThemePanelSupport.h"
#include "colortheme/IColorThemeAppData.h"
#include "colortheme/IColorThemeSwatchData.h"
#include "host/sdk/IBoolData.h"
#include "host/sdk/widget/IWidgetData.h"
#include "plugin/ImplementationRegistration.h"

bool16 ThemeColorDDSource::AddDragContent(IDragDropController* controller) {
  if (!controller) return kFalse;
  InterfacePtr<INxUnknown> item(controller->NewDragItem(kNxColorFlavor));
  if (!item) return kFalse;
  InterfacePtr<IUIDRefData> swatchRef(item, kColorDragSwatchRefInterfaceID);
  InterfacePtr<IIntData> intData(item, kColorDragIntDataInterfaceID);
  InterfacePtr<IRealData> realData(item, kColorDragRealDataInterfaceID);
  InterfacePtr<IBoolData> boolData(item, kBoolDataInterfaceID);
  if (!swatchRef || !intData || !realData) return kFalse;
  InterfacePtr<IColorThemeSwatchData> cache(static_cast<IColorThemeSwatchData*>(
      ColorThemePanelSupport::QueryFrontWorkspace(kColorThemeSwatchDataInterfaceID)));
  if (!cache) return kFalse;

  InterfacePtr<IColorThemeAppData> state = QueryColorThemeAppData();
  InterfacePtr<IIntData> index(this, kColorThemeElementIndexInterfaceID);
  UIDRef swatch;
  // Without the state or the index, swatch keeps its default value and the next check ends the
  // drag.
  if (state && index) swatch = cache->GetOrCreateSwatch(state->GetActiveThemeKind(), index->Get(), kTrue);
  if (swatch.GetUID() == kInvalidUID) return kFalse;

  // Kept for GetSourceDataBase, which answers null until a drag has got this far.
  fSourceDataBase = swatch.GetDataBase();
  swatchRef->Set(swatch);
  intData->Set(0);
  realData->Set(-1.0);
  controller->AddDragItem(item.get());
  // The flag is optional: an item without this interface is still dragged.
  if (boolData) boolData->Set(kTrue);
  if (DragFlavorList* flavors = controller->GetFlavorList(1)) flavors->AddFlavor(kNxColorFlavor, 0);
  return kTrue;
}

DEFINE_IMPLEMENTATION(ThemeColorDDSource, kThemeColorDDSourceImpl)
