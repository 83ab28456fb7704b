// The host's swatch and colour-group utilities (UtilsBoss::QueryUtils by the
// ids of SwatchIDs.h). Every change runs as a host command. Main thread only.
#pragma once

#include "host/sdk/IDocument.h"
#include "host/sdk/IWorkspace.h"
#include "host/sdk/NxString.h"
#include "host/sdk/TqVector.h"
#include "host/sdk/UID.h"

// kSwatchUtilsInterfaceID.
class ISwatchUtils : public INxUnknown {
 public:
  // A new RGB swatch (components as given, clamped to [0, 1]) at the end of
  // the workspace's swatch list; kInvalidUID when it cannot be made. An empty
  // name names it from its components. `basedOn` is not used by this host.
  virtual UID CreateRGBSwatch(IWorkspace* workspace, const NxString& name, NxReal red, NxReal green, NxReal blue,
                              UID basedOn) = 0;
  // True when the UID no longer stands for a swatch of the document's list
  // (it was removed from the swatches, or is no swatch at all).
  virtual bool16 IsSwatchReused(IDataBase* db, UID swatch) const = 0;
};

// kSwatchColorSpaceUtilsInterfaceID.
class ISwatchColorSpaceUtils : public INxUnknown {
 public:
  // Converts every swatch of the list to the space (RGB or CMYK); 0 on success.
  virtual ErrorCode ConvertSwatches(const UIDList& swatches, int32 space) = 0;
};

// kDocColorSpaceHintInterfaceID, on a document workspace.
class IDocColorSpaceHint : public INxUnknown {
 public:
  // Non-zero when the document is meant for screens (RGB), 0 for print.
  virtual int32 GetColorSpaceHint() const = 0;
};

// kDocumentUtilsInterfaceID (7983).
class IDocumentUtils : public INxUnknown {
 public:
  // AddRef'd; nil without documents.
  virtual IDocument* QueryFrontDocument() const = 0;
};

// kColorNameUtilsInterfaceID (90375).
class IColorNameUtils : public INxUnknown {
 public:
  // A swatch name from component values as the user reads them (0-255 for
  // RGB, percent for CMYK): "R=255 G=0 B=51", "C=0 M=100 Y=80 K=0".
  virtual NxString MakeColorName(const TqVector<NxReal, 4>& values, int32 space) const = 0;
};

// kWorkspaceUtilsInterfaceID (90376).
class IWorkspaceUtils : public INxUnknown {
 public:
  // The database's workspace (the document workspace of a document's
  // database) as iid, AddRef'd; nil when it has none.
  virtual INxUnknown* QueryWorkspace(IDataBase* db, const NxIID& iid) const = 0;
  // The name, with " copy" appended until no swatch of the database has it.
  virtual NxString MakeUniqueSwatchName(IDataBase* db, const NxString& name) const = 0;
};

// kSwatchNameUtilsInterfaceID (7970).
class ISwatchNameUtils : public INxUnknown {
 public:
  virtual ErrorCode SetSwatchName(const UIDRef& swatch, const NxString& name) = 0;
};

// kColorGroupUtilsInterfaceID (7982). Position -1 is the end.
class IColorGroupUtils : public INxUnknown {
 public:
  // A new, empty group in the document's list; kInvalidUID when none is made.
  virtual UID CreateGroup(IDataBase* db, const NxString& name, int32 position) = 0;
  // Adds the swatches to the group (their order kept); 0 on success.
  virtual ErrorCode AddToGroup(const UIDRef& group, const UIDList& swatches, int32 position) = 0;
};

// kCurrentColorGroupUtilsInterfaceID (16400).
class ICurrentColorGroupUtils : public INxUnknown {
 public:
  // The group the user works in; a document always has one ("Swatches").
  virtual UIDRef GetCurrentGroup(IDataBase* db) const = 0;
};
