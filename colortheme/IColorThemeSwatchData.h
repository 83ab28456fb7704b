// IColorThemeSwatchData: on each document workspace, the swatch made in that
// document for each theme colour (ThemeKind, colour index), so that one colour
// becomes one swatch. Persistent (written and read with the document).
// Invalidate marks the cache stale; it is emptied on its next use. Offered
// to the host's concrete colour-theme suites too. Main thread only.
#pragma once

#include "engine/harmony/ThemeKind.h"
#include "host/sdk/INxStream.h"
#include "host/sdk/INxUnknown.h"
#include "host/sdk/UID.h"

class IColorThemeSwatchData : public INxUnknown {
 public:
  // GetOrCreateSwatch for the state's active kind and selected index, creating.
  virtual UIDRef GetOrCreateSelectedSwatch() = 0;
  // The cached swatch, or with create a new one in the colour space the
  // preferences choose; kInvalidUID in the document's database when there is
  // none (the global error code then says why when creation failed).
  virtual UIDRef GetOrCreateSwatch(const ThemeKind& kind, const int32& index, bool16 create) = 0;
  virtual void Invalidate() = 0;
  virtual void ForgetActiveThemeSwatches() = 0;
  virtual void ForgetSelectedSwatch() = 0;
  virtual void ReadWrite(INxStream* stream, const ImplementationID& implID) = 0;
};
