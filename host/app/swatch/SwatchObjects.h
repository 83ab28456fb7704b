// The stand-in's swatch objects, all in a document's database: a swatch
// (kSwatchClass: its colour and name), a colour group (kColorGroupClass),
// and on the document workspace the swatch list (made with the defaults on
// first use), the colour-group list (with the root group "Swatches", the
// current one until changed) and the colour-space hint (0, print, until a
// test sets it). Host-side setters do not run commands; the utilities
// (SwatchUtilities.h) do. Main thread only.
#pragma once

#include <vector>

#include "host/sdk/CNxUnknown.h"
#include "host/sdk/IDataBase.h"
#include "host/sdk/InterfacePtr.h"
#include "host/sdk/swatch/IColorGroup.h"
#include "host/sdk/swatch/ISwatchColor.h"
#include "host/sdk/swatch/ISwatchList.h"
#include "host/sdk/swatch/ISwatchUtils.h"
#include "host/sdk/swatch/SwatchIDs.h"

class SwatchColor : public CNxUnknown<ISwatchColor> {
 public:
  explicit SwatchColor(INxUnknown* boss) : CNxUnknown<ISwatchColor>(boss) {}
  int32 GetColorSpace() const override { return fSpace; }
  TqVector<NxReal, 4> GetComponents() const override { return fComponents; }
  NxString GetName() const override { return fName; }

  void SetColor(int32 space, const TqVector<NxReal, 4>& components);
  void SetName(const NxString& name) { fName = name; }

 private:
  int32 fSpace = kSwatchSpaceNone;
  TqVector<NxReal, 4> fComponents;
  NxString fName;
};

class SwatchList : public CNxUnknown<ISwatchList> {
 public:
  explicit SwatchList(INxUnknown* boss) : CNxUnknown<ISwatchList>(boss) {}
  int32 GetSwatchCount() const override;
  UIDRef GetNthSwatch(int32 index) const override;
  int32 IndexOf(UID swatch) const override;
  UIDRef GetDefaultFillSwatch() const override;
  UIDRef GetDefaultStrokeSwatch() const override;

  void Append(UID swatch);
  // The user deleting a swatch: it leaves the list (the object stays while referenced).
  void Remove(UID swatch);

 private:
  const std::vector<UID>& Swatches() const;

  mutable std::vector<UID> fSwatches;
  mutable bool fMade = false;
  mutable UID fFill = kInvalidUID;
  mutable UID fStroke = kInvalidUID;
};

class ColorGroup : public CNxUnknown<IColorGroup> {
 public:
  explicit ColorGroup(INxUnknown* boss) : CNxUnknown<IColorGroup>(boss) {}
  NxString GetName() const override { return fName; }
  UIDList GetSwatches() const override;

  void SetName(const NxString& name) { fName = name; }
  void Insert(const UIDList& swatches, int32 position);

 private:
  NxString fName;
  std::vector<UID> fSwatches;
};

class ColorGroupList : public CNxUnknown<IColorGroupList> {
 public:
  explicit ColorGroupList(INxUnknown* boss) : CNxUnknown<IColorGroupList>(boss) {}
  int32 GetGroupCount() const override;
  UIDRef GetNthGroup(int32 index) const override;
  UIDRef GetCurrentGroup() const override;

  void Insert(UID group, int32 position);
  void SetCurrentGroup(UID group);

 private:
  const std::vector<UID>& Groups() const;

  mutable std::vector<UID> fGroups;
  mutable UID fCurrent = kInvalidUID;
};

class DocColorSpaceHint : public CNxUnknown<IDocColorSpaceHint> {
 public:
  explicit DocColorSpaceHint(INxUnknown* boss) : CNxUnknown<IDocColorSpaceHint>(boss) {}
  int32 GetColorSpaceHint() const override { return fHint; }
  void SetColorSpaceHint(int32 hint) { fHint = hint; }

 private:
  int32 fHint = 0;
};

// Host helpers shared by the swatch pieces.
namespace swatch {
// The document workspace of a document's database as iid (AddRef'd), or nil.
INxUnknown* QueryDocWorkspace(IDataBase* db, const NxIID& iid);
// A new swatch object in the database (in no list yet); kInvalidUID when none.
UID NewSwatch(IDataBase* db, int32 space, const TqVector<NxReal, 4>& components, const NxString& name);
// The swatch's colour as packed opaque 0xFFRRGGBB (CMYK through the colour
// engine's conversion); 0 for a swatch without a colour.
uint32 ArgbOf(const ISwatchColor& color);
// CMYK to RGB, as the colour engine converts.
TqVector<NxReal, 4> CMYKToRGB(const TqVector<NxReal, 4>& cmyk);
// The host's object behind a UID as its host class, AddRef'd through holder.
template <class T, class I>
T* Object(IDataBase* db, UID uid, const NxIID& iid, InterfacePtr<I>& holder) {
  holder.reset(db ? static_cast<I*>(db->Instantiate(uid, iid)) : nullptr);
  return static_cast<T*>(holder.get());
}
}  // namespace swatch
