// SListener: the receiving side of SBroadcaster's messages.
//
// A listener keeps the broadcasters it is attached to, in order of
// attachment; SBroadcaster::AddListener and SBroadcaster::RemoveListener keep
// that list in step with the broadcasters' own. Destroying a listener
// detaches it from every broadcaster first.
//
// Not thread-safe: messages arrive on the thread that broadcasts them.
#pragma once

#include <cstddef>

#include "engine/color/SPointerArray.h"
#include "host/sdk/NxTypes.h"

class SBroadcaster;

class SListener {
 public:
  SListener() = default;
  SListener(const SListener&) = delete;
  SListener& operator=(const SListener&) = delete;
  virtual ~SListener();

  // One message of a broadcaster this listener is attached to.
  virtual void ListenToMessage(uint32 message, void* data) = 0;

  bool IsListeningTo(const SBroadcaster* broadcaster) const;
  std::size_t CountBroadcasters() const { return broadcasters_.Size(); }

 private:
  // Only SBroadcaster changes this side, so the two lists stay in step.
  friend class SBroadcaster;
  void AddBroadcaster(SBroadcaster* broadcaster) { broadcasters_.Append(broadcaster); }
  void RemoveBroadcaster(SBroadcaster* broadcaster) { broadcasters_.Remove(broadcaster); }

  SPointerArray<SBroadcaster*> broadcasters_;
};
