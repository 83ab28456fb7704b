// A small module for the frame's and the host's own tests: the plug-in frame
// with four registration records and a resource folder of its own. Ids are
// in a range no real module uses.
#pragma once

#include "host/sdk/INxUnknown.h"
#include "host/sdk/IDType.h"

constexpr NxIID kTestCounterInterfaceID{0x7E000001};
constexpr NxIID kTestStateInterfaceID{0x7E000003};
constexpr NxIID kTestPrefsInterfaceID{0x7E000004};
// The same implementation as a session service (an add-in on the session class).
constexpr NxIID kTestSessionServiceInterfaceID{0x7E000005};

// Records in the order the module defines them (the list hands them out in reverse).
constexpr ImplementationID kTestCounterImpl{0x7E000001};
constexpr ImplementationID kTestObserverImpl{0x7E000002};
constexpr ImplementationID kTestStateImpl{0x7E000003};
constexpr ImplementationID kTestPrefsImpl{0x7E000004};

constexpr ClassID kTestCounterClass{0x7E000001};
constexpr ClassID kTestStateClass{0x7E000002};

// A persistent number; Set announces with PreDirty, then stores.
class ITestCounter : public INxUnknown {
 public:
  virtual int32 Get() const = 0;
  virtual void Set(int32 value) = 0;
  // Updates received by the observer on the same boss.
  virtual int32 UpdateCount() const = 0;
};

// A number streamed by the data hooks; the reset hook sets it to 0.
class ITestState : public INxUnknown {
 public:
  virtual int32 Get() const = 0;
  virtual void Set(int32 value) = 0;
};

// Exported by the test module besides GetPlugIn and DllMain.
using TestModuleCountFn = int32 (*)();
constexpr const char* kTestModuleLiveObjects = "TestModuleLiveObjects";
constexpr const char* kTestModuleConstructions = "TestModuleConstructions";
