// SBroadcaster: the sending side of the engine's own change messages.
//
// A message is a u32 code and an untyped data pointer whose meaning belongs
// to the code. Listeners are kept in order of attachment, as plain pointers:
// neither side owns the other. Each pair is attached on both sides at once
// and detached on both sides at once; destroying either side detaches it from
// the other first, so no pointer to a destroyed object is kept.
//
// Delivery tolerates changes: a listener may detach itself or another, or
// attach a new one, while a message is delivered (the new one receives the
// message being delivered), and may even destroy the broadcaster.
//
// Not thread-safe: broadcasters and listeners belong to one thread.
#pragma once

#include <cstddef>

#include "engine/color/SPointerArray.h"
#include "host/sdk/NxTypes.h"

class SListener;

// Sent by a broadcaster that is being destroyed; data is the broadcaster.
constexpr uint32 kBroadcasterDyingMessage = 202;

class SBroadcaster {
 public:
  SBroadcaster() = default;
  SBroadcaster(const SBroadcaster&) = delete;
  SBroadcaster& operator=(const SBroadcaster&) = delete;
  // Sends kBroadcasterDyingMessage to every listener (what a listener throws
  // is discarded and the next one still hears it), then detaches them all.
  virtual ~SBroadcaster();

  // Appends the listener unless it is null or already attached.
  void AddListener(SListener* listener);
  // Detaches the listener; an absent one changes nothing.
  void RemoveListener(SListener* listener);
  // Calls ListenToMessage on every attached listener in order. An exception
  // of a listener ends the delivery and passes to the caller.
  void BroadcastMessage(uint32 message, void* data);

  bool HasListener(const SListener* listener) const;
  std::size_t CountListeners() const { return listeners_.Size(); }

 private:
  SPointerArray<SListener*> listeners_;
};
