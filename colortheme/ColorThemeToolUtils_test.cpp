// Adding the active theme to the front document's swatches, and kind names.
#include "colortheme/ColorThemeToolUtils.h"

#include <gtest/gtest.h>

#include "colortheme/ColorThemeIDs.h"
#include "colortheme/ColorThemeTesting.h"
#include "colortheme/IColorThemeToolPrefs.h"
#include "host/app/swatch/SwatchObjects.h"
#include "host/app/swatch/SwatchUtilities.h"
#include "host/sdk/ErrorUtils.h"

namespace {

using Groups = std::vector<std::vector<std::string>>;

// Pins the swatch colour space to RGB before each test, because the expected swatch names depend
// on it; a test about CMYK switches the preference itself before it adds the theme.
class AddThemeToSwatchesTest : public ColorThemeDocumentTest {
 protected:
  void SetUp() override {
    ColorThemeDocumentTest::SetUp();
    prefs = host.QuerySessionPreferences<IColorThemeToolPrefs>(kColorThemeToolPrefsInterfaceID);
    prefs->SetSwatchColorMode(kSwatchColorModeRGB);
    // Cleared last, so that records left by the setup cannot mix with the sequences and commands a
    // test reads by position.
    host.ClearRecords();
  }

  InterfacePtr<IColorThemeToolPrefs> prefs;
};

TEST_F(AddThemeToSwatchesTest, AllColoursBecomeANewGroupNamedAfterTheKind) {
  StoreActive(kThemeKindColorful, kFiveColors);
  ASSERT_EQ(ColorThemeToolUtils::AddThemeToSwatches(kFalse), kSuccess);
  // The default group comes first and stays empty: adding a whole theme puts its swatches only
  // into the new group, in the order of the theme's colours.
  const Groups expected = {
      {"Swatches"},
      {"Colorful_Theme", "R=255 G=0 B=0", "R=0 G=128 B=0", "R=0 G=0 B=255", "R=255 G=255 B=64", "R=191 G=128 B=64"},
  };
  EXPECT_EQ(ViewGroups(document.get()), expected);
  // One outer sequence around the host's commands.
  ASSERT_FALSE(host.Sequences().empty());
  EXPECT_EQ(host.Sequences()[0].depth, 0);
  // A nested sequence would do as well; what must not occur is a command with a negative sequence,
  // recorded outside of them.
  for (const CommandRecord& c : host.Commands()) EXPECT_GE(c.sequence, 0);
}

TEST_F(AddThemeToSwatchesTest, NamesAreMadeUniqueAndCMYKIsNamedInPercent) {
  prefs->SetSwatchColorMode(kSwatchColorModeCMYK);
  // Two equal reds at indices 0 and 1. Swatches are kept by kind and index, not by colour value,
  // so both are made, and the second needs the " copy" suffix because its name is already taken.
  StoreActive(kThemeKindTriad, Theme({{1, 0, 0}, {1, 0, 0}}));
  ASSERT_EQ(ColorThemeToolUtils::AddThemeToSwatches(kFalse), kSuccess);
  const Groups expected = {
      {"Swatches"},
      {"Triad_Theme", "C=0 M=100 Y=100 K=0", "C=0 M=100 Y=100 K=0 copy"},
  };
  EXPECT_EQ(ViewGroups(document.get()), expected);
}

TEST_F(AddThemeToSwatchesTest, OnlyTheSelectedColourGoesToTheCurrentGroup) {
  StoreActive(kThemeKindDeep, kFiveColors);
  // The index counts from 0, so 2 is the third colour, the blue one in the list of the first test.
  state->SetSelectedColorIndex(2);
  // Compared as a difference, so the test does not depend on how many swatches a fresh document
  // brings along.
  const int32 before = SwatchCount(document.get());
  ASSERT_EQ(ColorThemeToolUtils::AddThemeToSwatches(kTrue), kSuccess);
  EXPECT_EQ(ViewGroups(document.get()), (Groups{{"Swatches", "R=0 G=0 B=255"}}));
  EXPECT_EQ(SwatchCount(document.get()), before + 1);
}

TEST_F(AddThemeToSwatchesTest, StopsAtTheFirstSwatchThatCannotBeMade) {
  prefs->SetSwatchColorMode(kSwatchColorModeCMYK);
  StoreActive(kThemeKindColorful, kFiveColors);
  // The first colour is made and converted; then conversions fail.
  cache->GetOrCreateSwatch(kThemeKindColorful, 0, kTrue);
  InterfacePtr<ISwatchColorSpaceUtils> spaces =
      host.QueryUtils<ISwatchColorSpaceUtils>(kSwatchColorSpaceUtilsInterfaceID);
  // Colour 0 is already in the cache and needs no conversion any more, so the failure first
  // strikes at index 1. The code 9 has to come back unchanged, both as the result and as the
  // global error code.
  static_cast<SwatchColorSpaceUtils*>(spaces.get())->SetFailure(9);
  // Drops the records of the swatch made in advance, so that the first sequence below is the one
  // of the failing call.
  host.ClearRecords();
  EXPECT_EQ(ColorThemeToolUtils::AddThemeToSwatches(kFalse), 9);
  EXPECT_EQ(ErrorUtils::NxGetGlobalErrorCode(), 9);
  // The group holds what was made before the failure.
  EXPECT_EQ(ViewGroups(document.get()), (Groups{{"Swatches"}, {"Colorful_Theme", "C=0 M=100 Y=100 K=0"}}));
  // The sequence is closed on the failure path too, and what it made is kept, not rolled back.
  EXPECT_TRUE(host.Sequences()[0].ended);
}

TEST_F(AddThemeToSwatchesTest, WithoutAFrontDocumentNothingHappens) {
  StoreActive(kThemeKindColorful, kFiveColors);
  ASSERT_TRUE(host.CloseDocument(document.get()));
  document.reset();
  cache.reset();
  // Closing runs the host's close command; what follows must run none.
  host.ClearRecords();
  EXPECT_EQ(ColorThemeToolUtils::AddThemeToSwatches(kFalse), kFailure);
  EXPECT_EQ(ErrorUtils::NxGetGlobalErrorCode(), kFailure);
  EXPECT_TRUE(host.Commands().empty());
}

TEST_F(AddThemeToSwatchesTest, AnEmptyThemeMakesAnEmptyGroup) {
  // Only the kind is made active and no colours are stored for it, so there is nothing to loop
  // over, yet the group is still made and the call succeeds.
  state->SetActiveThemeKind(kThemeKindMuted);
  ASSERT_EQ(ColorThemeToolUtils::AddThemeToSwatches(kFalse), kSuccess);
  EXPECT_EQ(ViewGroups(document.get()), (Groups{{"Swatches"}, {"Muted_Theme"}}));
}

TEST(ColorThemeToolUtils, ThemeKindNamesAreTranslatedKeys) {
  TestHost host;
  ASSERT_TRUE(host.IsRunning()) << host.ErrorText();
  const std::pair<int32, const char16_t*> cases[] = {
      {1, u"Colorful"}, {5, u"Muted"}, {6, u"Shades"}, {8, u"Monochromatic"}, {11, u"Compound"},
  };
  for (const auto& [kind, text] : cases) {
    const NxString name = ColorThemeToolUtils::GetThemeKindName(kind);
    EXPECT_EQ(name.GetText(), text);
    EXPECT_TRUE(name.IsTranslated());
  }
  // Values just outside 1 to 11, and a negative one. They fall back to the same text as kind 1, so
  // only the translation flags tell the fallback from a real lookup.
  for (int32 kind : {0, 12, -1}) {
    const NxString name = ColorThemeToolUtils::GetThemeKindName(kind);
    EXPECT_EQ(name.GetText(), u"Colorful");
    EXPECT_FALSE(name.IsTranslated());
    EXPECT_FALSE(name.IsTranslatable());
  }
}

}  // namespace
