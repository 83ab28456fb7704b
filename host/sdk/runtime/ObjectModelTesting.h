// Test support for the runtime's own tests: registers in-process
// implementations and classes, and clears every table around each test.
#pragma once

#include <gtest/gtest.h>

#include "host/sdk/HostImplementationIDs.h"
#include "host/sdk/ImplementationFunctions.h"
#include "host/sdk/runtime/Boss.h"
#include "host/sdk/runtime/ClassTable.h"
#include "host/sdk/runtime/HostRecords.h"
#include "host/sdk/runtime/ImplementationTable.h"
#include "host/sdk/runtime/Subject.h"

// Fixture that starts each test with empty implementation, class and record tables and fails a
// test that leaves a boss alive. A derived fixture that overrides SetUp calls this one first, as
// it would otherwise wipe what was registered, and calls this TearDown last, after releasing its
// bosses.
class ObjectModelTest : public ::testing::Test {
 protected:
  void SetUp() override { ClearAll(); }
  void TearDown() override {
    // Checked before the tables are cleared, and not fatal, so the clearing still happens when an
    // object leaked.
    EXPECT_EQ(Boss::LiveCount(), 0u) << "an object was not released";
    ClearAll();
  }

  template <class T>
  static void Register(uint32 impl, ReadWriteImplementationFn readWrite = nullptr,
                       ReadWriteImplementationFn dataReadWrite = nullptr, ResetImplementationFn dataReset = nullptr) {
    // The create, destroy and size functions are instantiated for T, so the three belong to the
    // same type; every test implementation is registered under plug-in 1.
    ImplementationTable::Register({PluginID(1), ImplementationID(impl), &CreateImplementation<T>,
                                   &DestroyImplementation<T>, &SizeOfImplementation<T>, readWrite, dataReadWrite,
                                   dataReset});
  }
  static void RegisterSubject() { Register<Subject>(kSubjectImpl.Get()); }
  static void Define(uint32 cls, std::vector<InterfaceEntry> interfaces, uint32 parent = 0) {
    ClassTable::Define({ClassID(cls), "test class", ClassID(parent), std::move(interfaces)});
  }
  static InterfaceEntry Entry(uint32 iid, uint32 impl) { return {NxIID(iid), ImplementationID(impl)}; }

 private:
  static void ClearAll() {
    ImplementationTable::Clear();
    ClassTable::Clear();
    HostRecords::Clear();
  }
};
