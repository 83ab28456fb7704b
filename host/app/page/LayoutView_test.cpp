/*
 * Tests layout views through a running TestHost: coordinate conversion, the choice of the front
 * view, and the settings read through the module-facing interfaces. Each test opens a one-spread
 * document from JSON, which also gives the host a front view, then works on views with the
 * LayoutView functions and reads the result back through interfaces. The fixture, and with it the
 * host, is built anew for each test.
 */
#include "host/app/page/LayoutView.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>

#include "host/app/page/ViewSettings.h"
#include "host/app/testing/TestHost.h"
#include "host/sdk/PersistUtils.h"
#include "host/sdk/page/IIntegerData.h"
#include "host/sdk/page/ILayoutUIUtils.h"
#include "host/sdk/page/ILayoutViewData.h"
#include "host/sdk/page/IScreenResolution.h"
#include "host/sdk/page/IViewScale.h"
#include "host/sdk/page/IWidgetParent.h"

namespace {

constexpr char kOneSpread[] = R"({"spreads": [{"pages": [[0, 0, 600, 800]]}]})";

class LayoutViewTest : public ::testing::Test {
 protected:
  // A fatal assertion in SetUp keeps the test body from running on a host that did not start.
  void SetUp() override { ASSERT_TRUE(host.IsRunning()) << host.ErrorText(); }

  InterfacePtr<IDocument> Open() {
    std::vector<std::string> errors;
    InterfacePtr<IDocument> document = host.OpenDocumentFromJson(kOneSpread, errors);
    EXPECT_TRUE(document) << ::testing::PrintToString(errors);
    return document;
  }

