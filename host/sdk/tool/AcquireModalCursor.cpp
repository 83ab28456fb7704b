/*
 * Ties a cursor's entry in ToolState to the object's lifetime. The entry is the object's address,
 * so ChangeCursor needs no new registration.
 */
#include "host/sdk/tool/AcquireModalCursor.h"

#include "host/sdk/runtime/ToolState.h"

AcquireModalCursor::AcquireModalCursor(const CursorSpec& cursor, int32 priority)
    : fCursor(cursor), fPriority(priority) {
  ToolState::AddModalCursor(this);
}

AcquireModalCursor::~AcquireModalCursor() { ToolState::RemoveModalCursor(this); }

void AcquireModalCursor::ChangeCursor(const CursorSpec& cursor) { fCursor = cursor; }
