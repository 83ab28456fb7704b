/*
 * Builds a colour element's tip text from the element's RGB values: they are converted when the
 * swatch would be CMYK, scaled to display units and turned into text by the host's colour
 * utilities, with an empty string wherever a needed piece is absent.
 */
#include "colortheme/ColorThemeElementTip.h"

#include "cloud/IChromora.h"
#include "colortheme/ColorThemePanelIDs.h"
#include "colortheme/ColorThemePanelSupport.h"
#include "host/sdk/widget/IWidgetData.h"
#include "host/sdk/widget/WidgetDrawing.h"
#include "plugin/ImplementationRegistration.h"

NxString ColorThemeElementTip::GetTipText(const NxPoint&) {
  InterfacePtr<IColorData> color(this, kColorDataInterfaceID);
  if (!color || static_cast<uint32>(color->GetColorSpace()) != kThemeColorSpaceRGB) return NxString();
  ColorArray values = color->GetColorArray();
  if (values.size() == 0) return NxString();
  InterfacePtr<IIntData> index(this, kColorThemeElementIndexInterfaceID);
  // An element without an index asks with -1.
  const uint32 space = ColorThemePanelSupport::SwatchColorSpace(index ? index->Get() : -1);
  if (space == kThemeColorSpaceCMYK) values = ColorThemePanelSupport::ConvertToCMYK(values);
  // Scaling follows the conversion, which takes the unscaled components; an RGB component of 0.5
  // shows as 127.5.
  const NxReal scale = space == kThemeColorSpaceCMYK ? 100.0 : 255.0;
  for (NxReal& v : values) v *= scale;
  InterfacePtr<IColorUtils> utils = ColorThemePanelSupport::QueryUtils<IColorUtils>(kColorUtilsInterfaceID);
  return utils ? utils->ColorToText(static_cast<int32>(space), values, kFalse) : NxString();
}

DEFINE_IMPLEMENTATION(ColorThemeElementTip, kColorThemeElementTipImpl)