  TestHost host;
};

TEST_F(LayoutViewTest, ConversionsFollowZoomScrollAndWindow) {
  InterfacePtr<IDocument> document = Open();
  InterfacePtr<IControlView> view = host.FrontView();
  LayoutView::SetScale(view.get(), 2.0);
  LayoutView::SetScroll(view.get(), {100, 50});
  LayoutView::SetWindowOrigin(view.get(), {30, 40});
  // (110 - 100) * 2 = 20 and (60 - 50) * 2 = 20; adding the window origin 30, 40 then makes the
  // global point 50, 60.
  EXPECT_EQ(view->PasteboardToWindow({110, 60}), NxPoint(20, 20));
  EXPECT_EQ(view->WindowToPasteboard({20, 20}), NxPoint(110, 60));
  EXPECT_EQ(view->WindowToGlobal({20, 20}), NxPoint(50, 60));
  EXPECT_EQ(view->GlobalToPasteboard({50, 60}), NxPoint(110, 60));
  InterfacePtr<ILayoutUIUtils> ui(host.QueryUtils<ILayoutUIUtils>(kLayoutUIUtilsInterfaceID));
  EXPECT_EQ(ui->WindowToPasteboard(view.get(), {20, 20}), NxPoint(110, 60));
  InterfacePtr<IViewScale> scale(view.get(), kViewScaleInterfaceID);
  EXPECT_EQ(scale->GetScale(), 2.0);
  // Scales that are no zoom change nothing.
  LayoutView::SetScale(view.get(), 0.0);
  // NaN compares false with everything, so a plain check for scale <= 0 would let it through.
  LayoutView::SetScale(view.get(), std::numeric_limits<NxReal>::quiet_NaN());
  EXPECT_EQ(scale->GetScale(), 2.0);
}

TEST_F(LayoutViewTest, FrontViewIsTheNewestViewOfTheFrontDocument) {
  InterfacePtr<IDocument> first = Open();
  InterfacePtr<IControlView> firstView = host.FrontView();
  InterfacePtr<IControlView> secondView = LayoutView::Open(first.get());
  EXPECT_EQ(host.FrontView().get(), secondView.get());
  LayoutView::BringToFront(firstView.get());
  EXPECT_EQ(host.FrontView().get(), firstView.get());

  // The newly opened document comes to the front, so its own view wins over both views of the
  // first.
  InterfacePtr<IDocument> other = Open();
  InterfacePtr<IControlView> otherView = host.FrontView();
  EXPECT_NE(otherView.get(), firstView.get());
  InterfacePtr<ILayoutViewData> data(otherView.get(), kLayoutViewDataInterfaceID);
  EXPECT_EQ(data->GetDocumentRef(), GetUIDRef(other.get()));

  // Closing the front document closes its views; its view no longer shows it.
  ASSERT_TRUE(host.CloseDocument(other.get()));
  // The first document is in front again, and of its two views the one brought to front last still
  // wins.
  EXPECT_EQ(host.FrontView().get(), firstView.get());
  // The pointers held here keep the closed view alive; its state has lost its db, hence the
  // invalid reference.
  EXPECT_EQ(data->GetDocumentRef(), kInvalidUIDRef);
  ASSERT_TRUE(host.CloseDocument(first.get()));
  EXPECT_FALSE(host.FrontView());
}

TEST_F(LayoutViewTest, SettingsReadAsTheModuleReadsThem) {
  InterfacePtr<IDocument> document = Open();
  InterfacePtr<IControlView> view = host.FrontView();

  InterfacePtr<IWidgetParent> parent(view.get(), kWidgetParentInterfaceID);
  // QueryParentFor hands over a counted reference, which this InterfacePtr takes.
  InterfacePtr<IIntegerData> flag(static_cast<IIntegerData*>(parent->QueryParentFor(kViewFlagInterfaceID)));
  ASSERT_TRUE(flag);
  EXPECT_EQ(flag->GetInt(), 0);
  LayoutView::SetWindowFlag(view.get(), 1);
  EXPECT_EQ(flag->GetInt(), 1);
  EXPECT_EQ(parent->QueryParentFor(kTextModelInterfaceID), nullptr);

  InterfacePtr<IApplication> application(host.Session()->QueryApplication());
  InterfacePtr<IScreenResolution> screen(application.get(), kScreenResolutionInterfaceID);
  EXPECT_EQ(screen->GetResolution(view.get()), 72.0);
  ViewSettings::SetScreenResolution(96.0);
  EXPECT_EQ(screen->GetResolution(view.get()), 96.0);

  InterfacePtr<IDisplayPrefs> prefs(host.QuerySessionPreferences<IDisplayPrefs>(kDisplayPrefsInterfaceID));
  ASSERT_TRUE(prefs);
  EXPECT_TRUE(prefs->GetFlag());
  ViewSettings::SetDisplayPrefsFlag(kFalse);
  EXPECT_FALSE(prefs->GetFlag());

  InterfacePtr<ILayoutUIUtils> ui(host.QueryUtils<ILayoutUIUtils>(kLayoutUIUtilsInterfaceID));
  // Asks again on each call, so that every check sees the settings as they are at that moment.
  auto frontSetting = [&] {
    InterfacePtr<IDisplaySetting> s(ui->QueryFrontViewDisplaySetting(prefs.get()));
    return std::array<int32, 3>{s->GetValue(0), s->GetValue(1), s->GetValue(2)};
  };
  // A new view has quality 1, whose three values are expected to be 1, 1, 2.
  EXPECT_EQ(frontSetting(), (std::array<int32, 3>{1, 1, 2}));
  LayoutView::SetDisplayQuality(view.get(), 2);
  EXPECT_EQ(frontSetting(), (std::array<int32, 3>{2, 2, 3}));
  // The first argument picks the quality to change, here the view's own 2; the other three replace
  // its values.
  ViewSettings::SetDisplaySetting(2, 2, 1, 0);
  EXPECT_EQ(frontSetting(), (std::array<int32, 3>{2, 1, 0}));
  EXPECT_EQ(ui->QueryFrontViewDisplaySetting(nullptr), nullptr);
}

}  // namespace
