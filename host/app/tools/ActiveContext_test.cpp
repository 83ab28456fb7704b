/*
 * Tests the active context through an observer that keeps raw pointers and writes a log line for
 * each announcement. The fixture attaches that follower before a document is opened, so the log
 * starts from an empty context. Two tests compare the whole log, which fixes the order of the
 * announcements as well as their content, first over documents and views that open and close, then
 * over a shutdown with a document open. The last test uses a plainer observer to count the
 * messages that edits and a zoom cause.
 */
#include "host/app/tools/ActiveContext.h"

#include <gtest/gtest.h>

#include <functional>

#include "host/app/page/LayoutView.h"
#include "host/app/page/PageModel.h"
#include "host/app/testing/PlainObject.h"
#include "host/app/testing/TestHost.h"
#include "host/sdk/IObserver.h"
#include "host/sdk/PersistUtils.h"
#include "host/sdk/ISubject.h"
#include "host/sdk/page/IControlView.h"
#include "host/sdk/tool/ApplicationStateChange.h"

namespace {

// Gives one spread with one page, 600 by 800. The name is pasted in without escaping, so it must
// not hold quotes or backslashes.
std::string DocumentJson(const char* name) {
  return std::string(R"({"name": ")") + name + R"(", "spreads": [{"pages": [[0, 0, 600, 800]]}]})";
}

// Follows the context as an observer keeping unowned pointers would: at each
// announcement it reads the view and document it stored before (they must
// still be alive), then stores the new ones.
class ContextFollower final : public PlainObject<IObserver> {
 public:
  explicit ContextFollower(IActiveContext* context) : PlainObject({kObserverInterfaceID}), context(context) {}
  void AutoAttach() override {}
  void AutoDetach() override {}
  // What changedBy points at depends on the protocol: an ApplicationStateChange for the
  // application's state, an interface ID for the context. The protocol therefore has to be checked
  // before either cast.
  void Update(const ClassID& change, ISubject*, const NxIID& protocol, void* changedBy) override {
    if (protocol == kApplicationStateProtocol) {
      auto* state = static_cast<ApplicationStateChange*>(changedBy);
      log.push_back("application " + std::to_string(change.Get()) + " state " + std::to_string(state->GetState()) +
                    " status " + std::to_string(state->GetStatus()) + " with " +
                    std::to_string(documentsOpen()) + " document(s)");
      return;
    }
    if (protocol != kActiveContextProtocol || change != kActiveContextChangeMessage) return;
    const NxIID what = *static_cast<const NxIID*>(changedBy);
    if (what == kControlViewInterfaceID) {
      // The stored view is described now, not when it was stored, so a view resized in between is
      // logged with its new width. The log line must be built before the pointer is overwritten.
      log.push_back("view from " + Describe(view) + " to " + Describe(context->GetContextView()));
      view = context->GetContextView();
    } else if (what == kDocumentInterfaceID) {
      log.push_back("document from " + Describe(document) + " to " + Describe(context->GetContextDocument()));
      document = context->GetContextDocument();
    }
  }
  void LazyUpdate(ISubject*, const NxIID&) override {}
  NxIID GetAttachIID() const override { return kObserverInterfaceID; }

  static std::string Describe(IControlView* v) {
    if (!v) return "none";
    return "a view " + std::to_string(static_cast<int>(v->GetFrame().Width())) + " wide";
  }
  static std::string Describe(IDocument* d) { return d ? d->GetName().GetUTF8String() : "none"; }

  IActiveContext* context;
  // Must be set before the follower is attached for application state changes: Update calls it
  // without a check, and an empty std::function throws when called.
  std::function<int32()> documentsOpen;
  IControlView* view = nullptr;
  IDocument* document = nullptr;
  std::vector<std::string> log;
};

// Members are destroyed in reverse order, so the follower and the interface pointers go before the
// host does. TearDown runs earlier still and detaches the follower while both it and the subject
// are alive.
class ActiveContextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(host.IsRunning()) << host.ErrorText();
    context = InterfacePtr<IActiveContext>(host.Session(), kActiveContextInterfaceID);
    ASSERT_TRUE(context);
    // The follower is built with a null context, so it needs the real one before it is attached:
    // its first Update already reads from it.
    follower.context = context.get();
    subject = InterfacePtr<ISubject>(context.get(), kSubjectInterfaceID);
    ASSERT_TRUE(subject);
    subject->AttachObserver(&follower, kActiveContextProtocol);
  }
  void TearDown() override {
    // The subject is null when SetUp stopped early, or when a test has already detached the
    // follower and let the subject go.
    if (subject) subject->DetachObserver(&follower, kActiveContextProtocol);
  }

