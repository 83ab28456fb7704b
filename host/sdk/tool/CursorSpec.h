// CursorSpec: which cursor the host shows: a cursor resource (id, plug-in,
// resource file) and, for a cursor with a drawn part, the routine that draws
// it and a value for the host. A cursor provider answering
// kToolDecidesCursorID leaves the choice to the tool's own provider.
#pragma once

#include "host/sdk/IDType.h"
#include "host/sdk/NxTypes.h"

// Draws the custom part of a cursor into drawingTarget through the cursor
// drawing utilities. firstValue and secondValue come in as the drawing's
// width and height in cursor units and go out as the part actually drawn
// (both 0: nothing drawn, the plain cursor is shown); outFlag 1 tells the
// host the routine ran. scale: a double-resolution cursor.
using CursorDrawProc = void (*)(void* drawingTarget, uint32* firstValue, uint32* secondValue, uint16* outFlag,
                                bool16 scale);

constexpr int32 kToolDecidesCursorID = -2;
constexpr int32 kNoCursorID = 0;

struct CursorSpec {
  int32 cursorID = kNoCursorID;
  PluginID plugIn;
  // The plug-in's resource file the cursor is in; 0 is its main one.
  int32 resourceFile = 0;
  CursorDrawProc drawProc = nullptr;
  uint32 drawValue = 0;

  constexpr CursorSpec() = default;
  constexpr CursorSpec(int32 id, const PluginID& plugin) : cursorID(id), plugIn(plugin) {}
  constexpr CursorSpec(int32 id, const PluginID& plugin, CursorDrawProc proc, uint32 value)
      : cursorID(id), plugIn(plugin), drawProc(proc), drawValue(value) {}

  friend bool operator==(const CursorSpec& a, const CursorSpec& b) {
    return a.cursorID == b.cursorID && a.plugIn == b.plugIn && a.resourceFile == b.resourceFile &&
           a.drawProc == b.drawProc && a.drawValue == b.drawValue;
  }
  friend bool operator!=(const CursorSpec& a, const CursorSpec& b) { return !(a == b); }
};
