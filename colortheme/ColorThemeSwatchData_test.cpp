// The theme swatch cache of a document, with the host's swatches.
#include "colortheme/ColorThemeSwatchData.h"

#include <gtest/gtest.h>

#include "colortheme/ColorThemeIDs.h"
#include "colortheme/ColorThemeTesting.h"
#include "colortheme/IColorThemeToolPrefs.h"
#include "host/app/swatch/SwatchObjects.h"
#include "host/app/swatch/SwatchUtilities.h"
#include "host/sdk/ErrorUtils.h"
#include "host/sdk/MemoryStream.h"

namespace {

using Values = std::vector<int32>;

// Tests compare the cache through its stored form, a run of int32 values: synced generation,
// number of lists, then for each list its slot count, its kind and one UID per slot, with 0 for an
// empty slot.
class ColorThemeSwatchDataTest : public ColorThemeDocumentTest {
 protected:
  void SetUp() override {
    ColorThemeDocumentTest::SetUp();
    // RGB swatches unless a test asks otherwise.
    prefs = host.QuerySessionPreferences<IColorThemeToolPrefs>(kColorThemeToolPrefsInterfaceID);
    prefs->SetSwatchColorMode(kSwatchColorModeRGB);
    // Five colours give valid indexes 0 to 4. The kind is also made the active one, which the
    // calls for the selected swatch depend on.
    StoreActive(kThemeKindColorful, kFiveColors);
    // Drops what the set-up itself recorded, so that tests can count commands and sequences from
    // zero.
    host.ClearRecords();
  }

  // Feeds the values to the cache as raw int32 memory, four bytes each, through the same ReadWrite
  // entry the host uses. Values that break the format can be passed on purpose.
  void ReadStored(const std::vector<int32>& values) {
    std::vector<uint8> bytes(values.size() * 4);
    std::memcpy(bytes.data(), values.data(), bytes.size());
    MemoryStream stream(bytes);
    cache->ReadWrite(&stream, kColorThemeSwatchDataImpl);
  }

  // The raw pointer stays usable because the fixture's spaceUtils member holds the interface; a
  // local pointer would release it on return.
  SwatchColorSpaceUtils* ColorSpaceUtils() {
    spaceUtils = host.QueryUtils<ISwatchColorSpaceUtils>(kSwatchColorSpaceUtilsInterfaceID);
    return static_cast<SwatchColorSpaceUtils*>(spaceUtils.get());
  }

  int32 Uid(const UIDRef& ref) const { return static_cast<int32>(ref.GetUID().Get()); }

