// AcquireModalCursor: while one exists, its cursor is shown whatever the
// cursor providers say (a tracker's cursor during its gesture). Deleting it
// gives the cursor back to the providers (or to the modal cursor made
// before it, when several are alive). Main thread only.
#pragma once

#include "host/sdk/HostSdkApi.h"
#include "host/sdk/tool/CursorSpec.h"

class HOST_SDK_API AcquireModalCursor {
 public:
  // priority: the host's; higher values win over lower ones of modal cursors alive at once.
  AcquireModalCursor(const CursorSpec& cursor, int32 priority);
  ~AcquireModalCursor();
  AcquireModalCursor(const AcquireModalCursor&) = delete;
  AcquireModalCursor& operator=(const AcquireModalCursor&) = delete;

  void ChangeCursor(const CursorSpec& cursor);
  const CursorSpec& GetCursor() const { return fCursor; }
  int32 GetPriority() const { return fPriority; }

 private:
  CursorSpec fCursor;
  int32 fPriority;
};