  // On failure this reports the parser's errors and returns a null pointer instead of ending the
  // test, since gtest's ASSERT macros can't be used in a function that returns a value.
  InterfacePtr<IDocument> Open(const char* name) {
    std::vector<std::string> errors;
    InterfacePtr<IDocument> d = host.OpenDocumentFromJson(DocumentJson(name), errors);
    EXPECT_TRUE(d) << ::testing::PrintToString(errors);
    return d;
  }

  TestHost host;
  InterfacePtr<IActiveContext> context;
  InterfacePtr<ISubject> subject;
  ContextFollower follower{nullptr};
};

TEST_F(ActiveContextTest, FollowsTheFrontDocumentAndViewAndAnnouncesBeforeEitherGoes) {
  EXPECT_EQ(context->GetContextView(), nullptr);
  EXPECT_EQ(context->GetContextDocument(), nullptr);
  InterfacePtr<IDocument> first = Open("First");
  InterfacePtr<IDocument> second = Open("Second");
  EXPECT_EQ(context->GetContextDocument(), second.get());
  EXPECT_EQ(context->GetContextView(), host.FrontView().get());
  // Makes this view 300 wide, so that the log can tell it from the others, which open 800 wide.
  LayoutView::SetFrame(host.FrontView().get(), NxRect(0, 0, 300, 200));

  // A second view of the front document becomes the context's view, and its
  // closing hands the context back to the first view.
  InterfacePtr<IControlView> extra = LayoutView::Open(second.get());
  EXPECT_EQ(context->GetContextView(), extra.get());
  LayoutView::Close(extra.get());
  // Released here so that no reference held by the test outlives the closing of the document
  // below.
  extra.reset();

  EXPECT_TRUE(host.CloseDocument(second.get()));
  second.reset();
  // The first document is front again; closing it leaves nothing.
  EXPECT_EQ(context->GetContextDocument(), first.get());
  EXPECT_TRUE(host.CloseDocument(first.get()));
  first.reset();
  EXPECT_EQ(context->GetContextView(), nullptr);
  EXPECT_EQ(context->GetContextDocument(), nullptr);
  // Opening Second takes two steps: it has no view at first, so the view goes to none and the
  // document changes, and then its own view arrives. The next two lines are the extra view opening
  // and closing. Closing Second moves both parts in one go, the view (300 to 800) ahead of the
  // document.
  EXPECT_EQ(follower.log, (std::vector<std::string>{
                              "document from none to First",
                              "view from none to a view 800 wide",
                              "view from a view 800 wide to none",
                              "document from First to Second",
                              "view from none to a view 800 wide",
                              "view from a view 300 wide to a view 800 wide",
                              "view from a view 800 wide to a view 300 wide",
                              "view from a view 300 wide to a view 800 wide",
                              "document from Second to First",
                              "view from a view 800 wide to none",
                              "document from First to none",
                          }));
}

