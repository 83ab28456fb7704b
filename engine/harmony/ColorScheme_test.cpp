/*
 * Exercises a scheme through its public calls and records what it announces. MessageLog and
 * CallbackLog write into one shared Log, so a single comparison checks which messages and
 * callbacks came and in what order. Tests clear the log, or attach the listener late, to leave out
 * the announcements of their own setup. Expected entries are the four letters of a message code or
 * the name given to a callback.
 */
#include "engine/harmony/ColorScheme.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/harmony/BadParameterError.h"
#include "engine/harmony/StandardHarmonyRule.h"

namespace HarmonyEngine {
namespace {

using VantuUtils::CountedObject;
using VantuUtils::CountedPtr;
using VantuUtils::MakeCounted;
using Log = std::vector<std::string>;

// Unpacks a code from the top byte down, so that kRegionListChangedMessage is logged as "RlCg" and
// can be compared with a readable literal.
std::string CodeText(uint32 code) {
  return {static_cast<char>(code >> 24), static_cast<char>(code >> 16), static_cast<char>(code >> 8),
          static_cast<char>(code)};
}

// Logs the scheme's messages with what their data says.
class MessageLog : public SListener {
 public:
  explicit MessageLog(Log& log) : log_(log) {}
  void ListenToMessage(uint32 message, void* data) override {
    std::string entry = CodeText(message);
    if (message == kRegionListChangedMessage) entry += "=" + std::to_string(*static_cast<int32*>(data));
    if (message == kBaseColorMovedMessage || message == kRegionsMovedMessage) {
      // The copy holds counted references, so the scheme and region live on until the next pair
      // replaces them or the log object is destroyed.
      lastPair = *static_cast<SchemeRegionPair*>(data);
    }
    // Marks data that should have been null, so a bare "CPCg" in the expected log also proves the
    // null pointer.
    if (message == kColorSpaceChangedMessage && data != nullptr) entry += " with data";
    log_.push_back(entry);
  }
  SchemeRegionPair lastPair;

 private:
  Log& log_;
};

// Logs its name on each call, which tells the callbacks of several regions and the scheme apart in
// one log.
class CallbackLog : public ChangeCallback {
 public:
  CallbackLog(std::string name, Log& log) : name_(std::move(name)), log_(log) {}
  void Changed(CountedPtr<CountedObject> changed) override {
    log_.push_back(name_);
    // A plain pointer for comparing identity; it holds no reference and so does not affect when
    // the object is destroyed.
    lastChanged = changed.get();
  }
  CountedObject* lastChanged = nullptr;

