/*
 * Supplies four small implementations whose records cover the hook combinations the tests look
 * for: persistent, plain, and data hooks only. Each object carries a Counted base that keeps two
 * module-wide counters, and two exported functions let a test read them from outside. The observer
 * reaches the counter through the boss they share.
 */
#include "plugin/testmodule/TestModule.h"

#include "host/sdk/CObserver.h"
#include "host/sdk/CPersistInterface.h"
#include "host/sdk/InterfacePtr.h"
#include "plugin/AnchorImplementationRegistrations.h"
#include "plugin/ImplementationRegistration.h"

namespace {
int32 gLive = 0;
int32 gConstructions = 0;

// As a base class it counts each object once, whichever constructor above it runs. gLive falls
// again on destruction; gConstructions does not.
struct Counted {
  Counted() {
    ++gLive;
    ++gConstructions;
  }
  ~Counted() { --gLive; }
};
}  // namespace

// C linkage keeps the exported names unmangled, so they match the strings in TestModule.h that
// GetProcAddress is given.
extern "C" __attribute__((visibility("default"))) int32 TestModuleLiveObjects() { return gLive; }
extern "C" __attribute__((visibility("default"))) int32 TestModuleConstructions() { return gConstructions; }

class TestCounter : public CPersistInterface<ITestCounter>, private Counted {
 public:
  explicit TestCounter(INxUnknown* boss) : CPersistInterface<ITestCounter>(boss) {}
  int32 Get() const override { return fValue; }
  void Set(int32 value) override {
    PreDirty(kTestCounterImpl, kTrue);
    fValue = value;
  }
  int32 UpdateCount() const override { return fUpdates; }
  // Not part of ITestCounter, so callers need the concrete class. The tally is not streamed
  // either: ReadWrite transfers fValue alone.
  void CountUpdate() { ++fUpdates; }
  void ReadWrite(INxStream* stream, const ImplementationID&) { stream->XferInt32(fValue); }

 private:
  int32 fValue = 0;
  int32 fUpdates = 0;
};

class TestObserver : public CObserver, private Counted {
 public:
  explicit TestObserver(INxUnknown* boss) : CObserver(boss) {}
  // The cast holds only while the boss's ITestCounter is a TestCounter or derives from it, as
  // TestPrefs does. Without a counter on the boss the update is dropped.
  void Update(const ClassID&, ISubject*, const NxIID&, void*) override {
    InterfacePtr<ITestCounter> counter(this, kTestCounterInterfaceID);
    if (counter) static_cast<TestCounter*>(counter.get())->CountUpdate();
  }
};

class TestState : public CNxUnknown<ITestState>, private Counted {
 public:
  explicit TestState(INxUnknown* boss) : CNxUnknown<ITestState>(boss) {}
  int32 Get() const override { return fValue; }
  void Set(int32 value) override { fValue = value; }

  // Static, because the data hooks are plain function pointers that receive the object as an
  // argument.
  static void DataReadWrite(INxUnknown* object, INxStream* stream, const ImplementationID&) {
    stream->XferInt32(static_cast<TestState*>(object)->fValue);
  }
  static void DataReset(INxUnknown* object, void*) { static_cast<TestState*>(object)->fValue = 0; }

 private:
  int32 fValue = 0;
};

// The same behaviour under another implementation id, as a session preference.
class TestPrefs : public TestCounter {
 public:
  using TestCounter::TestCounter;
};

// The definition order is part of the tests: ids 1 to 4 here come out as 4, 3, 2, 1.
DEFINE_PERSIST_IMPLEMENTATION(TestCounter, kTestCounterImpl)
DEFINE_IMPLEMENTATION(TestObserver, kTestObserverImpl)
DEFINE_IMPLEMENTATION_WITH(TestState, kTestStateImpl, &DestroyImplementation<TestState>, nullptr,
                           &TestState::DataReadWrite, &TestState::DataReset)
DEFINE_PERSIST_IMPLEMENTATION(TestPrefs, kTestPrefsImpl)

namespace {
// Volatile forces a read at run time, so the compiler cannot treat the anchors below as
// unreachable and drop them.
volatile bool gAnchorRegistrations = false;
}

void AnchorImplementationRegistrations() {
  if (!gAnchorRegistrations) return;
  IMPLEMENTATION_ANCHOR(TestCounter)
  IMPLEMENTATION_ANCHOR(TestObserver)
  IMPLEMENTATION_ANCHOR(TestState)
  IMPLEMENTATION_ANCHOR(TestPrefs)
}
