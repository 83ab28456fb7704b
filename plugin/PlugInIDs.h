// The frame's own ids. The module's ids are kEyeDropperPrefix plus an 8-bit
// serial, each kind counted on its own; each subsystem folder defines its own.
#pragma once

#include "host/sdk/IDType.h"

constexpr uint32 kEyeDropperPrefix = 0xBA00;
constexpr PluginID kEyeDropperPluginID{kEyeDropperPrefix + 0x01};
