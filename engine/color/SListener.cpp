#include "engine/color/SListener.h"

#include "engine/color/SBroadcaster.h"

SListener::~SListener() {
  // RemoveListener also takes the broadcaster out of the list being walked;
  // the live iterators absorb that.
  for (auto it = broadcasters_.Begin(), end = broadcasters_.End(); it.IsBefore(end); ++it) {
    if (SBroadcaster* broadcaster = *it) broadcaster->RemoveListener(this);
  }
}

bool SListener::IsListeningTo(const SBroadcaster* broadcaster) const {
  return broadcasters_.Contains(const_cast<SBroadcaster*>(broadcaster));
}
