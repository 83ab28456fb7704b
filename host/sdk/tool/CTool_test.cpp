/*
 * Exercises the tool base without a host: joining hints, writing and reading the persistent part,
 * and keeping selection and button data. The fixture supplies a boss that answers no interface,
 * and a translation table shared between tests that is emptied after each.
 */
#include "host/sdk/tool/CTool.h"

#include <gtest/gtest.h>

#include "host/sdk/MemoryStream.h"

namespace {

// A boss for a tool built outside the host: answers nothing.
class NoBoss final : public INxUnknown {
 public:
  INxUnknown* QueryInterface(const NxIID&) override { return nullptr; }
  void AddRef() override {}
  // The fixture holds the boss by value, so releasing it must not delete it.
  void Release() override {}
};

class ToolBaseTest : public ::testing::Test {
 protected:
  void TearDown() override { TranslationTable::Clear(); }
  NoBoss boss;
};

TEST_F(ToolBaseTest, HintHasEachTranslatedPartOnALineOfItsOwnInOrder) {
  TranslationTable::Set("kDescription", u"Picks colours");
  TranslationTable::Set("kShift", u"Shift: one point");
  TranslationTable::Set("kLine", u"adds to swatches");
  TranslationTable::Set("kExtras", u"Esc: back");
  CTool tool(&boss, 40, kTrue, kFalse);
  NxString prefix(u"kLine");  // already the user's text: not looked up
  prefix.SetTranslatable(kFalse);
  NxString line("kLine");
  const NxString hint =
      tool.BuildHintString("kDescription", "kShift", "", "kNoSuchKey", "", {prefix, line}, "kExtras");
  // The two empty parts leave no blank lines, and kNoSuchKey, which has no entry, appears as its
  // own text. The marked kLine stays as written while the unmarked one becomes "adds to swatches".
  EXPECT_EQ(hint.GetText(), u"Picks colours\nShift: one point\nkNoSuchKey\nkLine\nadds to swatches\nEsc: back");
  EXPECT_EQ(tool.BuildHintString("kDescription", "", "", "", "", "").GetText(), u"Picks colours");
}

TEST_F(ToolBaseTest, PersistentPartRoundTripsAndABadReadKeepsWhatWasThere) {
  CTool written(&boss, 56, kFalse, kTrue);
  MemoryStream out;
  written.ReadWrite(&out, ImplementationID(1));

  // Starts with a different value in each field (0 against 56, and both flags reversed), so a
  // field that was not read would show.
  CTool read(&boss, 0, kTrue, kFalse);
  MemoryStream in(out.GetBytes());
  read.ReadWrite(&in, ImplementationID(1));
  EXPECT_TRUE(in.IsGood());
  EXPECT_EQ(read.GetPosition(), 56);
  EXPECT_EQ(read.IsShown(), kFalse);
  EXPECT_EQ(read.IsGrouped(), kTrue);

  struct Case {
    const char* what;
    std::vector<uint8> bytes;
  };
  std::vector<uint8> badFlag = out.GetBytes();
  // The position fills bytes 0 to 3, so index 4 is the shown flag.
  badFlag[4] = 7;
  // Losing the last byte spoils only grouped, so this case fails after position and shown were
  // read.
  const Case cases[] = {
      {"truncated", std::vector<uint8>(out.GetBytes().begin(), out.GetBytes().end() - 1)},
      {"a flag byte that is neither 0 nor 1", badFlag},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // These values differ from the written 56, false and true, so a partly applied read would be
    // noticed.
    CTool kept(&boss, 3, kTrue, kFalse);
    MemoryStream bad(c.bytes);
    kept.ReadWrite(&bad, ImplementationID(1));
    EXPECT_FALSE(bad.IsGood());
    EXPECT_EQ(kept.GetPosition(), 3);
    EXPECT_EQ(kept.IsShown(), kTrue);
    EXPECT_EQ(kept.IsGrouped(), kFalse);
  }
}

TEST_F(ToolBaseTest, SelectionAndWidgetAreKept) {
  CTool tool(&boss, 1, kTrue, kFalse);
  EXPECT_EQ(tool.IsSelected(), kFalse);
  tool.Select();
  EXPECT_EQ(tool.IsSelected(), kTrue);
  tool.Deselect();
  EXPECT_EQ(tool.IsSelected(), kFalse);
  tool.InitWidget(WidgetID(47747), 9, PluginID(0xBA01), NxRect(0, 0, 26, 22));
  EXPECT_EQ(tool.GetToolWidget().widget, WidgetID(47747));
  EXPECT_EQ(tool.GetToolWidget().value, 9u);
  EXPECT_EQ(tool.GetToolWidget().plugIn, PluginID(0xBA01));
  EXPECT_EQ(tool.GetToolWidget().frame, NxRect(0, 0, 26, 22));
  EXPECT_EQ(tool.GetToolClass(), kInvalidClass);
}

}  // namespace
