// ChangeRecorder (kChangeRecorderClass): an observer that keeps every change
// it hears (protocol and change class, in order), for tests that count what
// a subject announced. It detaches from nothing by itself: Watch attaches it
// for the protocols given, and it is forgotten by the subject when released.
// Main thread only.
#pragma once

#include <vector>

#include "host/sdk/CObserver.h"
#include "host/sdk/ISubject.h"

struct ChangeRecord {
  NxIID protocol;
  ClassID change;
};

class ChangeRecorder : public CObserver {
 public:
  explicit ChangeRecorder(INxUnknown* boss) : CObserver(boss) {}

  void Update(const ClassID& theChange, ISubject*, const NxIID& protocol, void*) override {
    fRecords.push_back({protocol, theChange});
  }

  const std::vector<ChangeRecord>& Records() const { return fRecords; }
  // How many changes of the protocol were heard.
  std::size_t Count(const NxIID& protocol) const;
  void Clear() { fRecords.clear(); }

 private:
  std::vector<ChangeRecord> fRecords;
};
