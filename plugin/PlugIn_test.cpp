/*
 * Drives the plug-in object through the loaded test module, as a host would, and checks what
 * reaches a recording registry. Each test loads the module afresh, sets a session where it needs
 * one, asks for registration, and then inspects the recorded entries or calls their hooks. Those
 * hooks are code inside the module, so they may be called only while it stays loaded.
 */
#include "plugin/PlugIn.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "host/sdk/HostText.h"
#include "host/sdk/runtime/ExecutionContext.h"
#include "plugin/testmodule/LoadedTestModule.h"
#include "plugin/testmodule/RecordingRegistry.h"

namespace {

using Call = ImplementationEntry;

// loaded is declared first and therefore destroyed last, after the registry that holds function
// pointers into the module. TearDown clears the session before the fixture's own session object
// goes away.
class PlugInTest : public ::testing::Test {
 protected:
  void TearDown() override { ExecutionContext::SetSession(nullptr); }
  LoadedTestModule loaded{TEST_MODULE_PATH};
  RecordingRegistry registry;
  RegistrySession session{&registry};
};

std::vector<uint32> Ids(const std::vector<Call>& calls) {
  std::vector<uint32> ids;
  for (const Call& c : calls) ids.push_back(c.id.Get());
  return ids;
}

TEST_F(PlugInTest, AnswersAndIdBeforeAndAfterTheHostSetsIt) {
  IPlugIn* p = loaded.plugIn;
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->GetPluginID(), kInvalidPlugin);
  p->SetPluginID(PluginID(0x4242));
  EXPECT_EQ(p->GetPluginID(), PluginID(0x4242));
  EXPECT_EQ((std::vector<bool16>{p->IsLoadable(), p->HasResources(), p->IsRequiredAtStartUp(), p->HasImplementations()}),
            (std::vector<bool16>{kTrue, kTrue, kFalse, kTrue}));
}

TEST_F(PlugInTest, PlugInFileIsTheModulesOwnPath) {
  // Given a null buffer, realpath allocates the result, which is why it is released with free.
  char* full = realpath(TEST_MODULE_PATH, nullptr);
  ASSERT_NE(full, nullptr);
  EXPECT_EQ(loaded.plugIn->GetPlugInFile().GetTString(), hosttext::Utf8ToUtf16(full));
  std::free(full);
}

// The ids show the order, and the table below shows that each record kept its own optional hooks
// on the way.
TEST_F(PlugInTest, RegistersEveryRecordNewestFirstWithItsHooks) {
  ExecutionContext::SetSession(&session);
  loaded.plugIn->RegisterImplementations(PluginID(0x77));
  // Defined in the order 1, 2, 3, 4: the last one initialised comes first.
  EXPECT_EQ(Ids(registry.calls), (std::vector<uint32>{0x7E000004, 0x7E000003, 0x7E000002, 0x7E000001}));
  struct Hooks {
    bool readWrite, dataReadWrite, dataReset;
  };
  // In hand-over order, so the rows read TestPrefs, TestState, TestObserver, TestCounter, the
  // reverse of their definitions.
  const Hooks expected[] = {{true, false, false}, {false, true, true}, {false, false, false}, {true, false, false}};
  for (std::size_t i = 0; i < registry.calls.size(); ++i) {
    const Call& c = registry.calls[i];
    EXPECT_EQ(c.plugin, PluginID(0x77));
    EXPECT_TRUE(c.create && c.destroy && c.sizeOf) << i;
    EXPECT_GE(c.sizeOf(), sizeof(void*) * 2) << i;
    EXPECT_EQ(c.readWrite != nullptr, expected[i].readWrite) << i;
    EXPECT_EQ(c.dataReadWrite != nullptr, expected[i].dataReadWrite) << i;
    EXPECT_EQ(c.dataReset != nullptr, expected[i].dataReset) << i;
  }
  EXPECT_TRUE(registry.auxiliaryCalls.empty()) << "the module has no auxiliary entries";
  EXPECT_EQ(registry.refs, 0) << "the registry is released after each walk";
}

// Walking leaves the list intact, and nothing filters out duplicates: two passes over four records
// give eight calls, and index 4 is the first of the second pass.
TEST_F(PlugInTest, RegisteringTwiceHandsEverythingOverTwice) {
  ExecutionContext::SetSession(&session);
  loaded.plugIn->RegisterImplementations(PluginID(1));
  loaded.plugIn->RegisterImplementations(PluginID(1));
  const std::vector<uint32> once = {0x7E000004, 0x7E000003, 0x7E000002, 0x7E000001};
  std::vector<uint32> twice = once;
  twice.insert(twice.end(), once.begin(), once.end());
  EXPECT_EQ(Ids(registry.calls), twice);
  EXPECT_EQ(registry.calls[0].create, registry.calls[4].create);
}

TEST_F(PlugInTest, NoSessionOrNoRegistryRegistersNothing) {
  // The fixture sets no session by itself, so this first call runs without one; the second has a
  // session that answers no registry.
  loaded.plugIn->RegisterImplementations(PluginID(1));
  RegistrySession withoutRegistry(nullptr);
  ExecutionContext::SetSession(&withoutRegistry);
  loaded.plugIn->RegisterImplementations(PluginID(1));
  EXPECT_TRUE(registry.calls.empty());
}

TEST_F(PlugInTest, CreateWithNilMemoryConstructsNothing) {
  ExecutionContext::SetSession(&session);
  loaded.plugIn->RegisterImplementations(PluginID(1));
  // A non-nil boss, so a nil result from create can come only from the nil memory.
  INxUnknown* anyBoss = reinterpret_cast<INxUnknown*>(&registry);
  for (const Call& c : registry.calls) {
    // The construction count only rises, so it would also reveal an object built and destroyed at
    // once, which the live count would hide.
    const int32 before = loaded.constructions();
    EXPECT_EQ(c.create(nullptr, anyBoss), nullptr);
    EXPECT_EQ(loaded.constructions(), before);
    // With memory it constructs in place, and destroy undoes it without freeing.
    void* memory = ::operator new(c.sizeOf());
    INxUnknown* object = c.create(memory, anyBoss);
    EXPECT_NE(object, nullptr);
    EXPECT_EQ(loaded.live(), 1);
    c.destroy(object);
    EXPECT_EQ(loaded.live(), 0);
    ::operator delete(memory);
  }
}

}  // namespace
