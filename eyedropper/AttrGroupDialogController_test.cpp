// The options dialog's controller on its boss: opening copies the session
// filters into the working ones, confirming writes them back one command per
// filter, cancelling and resetting leave the session alone.
#include "eyedropper/AttrGroupDialogController.h"

#include <vector>

#include "eyedropper/AttributeGroups.h"
#include "eyedropper/EyeDropperIDs.h"
#include "eyedropper/EyeDropperTesting.h"
#include "host/sdk/widget/WidgetIDs.h"

namespace {

// In the order the dialog writes them back.
const NxIID kConfirmed[] = {
    kEyeStrokeAttrFilterInterfaceID,  kEyeFillAttrFilterInterfaceID,    kEyeCharAttrFilterInterfaceID,
    kEyeParaAttrFilterInterfaceID,    kEyeObjectAttrFilterInterfaceID,  kEyeTableAttrFilterInterfaceID,
    kCJKEyeCharAttrFilterInterfaceID, kCJKEyeParaAttrFilterInterfaceID, kMEEyeCharAttrFilterInterfaceID,
    kMEEyeParaAttrFilterInterfaceID,
};

class AttrGroupDialogControllerTest : public EyeDropperHostTest {
 protected:
  void SetUp() override {
    EyeDropperHostTest::SetUp();
    dialog = host.CreateObject<IDialogController>(kAttrGroupDialogBossClass, kDialogControllerInterfaceID);
    ASSERT_TRUE(dialog);
  }

  InterfacePtr<IEyeAttrFilter> Working(const NxIID& iid) { return InterfacePtr<IEyeAttrFilter>(dialog.get(), iid); }

  std::vector<FilterState> Session() {
    std::vector<FilterState> states;
    for (const NxIID& iid : kConfirmed) states.push_back(StateOf(SessionFilter(iid).get()));
    return states;
  }
  std::vector<FilterState> Dialog() {
    std::vector<FilterState> states;
    for (const NxIID& iid : kConfirmed) states.push_back(StateOf(Working(iid).get()));
    return states;
  }

  // Session filters unlike the new ones: every category edited its own way.
  void EditSession() {
    SessionFilter(kEyeStrokeAttrFilterInterfaceID)->SetEnabled(false);
    SessionFilter(kEyeFillAttrFilterInterfaceID)->Clear();
    SessionFilter(kEyeCharAttrFilterInterfaceID)->SetStyleIncluded(false);
    SessionFilter(kEyeParaAttrFilterInterfaceID)->SetGroupOn(gParaAttributeGroups[1].id, false);
    SessionFilter(kEyeObjectAttrFilterInterfaceID)->InsertClass(ClassID(6955), 0);
    SessionFilter(kEyeTableAttrFilterInterfaceID)->InsertClass(ClassID(28260), -2);
    SessionFilter(kEyeTableAttrFilterInterfaceID)->InsertClass(ClassID(28260), -2);
    SessionFilter(kCJKEyeCharAttrFilterInterfaceID)->SetEnabled(false);
    SessionFilter(kCJKEyeParaAttrFilterInterfaceID)->Clear();
    SessionFilter(kMEEyeCharAttrFilterInterfaceID)->SetStyleIncluded(false);
    SessionFilter(kMEEyeParaAttrFilterInterfaceID)->SetGroupOn(gMEParaAttributeGroups[0].id, false);
  }

  InterfacePtr<IDialogController> dialog;
};

TEST_F(AttrGroupDialogControllerTest, OpeningCopiesEverySessionFilter) {
  EditSession();
  const std::vector<FilterState> session = Session();
  ASSERT_FALSE(Dialog() == session);
  host.ClearRecords();
  dialog->InitializeDialogFields(nullptr);
  EXPECT_TRUE(Dialog() == session);
  EXPECT_TRUE(Session() == session);
  EXPECT_TRUE(host.Commands().empty());
}

TEST_F(AttrGroupDialogControllerTest, ConfirmingWritesTenCommandsInOrder) {
  EditSession();
  dialog->InitializeDialogFields(nullptr);
  // The user's edits: fill unchecked, a character group off, paragraph style off.
  auto fill = Working(kEyeFillAttrFilterInterfaceID);
  fill->InsertClass(ClassID(1), -2);
  fill->SetEnabled(false);
  Working(kEyeCharAttrFilterInterfaceID)->SetGroupOn(gCharAttributeGroups[0].id, false);
  Working(kEyeParaAttrFilterInterfaceID)->SetStyleIncluded(false);
  // Stroke and fill carry no style; what their working copies say of it is not written.
  Working(kEyeStrokeAttrFilterInterfaceID)->SetStyleIncluded(false);
  const FilterState table = StateOf(SessionFilter(kEyeTableAttrFilterInterfaceID).get());
  std::vector<FilterState> expected = Dialog();
  expected[0].style = true;
  expected[1].style = true;

  host.ClearRecords();
  dialog->ApplyDialogFields(nullptr, kOKButtonWidgetID);
  ASSERT_EQ(host.Commands().size(), std::size(kConfirmed));
  for (const CommandRecord& record : host.Commands()) {
    EXPECT_EQ(record.cls, kSetEyeDropperPrefsCmdClass);
    EXPECT_EQ(record.result, kSuccess);
  }
  // Each command reached its own filter, in order: the PreDirty notices name them so.
  std::vector<const void*> written;
  for (const auto& notice : host.PreDirties())
    if (written.empty() || written.back() != notice.impl) written.push_back(notice.impl);
  std::vector<const void*> order;
  for (const NxIID& iid : kConfirmed) order.push_back(SessionFilter(iid).get());
  EXPECT_EQ(written, order);

  EXPECT_TRUE(Session() == expected);
  EXPECT_TRUE(StateOf(SessionFilter(kEyeTableAttrFilterInterfaceID).get()) == table);

  // Reopening shows what was confirmed.
  for (const NxIID& iid : kConfirmed) Working(iid)->Clear();
  dialog->InitializeDialogFields(nullptr);
  EXPECT_TRUE(Dialog() == Session());
}

TEST_F(AttrGroupDialogControllerTest, CancelAndResetLeaveTheSessionAlone) {
  EditSession();
  const std::vector<FilterState> session = Session();
  dialog->InitializeDialogFields(nullptr);
  for (const NxIID& iid : kConfirmed) {
    Working(iid)->Clear();
    Working(iid)->SetEnabled(false);
  }
  // A dialog without its tree: nothing to rebuild or tell, and no crash.
  dialog->ResetDialogFields(nullptr);
  EXPECT_TRUE(Dialog() == session);
  for (const NxIID& iid : kConfirmed) Working(iid)->Clear();
  dialog->UserCancelled(nullptr);
  EXPECT_TRUE(Session() == session);
  EXPECT_TRUE(host.Commands().empty());
  dialog->InitializeDialogFields(nullptr);
  EXPECT_TRUE(Dialog() == session);
}

}  // namespace