  InterfacePtr<IColorThemeToolPrefs> prefs;
  InterfacePtr<ISwatchColorSpaceUtils> spaceUtils;
};

TEST_F(ColorThemeSwatchDataTest, FirstCallFillsTheListUpAndMakesTheSwatch) {
  const int32 before = SwatchCount(document.get());
  state->SetThemePicked();
  const UIDRef swatch = cache->GetOrCreateSwatch(kThemeKindColorful, 3, kTrue);
  ASSERT_NE(swatch.GetUID(), kInvalidUID);
  EXPECT_EQ(swatch.GetDataBase(), DataBase());
  // Generation 0, one list, four slots: asking for index 3 first fills up slots 0 to 2 as empty,
  // then the new UID goes into the last.
  EXPECT_EQ(Stored(), (Values{0, 1, 4, kThemeKindColorful, 0, 0, 0, Uid(swatch)}));
  EXPECT_EQ(SwatchCount(document.get()), before + 1);
  const SwatchView view = ViewSwatch(swatch);
  EXPECT_EQ(view.space, kSwatchSpaceRGB);
  EXPECT_EQ(view.components, (std::vector<NxReal>{1, 1, 0.25}));
  EXPECT_FALSE(state->IsThemePickedNotUsed());
  // Made inside one unnamed sequence, as a host command.
  ASSERT_EQ(host.Commands().size(), 1u);
  EXPECT_EQ(host.Commands()[0].name, u"New Color Swatch");
  ASSERT_EQ(host.Sequences().size(), 1u);
  EXPECT_TRUE(host.Sequences()[0].name.empty());
  EXPECT_TRUE(host.Sequences()[0].ended);
  // Every change of the lists was announced first.
  EXPECT_EQ(host.PreDirtyCount(cache.get()), 3u);
}

TEST_F(ColorThemeSwatchDataTest, TheSameColourGivesTheSameSwatch) {
  const UIDRef first = cache->GetOrCreateSwatch(kThemeKindColorful, 1, kTrue);
  const int32 count = SwatchCount(document.get());
  host.ClearRecords();
  EXPECT_EQ(cache->GetOrCreateSwatch(kThemeKindColorful, 1, kTrue), first);
  // The selected index is still 0 here, so both calls mean colour 0. Whichever runs first makes
  // the swatch and the other finds it.
  EXPECT_EQ(cache->GetOrCreateSelectedSwatch(), cache->GetOrCreateSwatch(kThemeKindColorful, 0, kTrue));
  state->SetSelectedColorIndex(1);
  EXPECT_EQ(cache->GetOrCreateSelectedSwatch(), first);
  // Only colour 0 was new after the count was taken; colour 1 came from its slot each time.
  EXPECT_EQ(SwatchCount(document.get()), count + 1);
}

TEST_F(ColorThemeSwatchDataTest, WithoutCreateAnEmptyCacheAnswersNoneButCountsAsUse) {
  state->SetThemePicked();
  const UIDRef none = cache->GetOrCreateSwatch(kThemeKindBright, 2, kFalse);
  EXPECT_EQ(none, UIDRef(DataBase(), kInvalidUID));
  // Index 2 leaves three empty slots behind although nothing was made.
  EXPECT_EQ(Stored(), (Values{0, 1, 3, kThemeKindBright, 0, 0, 0}));
  EXPECT_FALSE(state->IsThemePickedNotUsed());
  EXPECT_TRUE(host.Commands().empty());
}

TEST_F(ColorThemeSwatchDataTest, InvalidateEmptiesEveryListOnNextUse) {
  const UIDRef old = cache->GetOrCreateSwatch(kThemeKindColorful, 0, kTrue);
  cache->GetOrCreateSwatch(kThemeKindBright, 1, kFalse);
  cache->Invalidate();
  // Nothing happens before the next use.
  EXPECT_EQ(Stored().size(), 2u + 3u + 4u);
  cache->GetOrCreateSwatch(kThemeKindDark, 0, kFalse);
  // The request for Dark brought the generation to 1 and dropped both older lists, not just a list
  // of its own kind.
  EXPECT_EQ(Stored(), (Values{1, 1, 1, kThemeKindDark, 0}));
  const UIDRef renewed = cache->GetOrCreateSwatch(kThemeKindColorful, 0, kTrue);
  EXPECT_NE(renewed.GetUID(), kInvalidUID);
  EXPECT_NE(renewed, old);
}

// Themes belong to the session while each document has its own cache, so a reset has to reach the
// caches of both open documents.
TEST_F(ColorThemeSwatchDataTest, ResettingThemesInvalidatesEveryOpenDocument) {
  InterfacePtr<IDocument> second = host.OpenDocument("Untitled-2");
  const UIDRef ws = second->GetDocWorkSpace();
  InterfacePtr<IColorThemeSwatchData> secondCache(
      static_cast<IColorThemeSwatchData*>(ws.GetDataBase()->Instantiate(ws.GetUID(), kColorThemeSwatchDataInterfaceID)));
  const UIDRef a = cache->GetOrCreateSwatch(kThemeKindColorful, 0, kTrue);
  const UIDRef b = secondCache->GetOrCreateSwatch(kThemeKindColorful, 0, kTrue);
  state->ResetThemes();
  // The reset removed the colours too. Without storing them again, MakeSwatch would find no colour
  // at index 0 and both calls would give kInvalidUID, which also differs from the old swatches.
  StoreActive(kThemeKindColorful, kFiveColors);
  EXPECT_NE(cache->GetOrCreateSwatch(kThemeKindColorful, 0, kTrue), a);
  EXPECT_NE(secondCache->GetOrCreateSwatch(kThemeKindColorful, 0, kTrue), b);
}

TEST_F(ColorThemeSwatchDataTest, ColourSpaceFollowsThePreferencesAndTheDocument) {
  struct Case {
    int32 mode;
    int32 hint;
    int32 space;
  };
  // The Auto rows show the hint deciding, 0 for CMYK and 3 for RGB. The next two show a fixed mode
  // overriding a hint that points the other way, and modes 7 and -1 fall through to RGB.
  const Case cases[] = {
      {kSwatchColorModeAuto, 0, kSwatchSpaceCMYK}, {kSwatchColorModeAuto, 3, kSwatchSpaceRGB},
      {kSwatchColorModeCMYK, 1, kSwatchSpaceCMYK}, {kSwatchColorModeRGB, 0, kSwatchSpaceRGB},
      {7, 0, kSwatchSpaceRGB},                     {-1, 0, kSwatchSpaceRGB},
  };
  InterfacePtr<IDocColorSpaceHint> hint = Workspace<IDocColorSpaceHint>(kDocColorSpaceHintInterfaceID);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " hint " << c.hint);
    prefs->SetSwatchColorMode(static_cast<SwatchColorMode>(c.mode));
    static_cast<DocColorSpaceHint*>(hint.get())->SetColorSpaceHint(c.hint);
    // Without this, slot 4 would still hold the swatch of the previous case, and its colour space
    // would be checked instead of a new one's.
    cache->Invalidate();
    const SwatchView view = ViewSwatch(cache->GetOrCreateSwatch(kThemeKindColorful, 4, kTrue));
    EXPECT_EQ(view.space, c.space);
    // (0.75, 0.5, 0.25) as CMYK: k = 0.25, then (1 - v - k) / (1 - k).
    const std::vector<NxReal> expected =
        c.space == kSwatchSpaceRGB ? std::vector<NxReal>{0.75, 0.5, 0.25} : std::vector<NxReal>{0, 1.0 / 3, 2.0 / 3, 0.25};
    ASSERT_EQ(view.components.size(), expected.size());
    // Compared with a tolerance because thirds have no exact floating-point form.
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(view.components[i], expected[i], 1e-12);
  }
}

