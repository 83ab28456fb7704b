#include "engine/color/SBroadcaster.h"

#include "engine/color/SListener.h"

SBroadcaster::~SBroadcaster() {
  for (auto it = listeners_.Begin(), end = listeners_.End(); it.IsBefore(end); ++it) {
    if (SListener* listener = *it) {
      try {
        listener->ListenToMessage(kBroadcasterDyingMessage, this);
      } catch (...) {
        // A dying broadcaster cannot report; the other listeners must still hear it.
      }
    }
  }
  for (auto it = listeners_.Begin(), end = listeners_.End(); it.IsBefore(end); ++it) {
    if (SListener* listener = *it) listener->RemoveBroadcaster(this);
  }
}

void SBroadcaster::AddListener(SListener* listener) {
  if (listener == nullptr || listeners_.Contains(listener)) return;
  listeners_.Append(listener);
  listener->AddBroadcaster(this);
}

void SBroadcaster::RemoveListener(SListener* listener) {
  if (!listeners_.Contains(listener)) return;
  listener->RemoveBroadcaster(this);
  listeners_.Remove(listener);
}

void SBroadcaster::BroadcastMessage(uint32 message, void* data) {
  // Only the iterators are read after a listener returns: they stay valid
  // through changes of the list and detach if this broadcaster is destroyed.
  for (auto it = listeners_.Begin(), end = listeners_.End(); it.IsBefore(end); ++it) {
    if (SListener* listener = *it) listener->ListenToMessage(message, data);
  }
}

bool SBroadcaster::HasListener(const SListener* listener) const {
  return listeners_.Contains(const_cast<SListener*>(listener));
}
