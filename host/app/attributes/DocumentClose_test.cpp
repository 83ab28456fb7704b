/*
 * Checks that closing a document sends one close change on its own subject while its contents can
 * still be read. One watcher observes two documents, and only the first is closed. The watcher
 * stores what it finds during the notice in gHeard, because the document cannot be examined
 * afterwards.
 */
#include "host/app/attributes/DocumentClose.h"

#include <gtest/gtest.h>

#include "host/app/core/HostClasses.h"
#include "host/app/page/PageModel.h"
#include "host/app/testing/TestHost.h"
#include "host/sdk/CObserver.h"
#include "host/sdk/HostClassIDs.h"
#include "host/sdk/ISubject.h"
#include "host/sdk/PersistUtils.h"
#include "host/sdk/attr/AttributeIDs.h"
#include "host/sdk/runtime/ClassTable.h"

namespace {

constexpr ClassID kCloseWatcherClass{kStandInIdBase + 0x19F0};
constexpr ImplementationID kCloseWatcherImpl{kStandInIdBase + 0x19F1};

// What the watcher found while it heard the close.
struct Heard {
  ClassID change;
  NxIID protocol;
  // Answer of IsDocumentClosing for the change that was heard.
  bool closeTest = false;
  // First item of the command that sent the change, which should be the closing document.
  UIDRef named;
  bool documentThere = false;
  std::size_t spreads = 0;
};

std::vector<Heard> gHeard;

class CloseWatcher final : public CObserver {
 public:
  explicit CloseWatcher(INxUnknown* boss) : CObserver(boss) {}
  void Update(const ClassID& change, ISubject*, const NxIID& protocol, void* changedBy) override {
    Heard h;
    h.change = change;
    h.protocol = protocol;
    InterfacePtr<IDocumentCloseUtils> utils(static_cast<IDocumentCloseUtils*>(UtilsBoss::QueryUtils(kDocumentCloseUtilsInterfaceID)));
    h.closeTest = utils && utils->IsDocumentClosing(change);
    // The sender passes an ICommand*, so this cast back from void* must name the same type.
    if (auto* cmd = static_cast<ICommand*>(changedBy)) {
      h.named = cmd->GetItemList().GetRef(0);
      IDataBase* db = h.named.GetDataBase();
      // Instantiating the document during the notice shows that its object still exists.
      InterfacePtr<INxUnknown> document(db ? db->Instantiate(h.named.GetUID(), kDocumentInterfaceID) : nullptr);
      h.documentThere = document != nullptr;
      h.spreads = db ? PageModel::Spreads(db).size() : 0;
    }
    gHeard.push_back(h);
  }
};

TEST(DocumentCloseTest, TheCloseIsAnnouncedOnTheDocumentWhileItIsWhole) {
  TestHost host;
  ASSERT_TRUE(host.IsRunning()) << host.ErrorText();
  gHeard.clear();
  RegisterHost<CloseWatcher>(kCloseWatcherImpl);
  ClassTable::Define({kCloseWatcherClass, "kCloseWatcherClass", kInvalidClass, {{kObserverInterfaceID, kCloseWatcherImpl}}});
  InterfacePtr<IDocument> closing = host.OpenDocument("Closing");
  InterfacePtr<IDocument> staying = host.OpenDocument("Staying");
  IDataBase* db = GetDataBase(closing.get());
  // One spread is added so that the watcher has content to count.
  PageModel::AddSpread(db, NxMatrix(), {NxRect(0, 0, 100, 100)});
  const UIDRef closingRef = GetUIDRef(closing.get());

  InterfacePtr<INxUnknown> watcher(host.CreateObject<INxUnknown>(kCloseWatcherClass, kObserverInterfaceID));
  // Watching both documents makes the single notice expected below prove that the staying one was
  // not announced.
  for (IDocument* document : {closing.get(), staying.get()}) {
    InterfacePtr<ISubject> subject(document, kSubjectInterfaceID);
    subject->AttachObserver(watcher.get(), kDocumentInterfaceID);
  }
  ASSERT_TRUE(host.CloseDocument(closing.get()));
  ASSERT_EQ(gHeard.size(), 1u);
  EXPECT_EQ(gHeard[0].change, kCloseDocCmdClass);
  EXPECT_EQ(gHeard[0].protocol, kDocumentInterfaceID);
  EXPECT_TRUE(gHeard[0].closeTest);
  EXPECT_EQ(gHeard[0].named, closingRef);
  EXPECT_TRUE(gHeard[0].documentThere);
  EXPECT_EQ(gHeard[0].spreads, 1u);
  // Other changes are no closes.
  InterfacePtr<IDocumentCloseUtils> utils(host.QueryUtils<IDocumentCloseUtils>(kDocumentCloseUtilsInterfaceID));
  EXPECT_FALSE(utils->IsDocumentClosing(kStyleClass));
  closing.reset();
  InterfacePtr<ISubject> subject(staying.get(), kSubjectInterfaceID);
  // The staying document is still open, so the watcher is detached before its pointer goes out of
  // scope.
  subject->DetachObserver(watcher.get(), kDocumentInterfaceID);
}

}  // namespace
