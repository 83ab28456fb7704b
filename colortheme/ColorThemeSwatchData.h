// ColorThemeSwatchData: IColorThemeSwatchData on a document workspace (see
// IColorThemeSwatchData.h). Lists of swatch UIDs per ThemeKind, indexed by
// colour index; a generation counter, raised by Invalidate, empties them on
// next use. The stored form is the synced generation and the lists; a cache
// read from a stream belongs to themes of an earlier session and is emptied
// on first use too.
#pragma once

#include <vector>

#include "colortheme/IColorThemeSwatchData.h"
#include "host/sdk/CNxUnknown.h"
#include "host/sdk/IWorkspace.h"

class ColorThemeSwatchData : public CNxUnknown<IColorThemeSwatchData> {
 public:
  explicit ColorThemeSwatchData(INxUnknown* boss);

  UIDRef GetOrCreateSelectedSwatch() override;
  UIDRef GetOrCreateSwatch(const ThemeKind& kind, const int32& index, bool16 create) override;
  void Invalidate() override { ++fGeneration; }
  void ForgetActiveThemeSwatches() override;
  void ForgetSelectedSwatch() override;
  void ReadWrite(INxStream* stream, const ImplementationID& implID) override;

 private:
  struct ThemeSwatchList {
    ThemeKind kind;
    UIDList swatches;
  };

  void AnnounceChange();
  // The kind's list, added when missing.
  UIDList& ListOf(ThemeKind kind);
  UID MakeSwatch(IWorkspace* workspace, const ThemeKind& kind, int32 index);
  void Read(INxStream* stream);
  void Write(INxStream* stream);

  IDataBase* fDataBase;
  std::vector<ThemeSwatchList> fLists;
  uint32 fGeneration = 0;
  uint32 fSyncedGeneration = 0;
  bool fReadFromStream = false;
};