TEST_F(ActiveContextTest, TheApplicationAnnouncesItQuitsBeforeTheDocumentsClose) {
  InterfacePtr<IDocument> document = Open("Open at the end");
  // The test lets go of the document at once, so that it holds no reference to it when the host
  // shuts down.
  document.reset();
  InterfacePtr<IApplication> app(host.Session()->QueryApplication());
  InterfacePtr<ISubject> appSubject(app.get(), kSubjectInterfaceID);
  ASSERT_TRUE(appSubject);
  appSubject->AttachObserver(&follower, kApplicationStateProtocol);
  // Counts the documents at the moment of the announcement. The logged "1 document(s)" thus shows
  // that the message arrives while the document is still open.
  follower.documentsOpen = [] {
    InterfacePtr<IApplication> application(GetExecutionContextSession()->QueryApplication());
    InterfacePtr<IDocumentList> documents(application->QueryDocumentList());
    return documents->GetDocCount();
  };
  appSubject.reset();
  app.reset();
  // Detached from the context before the shutdown, so what the closing document announces there
  // stays out of the log and the application's line is the last. Resetting the subject afterwards
  // also makes TearDown skip its own detach.
  subject->DetachObserver(&follower, kActiveContextProtocol);
  subject.reset();
  context.reset();
  host.Host().ShutDown();
  EXPECT_EQ(follower.log, (std::vector<std::string>{"document from none to Open at the end",
                                                    "view from none to a view 800 wide",
                                                    "application 302 state 1 status 0 with 1 document(s)"}));
  EXPECT_TRUE(host.Host().Errors().empty()) << ::testing::PrintToString(host.Host().Errors());
}

// Counts the changes of one protocol.
class Counter final : public PlainObject<IObserver> {
 public:
  Counter() : PlainObject({kObserverInterfaceID}) {}
  void AutoAttach() override {}
  void AutoDetach() override {}
  // Ignores the protocol, so a counter has to be attached under just one for its list to mean
  // anything.
  void Update(const ClassID& change, ISubject*, const NxIID&, void*) override { changes.push_back(change); }
  void LazyUpdate(ISubject*, const NxIID&) override {}
  NxIID GetAttachIID() const override { return kObserverInterfaceID; }
  std::vector<ClassID> changes;
};

TEST_F(ActiveContextTest, TheDocumentAnnouncesEachChangeOfItsPageAndTheViewItsZoom) {
  std::vector<std::string> errors;
  InterfacePtr<IDocument> document = host.OpenDocumentFromJson(R"({"spreads": [{"pages": [[0, 0, 600, 800]],
    "items": [{"type": "frame", "bounds": [10, 10, 50, 50]}]}]})", errors);
  ASSERT_TRUE(document) << ::testing::PrintToString(errors);
  Counter page, zoom;
  InterfacePtr<ISubject> documentSubject(document.get(), kSubjectInterfaceID);
  documentSubject->AttachObserver(&page, kObservedDocumentProtocol);
  InterfacePtr<IControlView> view(context->GetContextView());
  // GetContextView returns a pointer without a reference, while an InterfacePtr built from a raw
  // pointer takes one over and releases it at the end. This AddRef supplies the reference it will
  // release.
  view->AddRef();
  InterfacePtr<ISubject> viewSubject(view.get(), kSubjectInterfaceID);
  viewSubject->AttachObserver(&zoom, kObservedViewProtocol);

  IDataBase* db = GetDataBase(document.get());
  // The JSON has a single spread with a single item, so the first entry in paint order is the
  // frame.
  const UID frame = PageModel::PaintOrder(db, PageModel::Spreads(db).front()).front();
  EXPECT_TRUE(PageModel::SetFill(db, frame, true, 0xFF112233));
  EXPECT_TRUE(PageModel::SetStroke(db, frame, true, 0xFF000000, 2.0));
  LayoutView::SetScale(view.get(), 2.0);
  // The fill and the stroke give one message each, and the scale gives one to the view. Comparing
  // the full lists also shows that the zoom does not reach the document's observer, nor the edits
  // the view's.
  EXPECT_EQ(page.changes, (std::vector<ClassID>{kDocumentChangeMessage, kDocumentChangeMessage}));
  EXPECT_EQ(zoom.changes, (std::vector<ClassID>{kViewChangeMessage}));
  // Both counters are locals of this test, while the host and its subjects live on until the
  // fixture is destroyed, so they must be detached before the body returns.
  documentSubject->DetachObserver(&page, kObservedDocumentProtocol);
  viewSubject->DetachObserver(&zoom, kObservedViewProtocol);
}

}  // namespace
