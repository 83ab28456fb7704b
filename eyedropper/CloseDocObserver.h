// CloseDocObserver: on the session; the tracker attaches it to the document
// attributes were picked up from (protocol kDocumentInterfaceID, attach id
// kCloseDocObserverInterfaceID). When that document closes it detaches
// itself and empties the store, whose picked-up references would otherwise
// outlive their document. Closing another document leaves the store alone.
// Main thread only.
#pragma once

#include "host/sdk/CObserver.h"

class CloseDocObserver : public CObserver {
 public:
  explicit CloseDocObserver(INxUnknown* boss);
  void Update(const ClassID& theChange, ISubject* theSubject, const NxIID& protocol, void* changedBy) override;
};
