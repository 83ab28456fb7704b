// The cloud theme client's ids: interfaces, the protocol that announces the
// end of an upload, implementations, and the class of its start-up service.
#pragma once

#include "host/sdk/IDType.h"

// Interfaces (on the session).
constexpr NxIID kChromoraConnectionCacheInterfaceID{0xBADD};  // 47837
constexpr NxIID kChromoraZelosIdleTaskInterfaceID{0xBADE};    // 47838
constexpr NxIID kChromoraInterfaceID{0xBADF};                 // 47839
// Announced on the session workspace when an upload ends.
constexpr NxIID kChromoraUploadProtocol{0xBAE0};  // 47840

// Implementations.
constexpr ImplementationID kChromoraConnectionCacheImpl{0xBAF1};            // 47857
constexpr ImplementationID kChromoraZelosIdleTaskImpl{0xBAF2};              // 47858
constexpr ImplementationID kChromoraConnectionStartupShutdownImpl{0xBAF3};  // 47859
constexpr ImplementationID kChromoraImpl{0xBAF4};                           // 47860

// The boss of the start-up service.
constexpr ClassID kChromoraConnectionStartupShutdownBoss{0xBAF3};
