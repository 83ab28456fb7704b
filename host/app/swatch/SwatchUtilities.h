// The stand-in's swatch, colour-group and document utilities (on the utils
// boss; see host/sdk/swatch/ISwatchUtils.h). Every change runs as a
// SwatchEditCmd. Main thread only.
#pragma once

#include "host/sdk/CNxUnknown.h"
#include "host/sdk/swatch/ISwatchUtils.h"

class SwatchUtils : public CNxUnknown<ISwatchUtils> {
 public:
  explicit SwatchUtils(INxUnknown* boss) : CNxUnknown<ISwatchUtils>(boss) {}
  UID CreateRGBSwatch(IWorkspace* workspace, const NxString& name, NxReal red, NxReal green, NxReal blue,
                      UID basedOn) override;
  bool16 IsSwatchReused(IDataBase* db, UID swatch) const override;
};

// RGB to CMYK as the inverse of the colour engine's CMYK to RGB; CMYK to RGB
// by the engine. A test can make the next conversions fail with a code.
class SwatchColorSpaceUtils : public CNxUnknown<ISwatchColorSpaceUtils> {
 public:
  explicit SwatchColorSpaceUtils(INxUnknown* boss) : CNxUnknown<ISwatchColorSpaceUtils>(boss) {}
  ErrorCode ConvertSwatches(const UIDList& swatches, int32 space) override;

  // Host side: 0 converts again.
  void SetFailure(ErrorCode code) { fFailure = code; }

 private:
  ErrorCode fFailure = kSuccess;
};

class DocumentUtils : public CNxUnknown<IDocumentUtils> {
 public:
  explicit DocumentUtils(INxUnknown* boss) : CNxUnknown<IDocumentUtils>(boss) {}
  IDocument* QueryFrontDocument() const override;
};

class ColorNameUtils : public CNxUnknown<IColorNameUtils> {
 public:
  explicit ColorNameUtils(INxUnknown* boss) : CNxUnknown<IColorNameUtils>(boss) {}
  NxString MakeColorName(const TqVector<NxReal, 4>& values, int32 space) const override;
};

class WorkspaceUtils : public CNxUnknown<IWorkspaceUtils> {
 public:
  explicit WorkspaceUtils(INxUnknown* boss) : CNxUnknown<IWorkspaceUtils>(boss) {}
  INxUnknown* QueryWorkspace(IDataBase* db, const NxIID& iid) const override;
  NxString MakeUniqueSwatchName(IDataBase* db, const NxString& name) const override;
};

class SwatchNameUtils : public CNxUnknown<ISwatchNameUtils> {
 public:
  explicit SwatchNameUtils(INxUnknown* boss) : CNxUnknown<ISwatchNameUtils>(boss) {}
  ErrorCode SetSwatchName(const UIDRef& swatch, const NxString& name) override;
};

class ColorGroupUtils : public CNxUnknown<IColorGroupUtils> {
 public:
  explicit ColorGroupUtils(INxUnknown* boss) : CNxUnknown<IColorGroupUtils>(boss) {}
  UID CreateGroup(IDataBase* db, const NxString& name, int32 position) override;
  ErrorCode AddToGroup(const UIDRef& group, const UIDList& swatches, int32 position) override;
};

class CurrentColorGroupUtils : public CNxUnknown<ICurrentColorGroupUtils> {
 public:
  explicit CurrentColorGroupUtils(INxUnknown* boss) : CNxUnknown<ICurrentColorGroupUtils>(boss) {}
  UIDRef GetCurrentGroup(IDataBase* db) const override;
};

// Defines the swatch classes, adds the swatch pieces to the document
// workspace and the utils boss, and registers their implementations.
void DefineSwatchClasses();
