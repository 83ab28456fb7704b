// IChromora: the theme upload client on the session. The theme panel starts
// uploads and asks whether one runs; the connection cache wakes the client
// when a token fetch ends. All three operations run on the main thread and
// return without waiting for the network.
//
// Once an upload has started (IsUploading became true), its callback runs
// exactly once, on the main thread, with the final code, and
// kChromoraUploadProtocol is announced on the session workspace right after.
// A refused call (an upload already under way) does neither.
#pragma once

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "cloud/CloudIDs.h"
#include "engine/harmony/ColorArray.h"
#include "host/sdk/INxUnknown.h"
#include "host/sdk/NxString.h"
#include "host/sdk/TqVector.h"

enum ChromoraResultCode : int32 {
  kChromoraSuccess = 0,                        // the service accepted the theme
  kChromoraAuthenticationError = 1,            // no access token, or the service refused it
  kChromoraNoInternetError = 2,                // no connection to the service
  kChromoraEnterpriseUserPermissionError = 3,  // the signed-in user's account may not upload
  kChromoraUnknownError = 4,                   // every other outcome
};

// Colour spaces of an upload: CMYK colours are sent as "cmyk", any other as "rgb".
constexpr uint32 kThemeColorSpaceRGB = 5;
constexpr uint32 kThemeColorSpaceCMYK = 6;

class IChromora : public INxUnknown {
 public:
  struct ChromoraTaskResult {
    int32 code;  // a ChromoraResultCode
  };
  using ChromoraCallback = boost::function<void(ChromoraTaskResult&)>;

  // Starts an upload of the theme, or, while one runs, drops the callback
  // uncalled. The name loses the characters the service does not take and
  // the colours are padded to five, both in place.
  virtual void UploadTheme(NxString& name, TqVector<ColorArray>& colors, uint32 colorSpace, uint32 kind,
                           const boost::shared_ptr<ChromoraCallback>& callback) = 0;
  // From the moment an accepted upload has its request body until it ended
  // (after its callback ran).
  virtual bool16 IsUploading() = 0;
  // Sends the upload waiting for its token, or ends it when the token is not
  // ready; nothing when no upload waits.
  virtual void SendPendingUpload() = 0;
};
