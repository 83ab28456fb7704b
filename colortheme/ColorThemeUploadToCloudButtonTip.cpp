/*
 * Chooses the text of the upload button's tip each time the host asks, by looking up the cloud
 * client on the session and asking whether it is uploading.
 */
#include "colortheme/ColorThemeUploadToCloudButtonTip.h"

#include "cloud/IChromora.h"
#include "host/sdk/ISession.h"
#include "host/sdk/InterfacePtr.h"
#include "host/sdk/ObjectModel.h"
#include "colortheme/ColorThemePanelIDs.h"
#include "plugin/ImplementationRegistration.h"

NxString ColorThemeUploadToCloudButtonTip::GetTipText(const NxPoint&) {
  InterfacePtr<IChromora> chromora(GetExecutionContextSession(), kChromoraInterfaceID);
  // Without a client the tip is the one for an idle button.
  return NxString(chromora && chromora->IsUploading() ? "UploadingThemeToChromora" : "UploadThemeToChromora");
}

DEFINE_IMPLEMENTATION(ColorThemeUploadToCloudButtonTip, kColorThemeUploadToCloudButtonTipImpl)