TEST_F(ColorThemeSwatchDataTest, AFailedConversionGivesNoSwatchAndTheHostsCode) {
  prefs->SetSwatchColorMode(kSwatchColorModeCMYK);
  // Makes the conversion report 42, a code that differs from kFailure, so the check below shows
  // that the host's own code is passed on and not replaced.
  ColorSpaceUtils()->SetFailure(42);
  const int32 before = SwatchCount(document.get());
  EXPECT_EQ(cache->GetOrCreateSwatch(kThemeKindColorful, 0, kTrue).GetUID(), kInvalidUID);
  EXPECT_EQ(ErrorUtils::NxGetGlobalErrorCode(), 42);
  // The slot was filled up before the attempt but stays empty, which is why the later call tries
  // again instead of finding a swatch that was never converted.
  EXPECT_EQ(Stored(), (Values{0, 1, 1, kThemeKindColorful, 0}));
  // The RGB swatch made before the conversion stays in the document.
  EXPECT_EQ(SwatchCount(document.get()), before + 1);
  EXPECT_TRUE(host.Sequences().back().ended);
  ColorSpaceUtils()->SetFailure(kSuccess);
  EXPECT_EQ(ViewSwatch(cache->GetOrCreateSwatch(kThemeKindColorful, 0, kTrue)).space, kSwatchSpaceCMYK);
}

