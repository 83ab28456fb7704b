/*
 * Tests the subject's attachments and its delivery of changes, using real bosses built from
 * classes the fixture defines. Observers count their updates and can run an action of the test
 * inside Update, which is how a test detaches, attaches or destroys something in the middle of a
 * notification. The fixture owns one reference to the subject's boss and one to each observer's
 * boss; the interface pointers it hands out are uncounted and last only as long as those bosses.
 */
#include "host/sdk/runtime/Subject.h"

#include <gtest/gtest.h>

#include <functional>

#include "host/sdk/CObserver.h"
#include "host/sdk/InterfacePtr.h"
#include "host/sdk/runtime/ObjectModelTesting.h"

namespace {

constexpr uint32 kObserverImpl = 0x10, kSecondObserverIID = 0x11;
constexpr uint32 kSubjectClass = 0x20, kObserverClass = 0x21;
constexpr NxIID kProtocol{0x30}, kOtherProtocol{0x31};

// Each observer runs the test's action on Update, so a test can detach,
// attach or release from inside a notification.
class ActingObserver : public CObserver {
 public:
  explicit ActingObserver(INxUnknown* boss) : CObserver(boss) {}
  void Update(const ClassID& change, ISubject* subject, const NxIID& protocol, void* changedBy) override {
    ++updates;
    lastChange = change;
    lastProtocol = protocol;
    lastChangedBy = changedBy;
    lastSubject = subject;
    // Runs last, after the fields are recorded, since the action may give up the test's reference
    // to this very observer.
    if (action) action();
  }
  int updates = 0;
  ClassID lastChange;
  NxIID lastProtocol;
  void* lastChangedBy = nullptr;
  ISubject* lastSubject = nullptr;
  std::function<void()> action;
};

class SubjectTest : public ObjectModelTest {
 public:
  void SetUp() override {
    // First, because it clears the tables that the next lines fill; both classes must be defined
    // before a boss is created from them.
    ObjectModelTest::SetUp();
    RegisterSubject();
    Register<ActingObserver>(kObserverImpl);
    Define(kSubjectClass, {{kSubjectInterfaceID, kSubjectImpl}});
    Define(kObserverClass, {Entry(kObserverInterfaceID.Get(), kObserverImpl)});
    subjectBoss = Boss::Create(ClassID(kSubjectClass));
    subject = static_cast<ISubject*>(subjectBoss->QueryInterface(kSubjectInterfaceID));
    subject->Release();  // subjectBoss holds it
  }
  void TearDown() override {
    if (subjectBoss) subjectBoss->Release();
    for (Boss* b : observers) b->Release();
    // Last, because it expects that no boss is alive any more.
    ObjectModelTest::TearDown();
  }
  // A new observer boss, owned by the test until it releases it.
  ActingObserver* NewObserver() {
    Boss* b = Boss::Create(ClassID(kObserverClass));
    observers.push_back(b);
    auto* o = static_cast<IObserver*>(b->QueryInterface(kObserverInterfaceID));
    // Only the boss reference kept in observers holds the object from here on.
    o->Release();
    return static_cast<ActingObserver*>(o);
  }
  // Gives up the test's reference to the observer's boss (destroying it).
  void Destroy(ActingObserver* o) {
    Boss* b = Boss::FromObject(o);
    // Taken off the list before the release, so that TearDown does not release it a second time.
    observers.erase(std::find(observers.begin(), observers.end(), b));
    b->Release();
  }