 private:
  std::string name_;
  Log& log_;
};

// Makes a region with hue offset 10 that joins the scheme as it is constructed, which broadcasts
// kRegionListChangedMessage. Callers may ignore the result, since the scheme holds its own
// reference.
CountedPtr<RelativeColorRegion> AddRegion(const CountedPtr<ColorScheme>& scheme, float saturation,
                                          float brightness) {
  return MakeCounted<RelativeColorRegion>(scheme, 10.0f, saturation, brightness, uint8{1});
}

TEST(ColorSchemeTest, StartsCustomWithItsOwnColorSpace) {
  const auto scheme = MakeCounted<ColorScheme>(30.0f, nullptr);
  EXPECT_EQ(scheme->GetKind(), kCustomSchemeKind);
  EXPECT_EQ(scheme->GetAngle(), 30.0f);
  EXPECT_EQ(scheme->CountRegions(), 0u);
  EXPECT_TRUE(scheme->GetBaseColor() == CylindricalColor(0, 1, 1));
  ASSERT_TRUE(scheme->GetColorSpace());
  EXPECT_TRUE(scheme->GetColorSpace()->HasListener(scheme.get()));
  // With an empty list the search for a base region falls through to null.
  EXPECT_FALSE(scheme->GetBaseRegion());
}

// Traces the bounds over four regions: saturation offsets 0, 0.1, -0.1 and 0.2 end at -0.1 to 0.2,
// and brightness offsets 0, -0.2, 0.4 and 0 end at -0.2 to 0.4.
TEST(ColorSchemeTest, AddRegionWidensBoundsInsertsAndAnnounces) {
  Log log;
  MessageLog listener(log);
  const auto scheme = MakeCounted<ColorScheme>(0.0f, nullptr);
  scheme->AddListener(&listener);
  const auto first = AddRegion(scheme, 0.0f, 0.0f);
  const auto second = AddRegion(scheme, 0.1f, -0.2f);
  AddRegion(scheme, -0.1f, 0.4f);
  // Stands in for a rule's stamp, so the later check shows that AddRegion itself made the scheme
  // custom again.
  scheme->SetKind(6);
  // Made without a scheme, so it enters the list just once, through the explicit AddRegion call
  // with a position.
  const auto inFront = MakeCounted<RelativeColorRegion>(nullptr, 0.0f, 0.2f, 0.0f, uint8{1});
  scheme->AddRegion(inFront, second);
  scheme->AddRegion(nullptr, nullptr);  // nothing happens

  // Three entries come from the helper and one from inFront; the null region adds none.
  EXPECT_EQ(log, (Log{"RlCg=1", "RlCg=1", "RlCg=1", "RlCg=1"}));
  EXPECT_EQ(scheme->GetKind(), kCustomSchemeKind);
  ASSERT_EQ(scheme->CountRegions(), 4u);
  EXPECT_EQ(scheme->GetRegion(0), first);
  EXPECT_EQ(scheme->GetRegion(1), inFront);
  EXPECT_EQ(scheme->GetRegion(2), second);
  EXPECT_FLOAT_EQ(scheme->GetSaturationBounds().lowest, -0.1f);
  EXPECT_FLOAT_EQ(scheme->GetSaturationBounds().highest, 0.2f);
  EXPECT_FLOAT_EQ(scheme->GetBrightnessBounds().lowest, -0.2f);
  EXPECT_FLOAT_EQ(scheme->GetBrightnessBounds().highest, 0.4f);
  scheme->RemoveListener(&listener);
}

TEST(ColorSchemeTest, AddRegionInFrontOfAStrangerThrowsAndChangesNothing) {
  const auto scheme = MakeCounted<ColorScheme>(0.0f, nullptr);
  const auto other = MakeCounted<ColorScheme>(0.0f, nullptr);
  AddRegion(scheme, 0.0f, 0.0f);
  const auto stranger = AddRegion(other, 0.0f, 0.0f);
  scheme->SetKind(6);
  // Offsets this wide would show up in the bounds if they were widened before the position was
  // checked.
  const auto wide = MakeCounted<RelativeColorRegion>(nullptr, 0.0f, 0.9f, -0.9f, uint8{1});
  try {
    scheme->AddRegion(wide, stranger);
    FAIL() << "no error";
  } catch (const BadParameterError& error) {
    EXPECT_STREQ(error.what(), "Bad parameter: Region is not part of scheme.");
  }
  EXPECT_EQ(scheme->CountRegions(), 1u);
  EXPECT_EQ(scheme->GetKind(), 6);
  EXPECT_EQ(scheme->GetSaturationBounds().highest, 0.0f);
  EXPECT_EQ(scheme->GetBrightnessBounds().lowest, 0.0f);
}

TEST(ColorSchemeTest, SetBaseColorAnnouncesOnlyRealMovesOfASchemeWithABaseRegion) {
  Log log;
  MessageLog listener(log);
  const auto scheme = MakeCounted<ColorScheme>(0.0f, nullptr);
  scheme->AddListener(&listener);

  scheme->SetBaseColor(CylindricalColor(0, 1, 1), true);  // the base colour already
  // The colour is stored before the search for a base region, so it changes even though nothing is
  // announced.
  scheme->SetBaseColor(CylindricalColor(120, 0.5f, 0.5f), true);  // no base region yet
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(scheme->GetBaseColor() == CylindricalColor(120, 0.5f, 0.5f));

  const auto base = MakeCounted<RelativeColorRegion>(scheme, 0.0f, 0.0f, 0.0f, uint8{1});
  const auto other = AddRegion(scheme, 0.1f, 0.1f);
  const auto schemeCallback = MakeCounted<CallbackLog>("scheme", log);
  scheme->SetCallback(schemeCallback);
  base->SetCallback(MakeCounted<CallbackLog>("base", log));
  other->SetCallback(MakeCounted<CallbackLog>("other", log));
  // Drops the entries logged while the two regions were added.
  log.clear();

  scheme->SetBaseColor(CylindricalColor(200, 0.5f, 0.5f), false);
  // Without notify, the base colour message and the region callbacks are left out, but the
  // scheme's callback and the final message still come.
  EXPECT_EQ(log, (Log{"scheme", "RGMv"}));
  EXPECT_EQ(listener.lastPair.scheme, scheme);
  EXPECT_EQ(listener.lastPair.region, base);
  EXPECT_EQ(schemeCallback->lastChanged, scheme.get());

  log.clear();
  scheme->SetBaseColor(CylindricalColor(210, 0.5f, 0.5f), true);
  EXPECT_EQ(log, (Log{"AbMv", "base", "other", "scheme", "RGMv"}));
  // listener.lastPair still holds the scheme, which therefore outlives its local pointer and is
  // destroyed together with the listener's members. The listener has to leave the list before
  // that.
  scheme->RemoveListener(&listener);
}

TEST(ColorSchemeTest, ResetRegionsLeavesTheBaseRegionAloneAndSilently) {
  Log log;
  MessageLog listener(log);
  const auto space = MakeCounted<HarmonyColorSpace>();
  const auto rule = MakeCounted<StandardHarmonyRule>(StandardRuleKind::Analogous);
  CountedPtr<ColorScheme> scheme;
  rule->CreateScheme(scheme, nullptr, space);
  ASSERT_EQ(scheme->CountRegions(), 5u);
  const auto base = scheme->GetRegion(0);
  // Held here so that the region survives its removal and its cleared link can be checked.
  const auto removed = scheme->GetRegion(3);
  // Joined after the rule has built its five regions, so the log covers the reset alone.
  scheme->AddListener(&listener);

  scheme->ResetRegions(45.0f);
  EXPECT_TRUE(log.empty());
  ASSERT_EQ(scheme->CountRegions(), 1u);
  EXPECT_EQ(scheme->GetRegion(0), base);
  EXPECT_TRUE(base->IsBaseRegion());
  EXPECT_EQ(removed->GetScheme(), nullptr);
  EXPECT_EQ(scheme->GetKind(), kCustomSchemeKind);
  EXPECT_EQ(scheme->GetAngle(), 45.0f);
  EXPECT_EQ(scheme->GetSaturationBounds().highest, 0.0f);
  EXPECT_EQ(scheme->GetBrightnessBounds().highest, 0.0f);
  scheme->RemoveListener(&listener);
}

// The empty scheme skips the removal loop, while the other case runs it until the list is empty.
// Both then get a new base region.
TEST(ColorSchemeTest, ResetRegionsMakesABaseRegionWhenThereIsNone) {
  struct Case {
    const char* what;
    bool withRegions;
  } cases[] = {{"empty scheme", false}, {"regions but no base region", true}};
  for (const Case& c : cases) {
    Log log;
    MessageLog listener(log);
    const auto scheme = MakeCounted<ColorScheme>(0.0f, nullptr);
    CountedPtr<RelativeColorRegion> old;
    if (c.withRegions) {
      old = AddRegion(scheme, 0.1f, 0.0f);
      AddRegion(scheme, 0.0f, -0.2f);
    }
    scheme->AddListener(&listener);
    scheme->ResetRegions(0.0f);
    // The one message comes from the new base region joining the scheme; the two removals in the
    // second case add nothing.
    EXPECT_EQ(log, (Log{"RlCg=1"})) << c.what;
    ASSERT_EQ(scheme->CountRegions(), 1u) << c.what;
    EXPECT_TRUE(scheme->GetRegion(0)->IsBaseRegion()) << c.what;
    if (old) {
      EXPECT_EQ(old->GetScheme(), nullptr) << c.what;
    }
    scheme->RemoveListener(&listener);
  }
}

TEST(ColorSchemeTest, ColorSpaceChangesMoveTheListenerAndAreAnnounced) {
  Log log;
  MessageLog listener(log);
  const auto first = MakeCounted<HarmonyColorSpace>();
  const auto second = MakeCounted<HarmonyColorSpace>();
  const auto scheme = MakeCounted<ColorScheme>(0.0f, first);
  const auto region = AddRegion(scheme, 0.0f, 0.0f);
  region->SetCallback(MakeCounted<CallbackLog>("region", log));
  scheme->SetCallback(MakeCounted<CallbackLog>("scheme", log));
  scheme->AddListener(&listener);
  log.clear();

  scheme->SetColorSpace(first);
  // Setting the same colour space returns early, before the listener is moved or anything is
  // announced.
  EXPECT_TRUE(log.empty());
  scheme->SetColorSpace(second);
  EXPECT_EQ(log, (Log{"scheme", "region", "CPCg"}));
  EXPECT_FALSE(first->HasListener(scheme.get()));
  EXPECT_TRUE(second->HasListener(scheme.get()));
  // The local pointer is the one reference left, so the scheme has let go of the replaced space.
  EXPECT_EQ(first->GetReferenceCount(), 1);

  // A change announced by the colour space is passed on; other messages are not.
  log.clear();
  second->BroadcastMessage(kColorSpaceChangedMessage, nullptr);
  // This code is not relayed, so the log below holds a single round of announcements for two
  // broadcasts.
  second->BroadcastMessage(kRegionsMovedMessage, nullptr);
  EXPECT_EQ(log, (Log{"scheme", "region", "CPCg"}));

  // The null check comes before the old space is left, which is why the scheme still has the
  // second one afterwards.
  EXPECT_THROW(scheme->SetColorSpace(nullptr), BadParameterError);
  EXPECT_EQ(scheme->GetColorSpace(), second);
  scheme->RemoveListener(&listener);
}

TEST(ColorSchemeTest, DestructionLeavesTheColorSpaceAndUnlinksSurvivingRegions) {
  const auto space = MakeCounted<HarmonyColorSpace>();
  auto scheme = MakeCounted<ColorScheme>(0.0f, space);
  const auto survivor = AddRegion(scheme, 0.0f, 0.1f);
  // Hue 100 makes the two outcomes differ: a region still linked to the scheme would not give the
  // hue of 10 expected below.
  scheme->SetBaseColor(CylindricalColor(100, 0.5f, 0.5f), false);
  ASSERT_EQ(space->CountListeners(), 1u);

  // Releases the last reference, as the region's link back to the scheme is a plain pointer and
  // does not keep it alive.
  scheme.reset();
  EXPECT_EQ(space->CountListeners(), 0u);
  EXPECT_EQ(space->GetReferenceCount(), 1);
  EXPECT_EQ(survivor->GetScheme(), nullptr);
  // It computes as a region without a scheme: from (0, 1, 1).
  const CylindricalColor color = survivor->GetColor();
  // Hue 0 plus the offset 10; brightness stays at 1 although the region's offset is 0.1.
  EXPECT_FLOAT_EQ(color.GetHue(), 10.0f);
  EXPECT_FLOAT_EQ(color.GetBrightness(), 1.0f);
}

// Init leaves the scheme's kind as it was and InitAll sets it back to custom. This is why
// ResetRegions, which calls Init on the base region, sets the kind itself.
TEST(ColorSchemeTest, InitAllOnARegionMakesARuleBuiltSchemeCustom) {
  const auto scheme = MakeCounted<ColorScheme>(0.0f, nullptr);
  const auto region = AddRegion(scheme, 0.0f, 0.0f);
  scheme->SetKind(11);
  region->Init(0.0f, 0.0f, 0.1f, 1);
  EXPECT_EQ(scheme->GetKind(), 11);
  region->InitAll(0.0f, 0.0f, 0.1f, 1, 0.0f, 0, 1, 1);
  EXPECT_EQ(scheme->GetKind(), kCustomSchemeKind);
}

}  // namespace
}  // namespace HarmonyEngine
