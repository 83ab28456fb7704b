// VirtualKey: the key of a key event, as one 16-bit character. Printable keys
// are their character ('Q' is 81); keys without one have codes of their own
// in the private-use range. Two keys match when their characters are equal.
#pragma once

#include "host/sdk/NxTypes.h"

class VirtualKey {
 public:
  constexpr VirtualKey() noexcept : fChar(0) {}
  constexpr explicit VirtualKey(uint16 character) noexcept : fChar(character) {}

  constexpr uint16 GetChar() const noexcept { return fChar; }
  constexpr bool IsNull() const noexcept { return fChar == 0; }

  friend constexpr bool operator==(VirtualKey a, VirtualKey b) noexcept { return a.fChar == b.fChar; }
  friend constexpr bool operator!=(VirtualKey a, VirtualKey b) noexcept { return a.fChar != b.fChar; }

 private:
  uint16 fChar;
};

constexpr VirtualKey kVirtualNullKey{};
constexpr VirtualKey kVirtualEscapeKey{0x001B};
constexpr VirtualKey kVirtualLeftArrowKey{0xF702};
constexpr VirtualKey kVirtualRightArrowKey{0xF703};
constexpr VirtualKey kVirtualUpArrowKey{0xF700};
constexpr VirtualKey kVirtualDownArrowKey{0xF701};
// The command key (Ctrl on Windows) itself, pressed or released.
constexpr VirtualKey kVirtualCmdKey{0xF7F0};
constexpr VirtualKey kVirtualShiftKey{0xF7F1};
constexpr VirtualKey kVirtualOptionAltKey{0xF7F2};
