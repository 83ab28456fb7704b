/*
 * Keeps one shared record of the tool area, which each static accessor reaches through TheState().
 * Modal cursors enter and leave its list by address, and the one to show is worked out afresh on
 * each request. The pointers are stored without taking references, and nothing here locks.
 */
#include "host/sdk/runtime/ToolState.h"

#include <algorithm>

namespace {

struct State {
  uint32 modifiers = 0;
  std::vector<const AcquireModalCursor*> modalCursors;
  INxUnknown* popup = nullptr;
  UIDRef rolloverItem;
  uint32 rolloverInvalidations = 0;
};

State& TheState() {
  static State state;
  return state;
}

}  // namespace

void ToolState::SetModifiers(uint32 modifiers) { TheState().modifiers = modifiers; }
uint32 ToolState::GetModifiers() { return TheState().modifiers; }

void ToolState::AddModalCursor(const AcquireModalCursor* cursor) { TheState().modalCursors.push_back(cursor); }

void ToolState::RemoveModalCursor(const AcquireModalCursor* cursor) {
  auto& cursors = TheState().modalCursors;
  // Erasing by value lets cursors go in any order; an address no longer listed, as after Reset,
  // changes nothing.
  cursors.erase(std::remove(cursors.begin(), cursors.end(), cursor), cursors.end());
}

const AcquireModalCursor* ToolState::GetModalCursor() {
  const AcquireModalCursor* shown = nullptr;
  // With >= a later entry replaces an equal one: priorities 1, 5, 5 give the third cursor, while
  // 5, 1 keeps the first.
  for (const AcquireModalCursor* c : TheState().modalCursors)
    if (!shown || c->GetPriority() >= shown->GetPriority()) shown = c;
  return shown;
}

void ToolState::SetOpenPopupWindow(INxUnknown* window) { TheState().popup = window; }
INxUnknown* ToolState::GetOpenPopupWindow() { return TheState().popup; }

void ToolState::SetRolloverItem(const UIDRef& item) { TheState().rolloverItem = item; }
UIDRef ToolState::GetRolloverItem() { return TheState().rolloverItem; }

void ToolState::InvalidateRollover() {
  TheState().rolloverItem = kInvalidUIDRef;
  ++TheState().rolloverInvalidations;
}

uint32 ToolState::GetRolloverInvalidations() { return TheState().rolloverInvalidations; }

void ToolState::Reset() {
  // Modal cursors belong to their owners; a host that shuts down with one alive forgets it.
  TheState() = State{};
}