TEST_F(ColorThemeSwatchDataTest, IndexesWithoutAColourMakeNothing) {
  // Before the list: nothing filled up, no swatch, not counted as use.
  state->SetThemePicked();
  EXPECT_EQ(cache->GetOrCreateSwatch(kThemeKindColorful, -1, kTrue), UIDRef(DataBase(), kInvalidUID));
  EXPECT_EQ(Stored(), (Values{0, 0}));
  EXPECT_TRUE(state->IsThemePickedNotUsed());
  // Past the theme's colours: no swatch, error 1.
  const int32 before = SwatchCount(document.get());
  // Five colours end at index 4, so 5 is the first index out of range.
  EXPECT_EQ(cache->GetOrCreateSwatch(kThemeKindColorful, 5, kTrue).GetUID(), kInvalidUID);
  EXPECT_EQ(ErrorUtils::NxGetGlobalErrorCode(), kFailure);
  // Nothing was stored for Deep, so even index 0 is past the end of its colours.
  EXPECT_EQ(cache->GetOrCreateSwatch(kThemeKindDeep, 0, kTrue).GetUID(), kInvalidUID);
  EXPECT_EQ(SwatchCount(document.get()), before);
}

// Covers two ways a remembered swatch can vanish: taken off the document's swatch list, and its
// UID deleted from the database. The cache is not told of either and has to notice when asked.
TEST_F(ColorThemeSwatchDataTest, SwatchesGoneFromTheDocumentAreMadeAgain) {
  const UIDRef removed = cache->GetOrCreateSwatch(kThemeKindColorful, 0, kTrue);
  const UIDRef deleted = cache->GetOrCreateSwatch(kThemeKindColorful, 1, kTrue);
  InterfacePtr<ISwatchList> list = Workspace<ISwatchList>(kSwatchListInterfaceID);
  static_cast<SwatchList*>(list.get())->Remove(removed.GetUID());
  DataBase()->DeleteUID(deleted.GetUID());
  // With create false the call can only look, so an invalid answer proves the old UID was rejected
  // before any replacement is made.
  EXPECT_EQ(cache->GetOrCreateSwatch(kThemeKindColorful, 0, kFalse).GetUID(), kInvalidUID);
  const UIDRef again = cache->GetOrCreateSwatch(kThemeKindColorful, 0, kTrue);
  EXPECT_NE(again.GetUID(), kInvalidUID);
  EXPECT_NE(again, removed);
  EXPECT_NE(cache->GetOrCreateSwatch(kThemeKindColorful, 1, kTrue), deleted);
}

TEST_F(ColorThemeSwatchDataTest, ForgettingClearsSlotsButWritesNoMissingOne) {
  const UIDRef zero = cache->GetOrCreateSwatch(kThemeKindColorful, 0, kTrue);
  const UIDRef one = cache->GetOrCreateSwatch(kThemeKindColorful, 1, kTrue);
  state->SetSelectedColorIndex(1);
  cache->ForgetSelectedSwatch();
  // Slot 1 is emptied and slot 0 keeps its UID; the list stays two slots long.
  EXPECT_EQ(Stored(), (Values{0, 1, 2, kThemeKindColorful, Uid(zero), 0}));
  // A selected index past the list: nothing is written there.
  state->SetSelectedColorIndex(4);
  cache->ForgetSelectedSwatch();
  EXPECT_EQ(Stored(), (Values{0, 1, 2, kThemeKindColorful, Uid(zero), 0}));
  // Another active kind gets its (empty) list.
  state->SetActiveThemeKind(kThemeKindBright);
  cache->ForgetSelectedSwatch();
  // ListOf added a list for Bright with no slots, written as the pair 0 and its kind; Colorful is
  // untouched.
  EXPECT_EQ(Stored(), (Values{0, 2, 2, kThemeKindColorful, Uid(zero), 0, 0, kThemeKindBright}));
  state->SetActiveThemeKind(kThemeKindColorful);
  cache->ForgetActiveThemeSwatches();
  EXPECT_EQ(Stored(), (Values{0, 2, 2, kThemeKindColorful, 0, 0, 0, kThemeKindBright}));
  EXPECT_NE(cache->GetOrCreateSwatch(kThemeKindColorful, 1, kTrue), one);
}