  Boss* subjectBoss = nullptr;
  ISubject* subject = nullptr;
  std::vector<Boss*> observers;
};

TEST_F(SubjectTest, DeliversToTheProtocolsObserversOnceEach) {
  ActingObserver* a = NewObserver();
  ActingObserver* b = NewObserver();
  EXPECT_FALSE(subject->IsAttached(a, kProtocol));
  EXPECT_TRUE(subject->AttachObserver(a, kProtocol));
  EXPECT_FALSE(subject->AttachObserver(a, kProtocol)) << "attached twice";
  // Attached for the other protocol only, so the change below must leave b at 0 updates.
  EXPECT_TRUE(subject->AttachObserver(b, kOtherProtocol));
  EXPECT_TRUE(subject->IsAttached(a, kProtocol));
  EXPECT_FALSE(subject->IsAttached(a, kOtherProtocol));
  int data = 0;
  subject->Change(ClassID(7), kProtocol, &data);
  EXPECT_EQ(a->updates, 1);
  EXPECT_EQ(b->updates, 0);
  EXPECT_EQ(a->lastChange, ClassID(7));
  EXPECT_EQ(a->lastProtocol, kProtocol);
  EXPECT_EQ(a->lastChangedBy, &data);
  EXPECT_EQ(a->lastSubject, subject);
  EXPECT_TRUE(subject->DetachObserver(a, kProtocol));
  EXPECT_FALSE(subject->DetachObserver(a, kProtocol));
  subject->Change(ClassID(7), kProtocol);
  EXPECT_EQ(a->updates, 1);
  EXPECT_FALSE(subject->AttachObserver(nullptr, kProtocol));
}

TEST_F(SubjectTest, AttachIIDNamesADifferentObserver) {
  ActingObserver* a = NewObserver();
  // The same boss attached under another id is another attachment, reached by that id (which it lacks).
  EXPECT_TRUE(subject->AttachObserver(a, kProtocol));
  EXPECT_TRUE(subject->AttachObserver(a, kProtocol, NxIID(kSecondObserverIID)));
  // Both attachments match the protocol, but the boss has no interface under the second id, so
  // that one is skipped and the count is 1, not 2.
  subject->Change(kInvalidClass, kProtocol);
  EXPECT_EQ(a->updates, 1);
}

// Runs each case with three fresh observers and two changes: the first with observer 0 acting, the
// second without. An observer detached before its turn counts 0, while one that detaches itself
// has already had its first update and counts 1.
TEST_F(SubjectTest, ChangesDuringANotification) {
  struct Case {
    const char* name;
    // What observer 0 does during its update; expected update counts of observers 0..2 after two changes.
    std::function<void(SubjectTest&, std::vector<ActingObserver*>&)> act;
    // A value of -1 means that the observer was destroyed, so its pointer must be null instead of
    // having a count.
    std::vector<int> expected;
  };
  const Case cases[] = {
      {"detaches itself",
       [](SubjectTest& t, std::vector<ActingObserver*>& o) { t.subject->DetachObserver(o[0], kProtocol); },
       {1, 2, 2}},
      {"detaches a later observer",
       [](SubjectTest& t, std::vector<ActingObserver*>& o) { t.subject->DetachObserver(o[1], kProtocol); },
       {2, 0, 2}},
      {"destroys a later observer",
       [](SubjectTest& t, std::vector<ActingObserver*>& o) {
         if (o[1]) t.Destroy(o[1]);
         o[1] = nullptr;
       },
       {2, -1, 2}},
      {"destroys itself",
       [](SubjectTest& t, std::vector<ActingObserver*>& o) {
         if (o[0]) t.Destroy(o[0]);
         o[0] = nullptr;
       },
       {-1, 2, 2}},
      {"attaches a new observer, which hears the next change",
       [](SubjectTest& t, std::vector<ActingObserver*>& o) {
         // Adds only one observer, as observer 3. It misses the change under way and hears the
         // second, hence the expected 1.
         if (o.size() == 3) {
           o.push_back(t.NewObserver());
           t.subject->AttachObserver(o[3], kProtocol);
         }
       },
       {2, 2, 2, 1}},
  };
  for (const Case& c : cases) {
    std::vector<ActingObserver*> o = {NewObserver(), NewObserver(), NewObserver()};
    for (ActingObserver* each : o) subject->AttachObserver(each, kProtocol);
    // The actions edit this copy, setting destroyed observers to null and appending new ones, so
    // later steps read it and not o, whose pointers may dangle.
    std::vector<ActingObserver*> live = o;
    SubjectTest& self = *this;
    o[0]->action = [&] { c.act(self, live); };
    subject->Change(kInvalidClass, kProtocol);
    // The second change only counts updates. Observer 0 may have destroyed itself, hence the
    // check.
    if (live[0]) live[0]->action = nullptr;
    subject->Change(kInvalidClass, kProtocol);
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
      if (c.expected[i] < 0) {
        EXPECT_EQ(live[i], nullptr) << c.name;
      } else {
        EXPECT_EQ(live[i]->updates, c.expected[i]) << c.name << ", observer " << i;
      }
    }
    // The bosses stay alive until TearDown, so they are detached here to keep them out of the next
    // case's changes.
    for (ActingObserver* each : live)
      if (each) subject->DetachObserver(each, kProtocol);
    EXPECT_EQ(static_cast<Subject*>(subject)->ObserverCount(), 0u) << c.name;
  }
}

TEST_F(SubjectTest, SubjectReleasedByItsObserverLivesUntilTheChangeEnds) {
  ActingObserver* a = NewObserver();
  ActingObserver* b = NewObserver();
  subject->AttachObserver(a, kProtocol);
  subject->AttachObserver(b, kProtocol);
  // Gives up the only reference the test holds, while the subject is still delivering to a; the
  // pointer is set to null so that TearDown does not release it again.
  a->action = [this] {
    subjectBoss->Release();
    subjectBoss = nullptr;
  };
  subject->Change(kInvalidClass, kProtocol);
  // The reference Change takes on its own boss keeps the subject going until b has been told as
  // well.
  EXPECT_EQ(b->updates, 1);
  EXPECT_EQ(Boss::LiveCount(), 2u) << "only the observers are left";
}

TEST_F(SubjectTest, DestroyedObserverIsForgotten) {
  ActingObserver* a = NewObserver();
  subject->AttachObserver(a, kProtocol);
  subject->AttachObserver(a, kOtherProtocol);
  // One destruction must drop both attachments, whatever their protocol.
  Destroy(a);
  EXPECT_EQ(static_cast<Subject*>(subject)->ObserverCount(), 0u);
  // Must not reach the destroyed observer; there is no count left to check, so the call itself is
  // the test.
  subject->Change(kInvalidClass, kProtocol);
}

}  // namespace
