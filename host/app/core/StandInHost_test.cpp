/*
 * Runs the host through start-up, use and shut-down, and checks the outcome through the session,
 * the class tables and the count of live bosses. Most tests make a TestHost and first assert that
 * it runs, because later steps use its session. Objects are held in InterfacePtr, whose scopes
 * decide when references go back: a count is read only after the block holding the objects has
 * closed. The last test drives StandInHost directly, since it expects Start to fail.
 */
#include "host/app/core/StandInHost.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "host/app/testing/TestHost.h"
#include "host/sdk/CmdUtils.h"
#include "host/sdk/HostClassIDs.h"
#include "host/sdk/IImplementationRegistry.h"
#include "host/sdk/ISubject.h"
#include "host/sdk/NxString.h"
#include "host/sdk/PersistUtils.h"
#include "host/sdk/runtime/Boss.h"
#include "host/sdk/runtime/ImplementationTable.h"
#include "plugin/PlugInIDs.h"
#include "plugin/testmodule/TestModule.h"

namespace {

std::vector<std::string> TestModule() { return {TEST_MODULE_PATH}; }

// The inner block destroys the host before the live count is read; read inside it, the count would
// include the session, the application and the workspace.
TEST(StandInHost, LoadsTheBuiltModuleCleanly) {
  {
    TestHost host;
    ASSERT_TRUE(host.IsRunning()) << host.ErrorText();
    EXPECT_EQ(host.ErrorText(), "");
    ASSERT_EQ(host.Host().PlugIns().size(), 1u);
    const LoadedPlugIn& p = host.Host().PlugIns()[0];
    // The id the module's resources declare, as the real host assigns it.
    EXPECT_EQ(p.id, kEyeDropperPluginID);
    EXPECT_EQ(p.id, p.plugIn->GetPluginID());
    EXPECT_NE(p.file.find("libtintoro_module"), std::string::npos);
    // Every folder's file, in name order; plugin.json is the frame's own.
    EXPECT_TRUE(std::is_sorted(p.resources.files.begin(), p.resources.files.end()));
    EXPECT_NE(std::find(p.resources.files.begin(), p.resources.files.end(), "plugin.json"), p.resources.files.end());
  }
  EXPECT_EQ(Boss::LiveCount(), 0u);
}

TEST(StandInHost, RunsTheLoaderSequenceEndToEnd) {
  TestHost host(TestModule());
  ASSERT_TRUE(host.IsRunning()) << host.ErrorText();
  ISession* session = host.Session();
  ASSERT_NE(session, nullptr);
  EXPECT_EQ(session, GetExecutionContextSession());
  // The module's four records reached the session's registry under the id the host assigned.
  const PluginID id = host.Host().PlugIns()[0].id;
  // A record filed under another plug-in's id would be found here too, so the owner is compared as
  // well as the presence.
  for (uint32 impl : {0x7E000001u, 0x7E000002u, 0x7E000003u, 0x7E000004u}) {
    const ImplementationEntry* e = ImplementationTable::Find(ImplementationID(impl));
    ASSERT_NE(e, nullptr) << std::hex << impl;
    EXPECT_EQ(e->plugin, id);
  }
  InterfacePtr<IImplementationRegistry> registry(session, kImplementationRegistryInterfaceID);
  EXPECT_TRUE(registry);
  InterfacePtr<IApplication> app(session->QueryApplication());
  ASSERT_TRUE(app);
  InterfacePtr<IWorkspace> ws(session->QueryWorkspace());
  ASSERT_TRUE(ws);
  EXPECT_EQ(ws->GetDocumentRef(), kInvalidUIDRef);
  EXPECT_EQ(GetClass(ws.get()), kWorkspaceClass);
  // The module's add-in on the session workspace is a session preference.
  auto prefs = host.QuerySessionPreferences<ITestCounter>(kTestPrefsInterfaceID);
  ASSERT_TRUE(prefs);
  // An interface that no add-in brings to the workspace must answer nil, not some other object.
  EXPECT_FALSE(host.QuerySessionPreferences<ITestCounter>(NxIID(0x7E0000FF)));
  // The module's add-in on the session itself, built once the module registered.
  InterfacePtr<ITestCounter> service(session, kTestSessionServiceInterfaceID);
  ASSERT_TRUE(service);
  // Both are reached as ITestCounter, so the pointers are compared to show that the session and
  // its workspace each carry an object of their own.
  EXPECT_NE(service.get(), prefs.get());
  // The module's translation texts.
  NxString key("Test Key");
  key.Translate();
  EXPECT_EQ(key.GetText(), u"Translated test text");
}

TEST(StandInHost, ModuleObjectsAreBuiltCountedAndDestroyed) {
  TestHost host(TestModule());
  ASSERT_TRUE(host.IsRunning()) << host.ErrorText();
  const std::size_t before = Boss::LiveCount();
  {
    auto counter = host.CreateObject<ITestCounter>(kTestCounterClass, kTestCounterInterfaceID);
    ASSERT_TRUE(counter);
    EXPECT_EQ(Boss::LiveCount(), before + 1);
    Boss* boss = Boss::FromObject(counter.get());
    EXPECT_EQ(boss->GetRefCount(), 1);
    {
      InterfacePtr<ISubject> subject(counter, kSubjectInterfaceID);
      InterfacePtr<INxUnknown> same(subject, kNxUnknownInterfaceID);
      EXPECT_EQ(same.get(), boss);
      // One reference each for counter, subject and same: every interface of a boss shares the
      // boss's count. The end of the block gives two back, which leaves 1.
      EXPECT_EQ(boss->GetRefCount(), 3);
      // The module's observer on the same boss hears the host's subject.
      ASSERT_TRUE(subject->AttachObserver(counter.get(), NxIID(0x55)));
      // The observer is attached under 0x55 only. The change under 0x56 must pass it by, so two
      // changes give one update.
      subject->Change(kInvalidClass, NxIID(0x55));
      subject->Change(kInvalidClass, NxIID(0x56));
      EXPECT_EQ(counter->UpdateCount(), 1);
    }
    EXPECT_EQ(boss->GetRefCount(), 1);
  }
  EXPECT_EQ(Boss::LiveCount(), before);
  // The class exists but has no interface 0x99. The boss made for the attempt must be gone again,
  // or the count on the next line would be one higher.
  EXPECT_FALSE(host.CreateObject<ITestCounter>(kTestCounterClass, NxIID(0x99)));
  EXPECT_EQ(Boss::LiveCount(), before);
}

TEST(StandInHost, AReferenceLeftAtShutDownFailsTheTest) {
  ITestCounter* kept = nullptr;
  // The statement runs in this function's scope, so it can set the local variable kept. forget()
  // hands over the reference without releasing it, and the TestHost then ends at the closing brace
  // with that one object alive, which is the failure expected here.
  EXPECT_NONFATAL_FAILURE(
      {
        TestHost host(TestModule());
        kept = host.CreateObject<ITestCounter>(kTestCounterClass, kTestCounterInterfaceID).forget();
      },
      "1 object(s) still referenced at shut-down");
  // The module stayed loaded, so the object can still be given back and destroyed.
  ASSERT_NE(kept, nullptr);
  // This is the last reference, so the boss goes with it and the count falls to 0.
  kept->Release();
  EXPECT_EQ(Boss::LiveCount(), 0u);
}

TEST(StandInHost, PreDirtyAndPersistenceThroughTheHost) {
  TestHost host(TestModule());
  ASSERT_TRUE(host.IsRunning()) << host.ErrorText();
  auto prefs = host.QuerySessionPreferences<ITestCounter>(kTestPrefsInterfaceID);
  prefs->Set(41);
  prefs->Set(42);
  // Each Set announces its change once, so two calls give two records, even though both change the
  // same object.
  EXPECT_EQ(host.PreDirtyCount(prefs.get()), 2u);
  ASSERT_EQ(host.PreDirties().size(), 2u);
  EXPECT_EQ(host.PreDirties()[0].bossClass, kWorkspaceClass);
  EXPECT_EQ(host.PreDirties()[0].implID, kTestCounterImpl);
  host.ClearRecords();
  EXPECT_EQ(host.PreDirtyCount(prefs.get()), 0u);

  const std::vector<uint8> saved = TestHost::Save(prefs.get());
  // The value is moved away from 42 first; otherwise a load that did nothing would pass.
  prefs->Set(0);
  EXPECT_EQ(TestHost::Load(prefs.get(), saved), StreamState::kGood);
  EXPECT_EQ(prefs->Get(), 42);
  // A cut copy is reported and leaves the value alone.
  prefs->Set(7);
  // One byte short is enough to cut the value. The 7 set before differs from the saved 42, so a
  // load that stored anything before noticing the cut would show.
  EXPECT_EQ(TestHost::Load(prefs.get(), std::vector<uint8>(saved.begin(), saved.end() - 1)), StreamState::kTruncated);
  EXPECT_EQ(prefs->Get(), 7);

  auto state = host.CreateObject<ITestState>(kTestStateClass, kTestStateInterfaceID);
  state->Set(5);
  EXPECT_TRUE(TestHost::Save(state.get()).size() == 4u) << "no readWrite hook: an empty section list";
  // The 5 travels only in this second form of saving. ResetData puts the state back to 0 in
  // between, so the 5 read at the end can only come from the data.
  const std::vector<uint8> data = TestHost::SaveData(state.get());
  TestHost::ResetData(state.get());
  EXPECT_EQ(state->Get(), 0);
  EXPECT_EQ(TestHost::LoadData(state.get(), data), StreamState::kGood);
  EXPECT_EQ(state->Get(), 5);
}

TEST(StandInHost, DocumentsWithTheirWorkspaces) {
  TestHost host(TestModule());
  ASSERT_TRUE(host.IsRunning()) << host.ErrorText();
  auto first = host.OpenDocument("First");
  auto second = host.OpenDocument("Second");
  ASSERT_TRUE(first && second);
  InterfacePtr<IApplication> app(host.Session()->QueryApplication());
  InterfacePtr<IDocumentList> list(app->QueryDocumentList());
  EXPECT_EQ(list->GetDocCount(), 2);
  InterfacePtr<IDocument> front(list->QueryFrontDocument());
  EXPECT_EQ(front.get(), second.get());
  EXPECT_EQ(first->GetName().GetText(), u"First");
  const UIDRef ws = first->GetDocWorkSpace();
  EXPECT_EQ(ws.GetDataBase(), GetDataBase(first.get()));
  // Instantiate answers an interface with a reference, which the InterfacePtr takes over and gives
  // back at reset.
  InterfacePtr<IWorkspace> workspace(static_cast<IWorkspace*>(ws.GetDataBase()->Instantiate(ws.GetUID(), kWorkspaceInterfaceID)));
  ASSERT_TRUE(workspace);
  EXPECT_EQ(workspace->GetDocumentRef(), GetUIDRef(first.get()));
  workspace.reset();
  // front names the second document, so its reference is dropped before that document is closed.
  front.reset();
  EXPECT_TRUE(host.CloseDocument(second.get()));
  // The variable second still holds a reference, so the pointer can be passed again. The document
  // has left the list by now, and the answer is false.
  EXPECT_FALSE(host.CloseDocument(second.get()));
  EXPECT_EQ(list->GetDocCount(), 1);
  // Positions count from 0: with one document left, 1 lies just past the end and answers nil.
  EXPECT_FALSE(InterfacePtr<IDocument>(list->QueryNthDoc(1)));
}

TEST(StandInHost, StartUpProblemsAreReportedAndUndone) {
  struct Case {
    const char* name;
    std::vector<std::string> modules;
    const char* message;
  };
  // The cases fail at successive stages: the file cannot be opened, a library opens but lacks the
  // plug-in exports, and a module loads but defines a class id that its first copy has already
  // taken.
  const Case cases[] = {
      {"missing module", {"/nonexistent/libmodule.so"}, "cannot be loaded"},
      {"not a plug-in", {"libm.so.6"}, "does not export"},
      {"the same module twice",
       {TEST_MODULE_PATH, TEST_MODULE_PATH},
       "testmodule.json: classes[0].id: class 0x7E000001 is defined already"},
  };
  for (const Case& c : cases) {
    {
      StandInHost host;
      EXPECT_FALSE(host.Start(c.modules)) << c.name;
      // Start may report more than one problem, so the texts are joined and the expected one may
      // stand anywhere among them.
      std::string all;
      for (const std::string& e : host.Errors()) all += e + "\n";
      EXPECT_NE(all.find(c.message), std::string::npos) << c.name << ":\n" << all;
      EXPECT_FALSE(host.IsRunning()) << c.name;
      EXPECT_EQ(GetExecutionContextSession(), nullptr) << c.name;
    }
    EXPECT_EQ(Boss::LiveCount(), 0u) << c.name;
  }
  StandInHost first;
  ASSERT_TRUE(first.Start(TestModule()));
  StandInHost second;
  // The refused second start must leave the running host alone, although a failed Start shuts its
  // own host down.
  EXPECT_FALSE(second.Start(TestModule()));
  EXPECT_TRUE(first.IsRunning());
}

}  // namespace
