/*
 * Runs the set-current-spread command and the spread utilities against a document opened in a test
 * host. SetUp opens two spreads and takes the view; SetCurrent builds and processes a command, and
 * Current reads the outcome from the view, so the tests compare both the returned code and the
 * view's state.
 */
#include "host/app/page/SetCurrentSpreadCmd.h"

#include <gtest/gtest.h>

#include "host/app/page/PageModel.h"
#include "host/app/testing/TestHost.h"
#include "host/sdk/CmdUtils.h"
#include "host/sdk/HostClassIDs.h"
#include "host/sdk/PersistUtils.h"
#include "host/sdk/page/ILayoutViewData.h"
#include "host/sdk/page/ISpreadUtils.h"

namespace {

// The first spread has two pages side by side and spans 600 by 400; the second starts at y = 1000,
// which leaves a gap from 400 to 1000 that belongs to no spread.
constexpr char kTwoSpreads[] = R"({"spreads": [
    {"pages": [[0, 0, 300, 400], [300, 0, 600, 400]]},
    {"origin": [0, 1000], "pages": [[0, 0, 300, 400]]}]})";

class SpreadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(host.IsRunning()) << host.ErrorText();
    std::vector<std::string> errors;
    document = host.OpenDocumentFromJson(kTwoSpreads, errors);
    ASSERT_TRUE(document) << ::testing::PrintToString(errors);
    db = GetDataBase(document.get());
    view = host.FrontView();
    spreads = PageModel::Spreads(db);
    ASSERT_EQ(spreads.size(), 2u);
  }

  UID Current() const {
    InterfacePtr<ILayoutViewData> data(view.get(), kLayoutViewDataInterfaceID);
    return data->GetCurrentSpread().GetUID();
  }

  ErrorCode SetCurrent(const UIDRef& documentRef, IControlView* target, const UIDList& items) {
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kSetCurrentSpreadCmdClass));
    InterfacePtr<ISetCurrentSpreadCmdData> data(cmd.get(), kSetCurrentSpreadCmdDataInterfaceID);
    // The data must be filled before processing, because Do reads the document and view from it.
    data->Set(documentRef, target);
    cmd->SetItemList(items);
    return CmdUtils::ProcessCommand(cmd.get());
  }

  // Declared first and so destroyed last, after the pointers below have released the document and
  // view.
  TestHost host;
  InterfacePtr<IDocument> document;
  IDataBase* db = nullptr;
  InterfacePtr<IControlView> view;
  std::vector<UID> spreads;
};

TEST_F(SpreadTest, CommandMakesASpreadOfTheViewsDocumentCurrent) {
  EXPECT_EQ(Current(), spreads[0]);
  EXPECT_EQ(SetCurrent(GetUIDRef(document.get()), view.get(), UIDList(UIDRef(db, spreads[1]))), kSuccess);
  EXPECT_EQ(Current(), spreads[1]);
  ASSERT_FALSE(host.Commands().empty());
  EXPECT_EQ(host.Commands().back().cls, kSetCurrentSpreadCmdClass);
  EXPECT_EQ(host.Commands().back().name, u"Set Current Spread");
}

TEST_F(SpreadTest, CommandRefusesWhatIsNoSpreadOfTheView) {
  std::vector<std::string> errors;
  // view keeps pointing at the first document's view, taken in SetUp.
  InterfacePtr<IDocument> other = host.OpenDocumentFromJson(kTwoSpreads, errors);
  IDataBase* otherDb = GetDataBase(other.get());
  struct Case {
    const char* what;
    UIDRef document;
    IControlView* view;
    UIDList items;
  };
  // The empty list and the root object carry the right database, so they pass the command's
  // document check and must be refused by LayoutView::SetCurrentSpread. The two rows for another
  // document each change one side: the item or the document reference.
  const Case cases[] = {
      {"no view", GetUIDRef(document.get()), nullptr, UIDList(UIDRef(db, spreads[1]))},
      {"no spread", GetUIDRef(document.get()), view.get(), UIDList(db)},
      {"not a spread", GetUIDRef(document.get()), view.get(), UIDList(UIDRef(db, db->GetRootUID()))},
      {"another document's spread", GetUIDRef(document.get()), view.get(),
       UIDList(UIDRef(otherDb, PageModel::Spreads(otherDb)[1]))},
      {"another document", GetUIDRef(other.get()), view.get(), UIDList(UIDRef(db, spreads[1]))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(SetCurrent(c.document, c.view, c.items), kFailure);
    // A refusal must also leave the current spread as it was.
    EXPECT_EQ(Current(), spreads[0]);
  }
}

TEST_F(SpreadTest, SpreadUnderAPointAndItsBounds) {
  InterfacePtr<ISpreadUtils> at(host.QueryUtils<ISpreadUtils>(kSpreadUtilsInterfaceID));
  InterfacePtr<ISpreadBoundsUtils> bounds(host.QueryUtils<ISpreadBoundsUtils>(kSpreadBoundsUtilsInterfaceID));
  ASSERT_TRUE(at && bounds);
  // x = 450 is on the first spread's second page, which starts at 300.
  EXPECT_EQ(at->GetSpreadAtPoint(view.get(), {450, 10}), UIDRef(db, spreads[0]));
  EXPECT_EQ(at->GetSpreadAtPoint(view.get(), {10, 1010}), UIDRef(db, spreads[1]));
  EXPECT_EQ(at->GetSpreadAtPoint(view.get(), {10, 700}), kInvalidUIDRef);
  EXPECT_EQ(at->GetSpreadAtPoint(nullptr, {10, 10}), kInvalidUIDRef);
  EXPECT_EQ(bounds->GetPasteboardBounds(UIDRef(db, spreads[0])), NxRect(0, 0, 600, 400));
  // Origin 1000 plus the page height of 400 gives the bottom, 1400.
  EXPECT_EQ(bounds->GetPasteboardBounds(UIDRef(db, spreads[1])), NxRect(0, 1000, 300, 1400));
  EXPECT_EQ(bounds->GetPasteboardBounds(UIDRef(db, db->GetRootUID())), kZeroRect);
}

}  // namespace