TEST_F(ColorThemeSwatchDataTest, StoredListsRoundTripUntilFirstUse) {
  // Generation 3 and two lists: Deep with three slots, of which only the middle one is filled, and
  // Muted with one. Reading and writing do not go through GetOrCreateSwatch, so nothing is dropped
  // in between.
  const Values stored = {3, 2, 3, kThemeKindDeep, 0, 77, 0, 1, kThemeKindMuted, 88};
  ReadStored(stored);
  EXPECT_EQ(Stored(), stored);
  ReadStored({5, 0});
  EXPECT_EQ(Stored(), (Values{5, 0}));
}

TEST_F(ColorThemeSwatchDataTest, CorruptStoredListsLeaveTheCacheEmpty) {
  const std::vector<std::pair<const char*, Values>> cases = {
      {"negative list count", {0, -1}},
      {"negative slot count", {0, 1, -2, kThemeKindDeep}},
      {"slot count one past the end", {0, 1, 3, kThemeKindDeep, 5, 6}},
      {"list count past the end", {0, 2, 1, kThemeKindDeep, 5}},
      {"a huge count", {0, 0x7FFFFFFF, 0, kThemeKindDeep}},
      {"cut in the header", {4}},
  };
  for (const auto& [name, values] : cases) {
    SCOPED_TRACE(name);
    // A good read comes first so that each bad one has something to clear. Afterwards the list of
    // Dark must be gone, while generation 9 stays because a rejected read does not replace it.
    ReadStored({9, 1, 1, kThemeKindDark, 12});
    ReadStored(values);
    EXPECT_EQ(Stored(), (Values{9, 0}));
  }
}

TEST_F(ColorThemeSwatchDataTest, ACacheReadFromTheDocumentIsStaleOnFirstUse) {
  // Stored by an earlier session: its swatch stood for another theme's colour.
  const UIDRef old = cache->GetOrCreateSwatch(kThemeKindColorful, 0, kTrue);
  // The stored generation 0 equals the current one, so comparing generations finds nothing out of
  // date. Only the mark left by the read makes the next request drop the list.
  ReadStored({0, 1, 1, kThemeKindColorful, Uid(old)});
  const UIDRef now = cache->GetOrCreateSwatch(kThemeKindColorful, 0, kTrue);
  EXPECT_NE(now, old);
  EXPECT_EQ(Stored(), (Values{0, 1, 1, kThemeKindColorful, Uid(now)}));
}

TEST_F(ColorThemeSwatchDataTest, AReopenedDocumentKeepsItsSwatchesButMakesNewOnesForNewThemes) {
  const UIDRef old = cache->GetOrCreateSwatch(kThemeKindColorful, 0, kTrue);
  const Values stored = Stored();
  const int32 swatches = SwatchCount(document.get());
  // Lets go of the old cache object before the document is reopened; the pointer is fetched again
  // from the new workspace afterwards.
  cache.reset();
  ASSERT_TRUE(host.ReopenDocument(document.get())) << host.ErrorText();
  cache = Workspace<IColorThemeSwatchData>(kColorThemeSwatchDataInterfaceID);
  ASSERT_TRUE(cache);
  // A new object, read from what the old one wrote; the document's swatches stay.
  EXPECT_EQ(Stored(), stored);
  EXPECT_EQ(SwatchCount(document.get()), swatches);
  // The swatch made earlier is still there with its red, (1, 0, 0); being dropped from the cache
  // does not remove it from the document.
  EXPECT_EQ(ViewSwatch(old).components, (std::vector<NxReal>{1, 0, 0}));
  // The themes are the session's: the old swatch is not handed out for them.
  StoreActive(kThemeKindColorful, Theme({{0, 1, 1}}));
  const UIDRef now = cache->GetOrCreateSwatch(kThemeKindColorful, 0, kTrue);
  EXPECT_NE(now, old);
  EXPECT_EQ(ViewSwatch(now).components, (std::vector<NxReal>{0, 1, 1}));
}

}  // namespace
