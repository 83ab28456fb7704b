// Closing the document attributes were picked up from empties the store;
// closing another does not; announcements that name no document are ignored.
#include "eyedropper/CloseDocObserver.h"

#include <gtest/gtest.h>

#include "eyedropper/EyeDropperIDs.h"
#include "eyedropper/IGenericAttributes.h"
#include "host/app/attributes/AttributeHostIDs.h"
#include "host/app/testing/TestHost.h"
#include "host/app/tools/ToolBoxUtils.h"
#include "host/sdk/CmdUtils.h"
#include "host/sdk/HostClassIDs.h"
#include "host/sdk/ICommand.h"
#include "host/sdk/IDataBase.h"
#include "host/sdk/IObserver.h"
#include "host/sdk/ISubject.h"
#include "host/sdk/PersistUtils.h"

namespace {

// Opens two documents and fetches the eyedropper tool's store and the session's observer.
// PickUpFrom stands in for the tracker, so the tests need no mouse handling.
class CloseDocObserverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(host.IsRunning()) << host.ErrorText();
    InterfacePtr<INxUnknown> tool(GetToolBox()->QueryTool(kEyeDropperToolClass));
    store = InterfacePtr<IGenericAttributes>(tool, kGenericAttributesInterfaceID);
    observer = InterfacePtr<IObserver>(host.Session(), kCloseDocObserverInterfaceID);
    ASSERT_TRUE(store && observer && a && b);
  }

  // Reaches the subject through the database's root UID. Update reaches a subject by the UID in
  // the command, so a command naming the root leads to the same one.
  static InterfacePtr<ISubject> SubjectOf(IDocument* document) {
    IDataBase* db = ::GetDataBase(document);
    return InterfacePtr<ISubject>(static_cast<ISubject*>(db->Instantiate(db->GetRootUID(), kSubjectInterfaceID)));
  }

  // What a pick-up in document leaves: the source document, one more entry,
  // and the observer watching the document.
  void PickUpFrom(IDocument* document) {
    store->Clear();
    store->SetInterface(document, kSourceDocumentTag, 1);
    const NxReal weight = 2;
    store->SetReal(&weight, 0x7001, 1);
    // Protocol and attach id must equal those Update passes to DetachObserver, or the observer
    // would stay attached.
    SubjectOf(document)->AttachObserver(observer.get(), kDocumentInterfaceID, kCloseDocObserverInterfaceID);
  }

  // Declared first because the initialisers of a and b use it, and members are destroyed in
  // reverse order, so it also outlives every pointer below.
  TestHost host;
  InterfacePtr<IDocument> a = host.OpenDocument("A");
  InterfacePtr<IDocument> b = host.OpenDocument("B");
  InterfacePtr<IGenericAttributes> store;
  InterfacePtr<IObserver> observer;
};

TEST_F(CloseDocObserverTest, ClosingTheSourceEmptiesTheStoreAndDetaches) {
  PickUpFrom(a.get());
  InterfacePtr<ISubject> subject = SubjectOf(a.get());
  ASSERT_TRUE(subject->IsAttached(observer.get(), kDocumentInterfaceID, kCloseDocObserverInterfaceID));
  // A raw pointer names the document for the call, while the subject and the fixture's own
  // reference are released before it closes.
  IDocument* closing = a.get();
  subject.reset();
  a.reset();
  ASSERT_TRUE(host.CloseDocument(closing));
  EXPECT_EQ(store->GetCount(), 0u);
}

TEST_F(CloseDocObserverTest, ClosingAnotherDocumentKeepsThePickUp) {
  // Watching both, as after pick-ups in each; the store's source is B.
  PickUpFrom(a.get());
  // The second pick-up replaces the store's contents but does not detach the observer from A.
  // Closing A therefore still reaches Update, and only the comparison of databases keeps the
  // store.
  PickUpFrom(b.get());
  IDocument* closing = a.get();
  a.reset();
  ASSERT_TRUE(host.CloseDocument(closing));
  // The two entries are B's source document and its weight.
  EXPECT_EQ(store->GetCount(), 2u);
  EXPECT_TRUE(SubjectOf(b.get())->IsAttached(observer.get(), kDocumentInterfaceID, kCloseDocObserverInterfaceID));
}

// Calls Update directly, so each case can spoil one part of an otherwise proper close
// announcement: the command, its items, the protocol or the change.
TEST_F(CloseDocObserverTest, AnnouncementsThatNameNoClosingDocumentChangeNothing) {
  PickUpFrom(a.get());
  InterfacePtr<ICommand> empty(CmdUtils::CreateCommand(kCloseDocCmdClass));
  ASSERT_TRUE(empty);
  InterfacePtr<ICommand> naming(CmdUtils::CreateCommand(kCloseDocCmdClass));
  IDataBase* db = ::GetDataBase(a.get());
  // The command names A, the store's own source. If the protocol or change test were dropped, the
  // last two cases would empty the store.
  naming->SetItemList(UIDList(UIDRef(db, db->GetRootUID())));
  struct Case {
    const char* name;
    ClassID change;
    NxIID protocol;
    void* changedBy;
  };
  // The commands are passed as ICommand pointers, the type Update casts the void* back to.
  const Case cases[] = {
      {"no changing command", kCloseDocCmdClass, kDocumentInterfaceID, nullptr},
      {"a command with no items", kCloseDocCmdClass, kDocumentInterfaceID, empty.get()},
      {"another protocol", kCloseDocCmdClass, kSubjectInterfaceID, naming.get()},
      {"a change that is no close", kSetCurrentSpreadCmdClass, kDocumentInterfaceID, naming.get()},
  };
  InterfacePtr<ISubject> subject = SubjectOf(a.get());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    observer->Update(c.change, subject.get(), c.protocol, c.changedBy);
    EXPECT_EQ(store->GetCount(), 2u);
    EXPECT_TRUE(subject->IsAttached(observer.get(), kDocumentInterfaceID, kCloseDocObserverInterfaceID));
  }
}

}  // namespace
