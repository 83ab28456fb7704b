// Helpers of the colour theme tests: the session's state, an observer of its
// announcements, themes written as lists of RGB triples, and the swatches of
// a document as the host keeps them.
#pragma once

#include <string>
#include <vector>

#include "colortheme/IColorThemeAppData.h"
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
