/*
 * Answers each modifier query by testing one bit of the modifier state that ToolState holds at the
 * call.
 */
#include "host/sdk/tool/KeyState.h"

#include "host/sdk/runtime/ToolState.h"
#include "host/sdk/tool/IEvent.h"

namespace {
bool16 Held(uint32 bit) { return (ToolState::GetModifiers() & bit) ? kTrue : kFalse; }
}  // namespace

bool16 IsShiftKeyPressed() { return Held(kShiftModifier); }
bool16 IsOptionAltKeyPressed() { return Held(kOptionAltModifier); }
bool16 IsCommandKeyPressed() { return Held(kCommandModifier); }
