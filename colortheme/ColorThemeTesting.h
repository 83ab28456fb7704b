// Helpers of the colour theme tests: the session's state, an observer of its
// announcements, themes written as lists of RGB triples, and the swatches of
// a document as the host keeps them.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "colortheme/IColorThemeAppData.h"
#include "colortheme/IColorThemeSwatchData.h"
#include "host/app/core/ChangeRecorder.h"
#include "host/app/testing/TestHost.h"
#include "host/sdk/IObserver.h"

InterfacePtr<IColorThemeAppData> QueryState(TestHost& host);

// Records what the session workspace announces under the three state protocols.
class StateWatcher {
 public:
  explicit StateWatcher(TestHost& host);
  ~StateWatcher();
  std::size_t ModeChanges() const;
  std::size_t DataChanges() const;
  std::size_t Resets() const;
  void Clear();

 private:
  InterfacePtr<ISubject> fSubject;
  InterfacePtr<IObserver> fObserver;
};

TqVector<ColorArray> Theme(const std::vector<std::vector<NxReal>>& colors);

// One swatch as the host keeps it.
struct SwatchView {
  std::string name;
  int32 space;
  std::vector<NxReal> components;
};
SwatchView ViewSwatch(const UIDRef& swatch);
// The document's colour groups: name, then its swatches' names.
std::vector<std::vector<std::string>> ViewGroups(IDocument* document);
int32 SwatchCount(IDocument* document);

// A host with one open document, the session's state and the document's swatch cache.
class ColorThemeDocumentTest : public ::testing::Test {
 protected:
  void SetUp() override;

  // An interface of the document's workspace.
  template <class T>
  InterfacePtr<T> Workspace(const NxIID& iid) const {
    const UIDRef ws = document->GetDocWorkSpace();
    return InterfacePtr<T>(static_cast<T*>(ws.GetDataBase()->Instantiate(ws.GetUID(), iid)));
  }
  IDataBase* DataBase() const { return document->GetDocWorkSpace().GetDataBase(); }
  // The cache's stored form, as 32-bit values.
  std::vector<int32> Stored() const;
  // Stores the theme and makes its kind the active one.
  void StoreActive(ThemeKind kind, const TqVector<ColorArray>& colors);

  TestHost host;
  InterfacePtr<IDocument> document;
  InterfacePtr<IColorThemeAppData> state;
  InterfacePtr<IColorThemeSwatchData> cache;
};

// Five colours with exact binary components.
extern const TqVector<ColorArray> kFiveColors;
