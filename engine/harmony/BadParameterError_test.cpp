/*
 * Checks the text built from each pairing of detail and plain flag, the numeric code, and that the
 * error can be caught and copied through its base class.
 */
#include "engine/harmony/BadParameterError.h"

#include <gtest/gtest.h>

#include <exception>
#include <string>

namespace HarmonyEngine {
namespace {

TEST(BadParameterErrorTest, MessageFromDetailAndPlainFlag) {
  struct Case {
    const char* detail;
    bool plain;
    const char* message;
  } cases[] = {
      {"Region is not part of scheme.", false, "Bad parameter: Region is not part of scheme."},
      {"Region is not part of scheme.", true, "Region is not part of scheme."},
      {"", true, "Bad parameter"},
      {"", false, "Bad parameter: "},
  };
  for (const Case& c : cases) {
    const BadParameterError error(c.detail, c.plain);
    EXPECT_STREQ(error.what(), c.message) << '"' << c.detail << "\" plain " << c.plain;
    // Written as a number to pin the byte order: 0x50, 0x41, 0x52, 0x4D are P, A, R, M, with the
    // first letter in the top byte.
    EXPECT_EQ(error.GetCode(), 0x5041524Du);
  }
}

TEST(BadParameterErrorTest, CaughtAsEveryBaseWithItsCopyIntact) {
  try {
    throw BadParameterError("AddStandardRule called with invalid ruleKind", false);
  } catch (const Error& error) {
    // Copying through the base reference keeps just the Error part, so both text and code have to
    // be stored there.
    const Error copy(error);
    EXPECT_EQ(copy.GetCode(), kBadParameterErrorCode);
    EXPECT_EQ(std::string(copy.what()), "Bad parameter: AddStandardRule called with invalid ruleKind");
  }
  EXPECT_THROW(throw BadParameterError("x", true), std::exception);
  EXPECT_THROW(throw BadParameterError("x", true), BadParameterError);
}

}  // namespace
}  // namespace HarmonyEngine
