/*
 * Tests JsonValue through its text form: a JSON text is parsed from an in-memory stream, the value
 * is copied, changed or left as it is, and the text written from it is compared with a literal.
 * Two small helpers do the parsing and writing for most tests, and the wider checks are tables
 * whose rows hold an input, its limits and the expected outcome. The tests share no values. One of
 * them changes process-wide state, the numeric locale and an environment variable, and resets both
 * before it compares.
 */
#include "qorvia/serialize/JsonValue.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <sstream>
#include <string>

namespace qorvia {
namespace serialize {
namespace {

// Puts the text in a new stream, so error positions are plain offsets into it. A std::string
// parameter lets a text hold NUL characters, provided the caller builds it with an explicit
// length.
bool ParseText(const std::string& text, JsonValue& out, JsonParseError& error, std::uint32_t depthLimit = 0,
               std::uint32_t listLimit = 0) {
  std::istringstream in(text);
  return JsonValue::Parse(out, in, error, depthLimit, listLimit);
}

// The text starts out non-empty, so a Write that appended instead of replacing would spoil the
// comparisons made through this helper.
std::string Compact(const JsonValue& value) {
  std::string text = "not replaced";
  JsonValue::Write(value, text, false);
  return text;
}

struct RoundTrip {
  const char* input;
  const char* compact;
};

TEST(JsonValueParse, ReadsAndWritesBackInNameOrder) {
  // Numbers become doubles and are written with six significant digits: 0.123456789 gives
  // 0.123457, and 1234567 needs an exponent, 1.23457e+06. The two longest integers reach the
  // handler as 64-bit integers and are converted there. In the repeated name "a", the second value
  // takes over the member made by the first.
  const RoundTrip cases[] = {
      {R"({"b":1,"a":[true,null,"x"]})", R"({"a":[true,null,"x"],"b":1})"},
      {R"({"a":1,"a":2})", R"({"a":2})"},
      {R"({"":"first","b":{},"a":[]})", R"({"":"first","a":[],"b":{}})"},
      {R"([3, 2.0, 0.123456789, -0.5, 1e20, 1234567, 18446744073709551615, -9007199254740993])",
       R"([3,2,0.123457,-0.5,1e+20,1.23457e+06,1.84467e+19,-9.0072e+15])"},
      {" \n\t[\"tab\\t\\\"q\\\" \\u00e9\"] \n", "[\"tab\\t\\\"q\\\" \xC3\xA9\"]"},
      {R"({"B":1,"a":2,"_":3})", R"({"B":1,"_":3,"a":2})"},  // byte order, not case-folded
      {"[[[]],{}]", "[[[]],{}]"},
  };
  for (const auto& c : cases) {
    JsonValue value;
    JsonParseError error;
    // ASSERT leaves the test at the first text that fails to parse, since comparing a partly read
    // value would only add noise.
    ASSERT_TRUE(ParseText(c.input, value, error)) << c.input << ": " << error.message;
    EXPECT_EQ(Compact(value), c.compact) << c.input;
  }
}

TEST(JsonValueParse, TypesOfWhatIsRead) {
  JsonValue value;
  JsonParseError error;
  // The value of "u" is 2 to the power 32, one more than 32 bits can hold, so it takes a different
  // handler call from "n", yet both must end up as numbers.
  ASSERT_TRUE(ParseText(R"({"n":7,"u":4294967296,"d":1.5,"s":"t","t":true,"z":null,"a":[],"o":{}})", value,
                        error));
  // The reference points into value, so value must not be parsed into or cleared while it is used.
  // Lookups go through at() because operator[] would insert and does not exist on a const map.
  const JsonValue::Object& members = value.GetObject();
  ASSERT_EQ(members.size(), 8u);
  EXPECT_EQ(members.at("n").GetNumber(), 7.0);
  EXPECT_EQ(members.at("u").GetNumber(), 4294967296.0);
  EXPECT_EQ(members.at("d").GetNumber(), 1.5);
  EXPECT_EQ(members.at("s").GetString(), "t");
  EXPECT_TRUE(members.at("t").GetBool());
  EXPECT_EQ(members.at("z").GetType(), JsonValue::kJsonNull);
  EXPECT_TRUE(members.at("a").GetArray().empty());
  EXPECT_TRUE(members.at("o").GetObject().empty());
}

TEST(JsonValueParse, EscapedNulKeepsTheStringLength) {
  JsonValue value;
  JsonParseError error;
  // In the raw literal the escape is six plain characters, which the reader decodes to one NUL.
  // The handler stores text by length, so the string keeps three characters, and the writer has to
  // escape the NUL again.
  ASSERT_TRUE(ParseText(R"(["a\u0000b"])", value, error));
  const std::string& text = value.GetArray().at(0).GetString();
  EXPECT_EQ(text, std::string("a\0b", 3));
  EXPECT_EQ(Compact(value), R"(["a\u0000b"])");
}

// One row of a failing parse. A limit of 0 means none, and position is the offset at which the
// error is reported.
struct Failure {
  const char* input;
  std::uint32_t depthLimit;
  std::uint32_t listLimit;
  const char* message;
  long position;
};

TEST(JsonValueParse, FailuresReportMessageAndPosition) {
  const char* const kList = "The number of objects in the array has exceeded the limit.";
  const char* const kDepth = "The number of nested objects has exceeded the limit.";
  const char* const kRoot = "The document root must be an object or an array.";
  // Position depends on how far reading had got. A scalar is handed over after its last character
  // is taken: in the first row the 4 at offset 7 is refused, giving 8. A container is handed over
  // before its bracket is taken: with a depth limit of 2 the fourth bracket of "[[[[1]]]]" is
  // refused at its own offset, 3. A number too big for a double is reported at its first digit.
  const Failure cases[] = {
      {"[1,2,3,4]", 0, 2, kList, 8},
      {R"({"a":{"b":{}}})", 1, 0, kDepth, 10},
      {"[[[[1]]]]", 2, 0, kDepth, 3},
      {"3", 0, 0, kRoot, 1},
      {"\"text\"", 0, 0, kRoot, 6},
      {"", 0, 0, "The document is empty.", 0},
      {"  \n ", 0, 0, "The document is empty.", 4},
      {"{} x", 0, 0, "The document root must not be followed by other values.", 3},
      {"[1e400]", 0, 0, "Number too big to be stored in double.", 1},
      {R"({"a" 1})", 0, 0, "Missing a colon after a name of object member.", 5},
      {"[1,]", 0, 0, "Invalid value.", 3},
  };
  for (const auto& c : cases) {
    JsonValue value;
    JsonParseError error;
    EXPECT_FALSE(ParseText(c.input, value, error, c.depthLimit, c.listLimit)) << c.input;
    EXPECT_EQ(error.message, c.message) << c.input;
    EXPECT_EQ(static_cast<long>(error.position), c.position) << c.input;
  }
}

TEST(JsonValueParse, LimitsAllowExactlyTheirCount) {
  struct Accepted {
    const char* input;
    std::uint32_t depthLimit;
    std::uint32_t listLimit;
  };
  // These sit right at the edge: "[1,2,3]" holds limit + 1 values, and "[[[[1]]]]" has the root
  // and three nested arrays open. The list limit counts per array, so two arrays of three values
  // pass with a limit of 2.
  const Accepted cases[] = {
      {"[1,2,3]", 0, 2},       {"[1,2,3,4,5,6,7,8,9]", 0, 0}, {R"({"a":{}})", 1, 0},
      {"[[[[1]]]]", 3, 0},     {"[[1,2,3],[4,5,6]]", 2, 2},   {"[[[[[[[[[[]]]]]]]]]]", 0, 0},
  };
  for (const auto& c : cases) {
    JsonValue value;
    JsonParseError error;
    EXPECT_TRUE(ParseText(c.input, value, error, c.depthLimit, c.listLimit)) << c.input << ": " << error.message;
    // The inputs are already compact and in name order, so each is also its own expected output.
    EXPECT_EQ(Compact(value), c.input);
  }
}

TEST(JsonValueParse, PositionCountsFromWhereTheStreamStood) {
  std::istringstream in("xxxx[1,]");
  // Parse asks the stream for its position before reading and adds it to the offset in the text: 4
  // for the skipped characters plus 3 for the bracket gives 7.
  in.seekg(4);
  JsonValue value;
  JsonParseError error;
  EXPECT_FALSE(JsonValue::Parse(value, in, error, 0, 0));
  EXPECT_EQ(static_cast<long>(error.position), 7);
}

// Texts far longer than any read-ahead, with the fault or a NUL character at
// various places: positions count every character before them.
TEST(JsonValueParse, PositionsInLongTextsAndAtNulCharacters) {
  std::string longList = "[";
  for (int i = 0; i < 40000; ++i) longList += "1,";
  // Offset of the last comma: one bracket and 40000 pairs make 80001 characters, so it is 80000
  // and the closing bracket follows at 80001. That is several 16384-character blocks into the
  // stream.
  const long comma = static_cast<long>(longList.size()) - 1;
  const char* const kNotSingular = "The document root must not be followed by other values.";
  struct Case {
    std::string input;
    bool parsed;
    std::uint32_t listLimit;
    const char* message;
    long position;
  };
  // With a list limit of 3000, 3001 values fit; they and the opening bracket take 6003 characters,
  // and the refused 1 makes 6004. Texts with a NUL need an explicit length, or the string would
  // end there. After a complete root the reader stops at a NUL as if the text were over, so Parse
  // itself must tell that NUL from the real end. The rows with 40000 spaces make it do so in a
  // later block.
  const Case cases[] = {
      {longList + "]", false, 0, "Invalid value.", comma + 1},
      {longList + "1]", false, 3000, "The number of objects in the array has exceeded the limit.", 6004},
      {"[\"" + std::string(70000, 'a') + "\n\"]", false, 0, "Invalid escape character in string.", 70002},
      {std::string("[1,\0 2]", 7), false, 0, "Invalid value.", 3},
      {std::string("[\"a\0\"]", 6), false, 0, "Missing a closing quotation mark in string.", 3},
      // Only white space may follow the root, and a NUL is not white space.
      {std::string("{}\0 x", 5), false, 0, kNotSingular, 2},
      {std::string("[1]\0garbage", 11), false, 0, kNotSingular, 3},
      {std::string("[1] \0", 5), false, 0, kNotSingular, 4},
      {"[1]" + std::string(40000, ' ') + std::string("\0x", 2), false, 0, kNotSingular, 40003},
      {"[1]" + std::string(40000, ' '), true, 0, "", 0},
  };
  for (const auto& c : cases) {
    JsonValue value;
    JsonParseError error;
    EXPECT_EQ(ParseText(c.input, value, error, 0, c.listLimit), c.parsed) << c.input.substr(0, 20);
    // A successful Parse leaves error untouched, so there is nothing to compare.
    if (c.parsed) continue;
    EXPECT_EQ(error.message, c.message) << c.input.substr(0, 20);
    EXPECT_EQ(static_cast<long>(error.position), c.position) << c.input.substr(0, 20);
  }
}

TEST(JsonValueParse, FailureKeepsWhatWasReadAndClearsTheOldValue) {
  JsonValue value(std::string("old"));
  JsonParseError error;
  // The old string is dropped before reading starts. The name "b" has been read, but a member is
  // only made once its value arrives, so just "a" remains.
  EXPECT_FALSE(ParseText(R"({"a":[1,2],"b":)", value, error));
  EXPECT_EQ(Compact(value), R"({"a":[1,2]})");

  // The list limit is checked before a value is stored, so the refused 4 does not appear in what
  // is kept.
  EXPECT_FALSE(ParseText("[1,2,3,4]", value, error, 0, 2));
  EXPECT_EQ(Compact(value), "[1,2,3]");
}

TEST(JsonValueParse, StreamThatIsNotGoodReadsAsEmpty) {
  std::istringstream in("[1]");
  // On a stream that is not good, Parse skips tellg and the block source hands out no characters,
  // although the buffer still holds "[1]".
  in.setstate(std::ios::failbit);
  JsonValue value;
  JsonParseError error;
  EXPECT_FALSE(JsonValue::Parse(value, in, error, 0, 0));
  EXPECT_EQ(error.message, "The document is empty.");
}

// Far deeper than the call stack could take if any step recursed per level.
TEST(JsonValueDeep, NestingBeyondAnyStackIsParsedCopiedWrittenAndFreed) {
  const std::size_t kDepth = 1000000;
  std::string text(kDepth, '[');
  text.append(kDepth, ']');
  JsonValue value;
  JsonParseError error;
  ASSERT_TRUE(ParseText(text, value, error)) << error.message;
  {
    // The inner block ends the life of the copy, so its destructor also has to free a million
    // levels.
    JsonValue copy(value);
    std::string written;
    JsonValue::Write(copy, written, false);
    EXPECT_EQ(written, text);
  }
  value.Clear();
  EXPECT_EQ(value.GetType(), JsonValue::kJsonNull);

  std::string objects;
  for (std::size_t i = 0; i < kDepth / 4; ++i) objects += "{\"k\":";
  objects += "1";
  objects.append(kDepth / 4, '}');
  ASSERT_TRUE(ParseText(objects, value, error)) << error.message;
  // Parse first frees the 250000 levels left by the line above. The root and 1000 nested objects
  // may be open, so the 1002nd object is the one refused.
  EXPECT_FALSE(ParseText(objects, value, error, 1000, 0));
  EXPECT_EQ(error.message, "The number of nested objects has exceeded the limit.");
}

// Indented text grows with the square of the depth, so a moderate depth.
TEST(JsonValueDeep, PrettyWritingOfDeepNesting) {
  const std::size_t kDepth = 3000;
  JsonValue value(JsonValue::kJsonArray);
  // Points to the innermost array so far. It stays valid because every array gets exactly one
  // element, so the vector that holds the target never grows again.
  JsonValue* inner = &value;
  for (std::size_t i = 0; i < kDepth; ++i) {
    inner->GetArray().emplace_back(JsonValue::kJsonArray);
    inner = &inner->GetArray().back();
  }
  std::string text;
  JsonValue::Write(value, text, true);
  // The leading line break pins the indentation to exactly 12000 spaces; without it a deeper
  // indent would match too. An empty array is written as "[]" with no break inside.
  EXPECT_NE(text.find("\n" + std::string(4 * kDepth, ' ') + "[]"), std::string::npos);
}

TEST(JsonValueWrite, PrettyIndentsByFourSpaces) {
  JsonValue value;
  JsonParseError error;
  ASSERT_TRUE(ParseText(R"({"a":[1],"b":{"c":"d"}})", value, error));
  std::string text;
  JsonValue::Write(value, text, true);
  EXPECT_EQ(text,
            "{\n    \"a\": [\n        1\n    ],\n    \"b\": {\n        \"c\": \"d\"\n    }\n}");
}

TEST(JsonValueWrite, ScalarsAndNonFiniteNumbers) {
  struct Case {
    JsonValue value;
    const char* text;
  };
  // Negative zero keeps its sign, and the exponent has at least two digits, as with "%g".
  const Case cases[] = {
      {JsonValue(3.0), "3"},
      {JsonValue(-0.0), "-0"},
      {JsonValue(1e-7), "1e-07"},
      {JsonValue(std::numeric_limits<double>::infinity()), "null"},
      {JsonValue(-std::numeric_limits<double>::infinity()), "null"},
      {JsonValue(std::nan("")), "null"},
      {JsonValue(true), "true"},
      {JsonValue(), "null"},
      {JsonValue("a\"\\\n"), R"("a\"\\\n")"},
  };
  for (const auto& c : cases) EXPECT_EQ(Compact(c.value), c.text);

  // Non-finite numbers inside containers still give text that reads back.
  JsonValue::Array items{JsonValue(std::nan("")), JsonValue(1.0)};
  const std::string text = Compact(JsonValue(items));
  EXPECT_EQ(text, "[null,1]");
  JsonValue back;
  JsonParseError error;
  // Parse passes no flag that would let the reader accept NaN or infinities, so only the null form
  // can be read back.
  EXPECT_TRUE(ParseText(text, back, error));
}

// Decimal commas must not leak into JSON text. Builds a comma locale when the
// machine can; the point of the test is lost without one.
TEST(JsonValueWrite, NumbersIgnoreTheProcessLocale) {
  const char* const kDir = "/tmp/qorvia_json_locale";
  const std::string build = std::string("localedef -i de_DE -f UTF-8 ") + kDir + "/de_DE.UTF-8 >/dev/null 2>&1";
  // The results of both commands are ignored: if the locale could not be built, setlocale returns
  // null below and the test is skipped.
  std::system((std::string("mkdir -p ") + kDir).c_str());
  std::system(build.c_str());
  // Must come before setlocale, which looks in this directory for the locale just built.
  setenv("LOCPATH", kDir, 1);
  const char* set = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
  if (set == nullptr) {
    unsetenv("LOCPATH");
    GTEST_SKIP() << "no locale with a decimal comma could be made";
  }
  char probe[16];
  std::snprintf(probe, sizeof probe, "%g", 1.5);
  const std::string written = Compact(JsonValue(JsonValue::Array{JsonValue(1.5), JsonValue(2.25e-9)}));
  // Both texts are made while the comma locale is active; the reset comes before the checks so
  // that later tests run with a decimal point.
  std::setlocale(LC_NUMERIC, "C");
  unsetenv("LOCPATH");
  EXPECT_STREQ(probe, "1,5");  // the locale really uses a comma
  EXPECT_EQ(written, "[1.5,2.25e-09]");
}

TEST(JsonValueAccess, WrongTypeThrowsAndLeavesTheValue) {
  JsonValue number(2.0);
  EXPECT_THROW(number.GetString(), MismatchedType);
  EXPECT_THROW(number.GetArray(), MismatchedType);
  EXPECT_THROW(number.GetObject(), MismatchedType);
  EXPECT_THROW(number.GetBool(), MismatchedType);
  EXPECT_EQ(number.GetNumber(), 2.0);
  const JsonValue text("x");
  EXPECT_THROW(text.GetNumber(), MismatchedType);
  // Null is a type of its own and is not read as false.
  EXPECT_THROW(JsonValue().GetBool(), MismatchedType);
  try {
    // Caught as the base class, the way Parse catches its own errors, so this also checks that
    // what() is overridden.
    number.GetString();
  } catch (const qorvia::Exception& e) {
    EXPECT_STREQ(e.what(),
                 "Require failure: The invoked JsonValue method assumes a value type does not match the "
                 "object's actual type");
  }
}

TEST(JsonValueAccess, TypeConstructorsAndSetters) {
  EXPECT_EQ(Compact(JsonValue(JsonValue::kJsonObject)), "{}");
  EXPECT_EQ(Compact(JsonValue(JsonValue::kJsonArray)), "[]");
  EXPECT_EQ(Compact(JsonValue(JsonValue::kJsonString)), "\"\"");
  EXPECT_EQ(Compact(JsonValue(JsonValue::kJsonNumber)), "0");
  EXPECT_EQ(Compact(JsonValue(JsonValue::kJsonBool)), "false");
  EXPECT_EQ(Compact(JsonValue(JsonValue::kJsonNull)), "null");
  EXPECT_EQ(Compact(JsonValue("text")), "\"text\"") << "a literal is text, not a boolean";
  EXPECT_EQ(Compact(JsonValue(static_cast<const char*>(nullptr))), "\"\"");

  // One value now passes through object, string, array, number, object and null, so each setter
  // has to release a payload of a different type from the one it stores.
  JsonValue value(JsonValue::kJsonObject);
  value.GetObject()["k"] = JsonValue(1.0);
  value.SetString("s");
  EXPECT_EQ(value.GetString(), "s");
  value.SetArray(JsonValue::Array{JsonValue(true)});
  EXPECT_EQ(Compact(value), "[true]");
  value.SetNumber(4.0);
  EXPECT_EQ(value.GetNumber(), 4.0);
  value.SetObject(JsonValue::Object{{"x", JsonValue("y")}});
  EXPECT_EQ(Compact(value), R"({"x":"y"})");
  value.SetNull();
  EXPECT_EQ(value.GetType(), JsonValue::kJsonNull);
}

TEST(JsonValueCopy, CopiesAreDeepAndSelfAssignmentIsSafe) {
  JsonValue original;
  JsonParseError error;
  ASSERT_TRUE(ParseText(R"({"list":[1,{"in":"x"}],"name":"n"})", original, error));
  JsonValue copy(original);
  // Changes a string three levels down; if copying shared any child on that path, the change would
  // show in original as well.
  copy.GetObject()["list"].GetArray()[1].GetObject()["in"].SetString("changed");
  JsonValue assigned;
  assigned = original;
  assigned.GetObject().erase("name");
  EXPECT_EQ(Compact(original), R"({"list":[1,{"in":"x"}],"name":"n"})");
  EXPECT_EQ(Compact(copy), R"({"list":[1,{"in":"changed"}],"name":"n"})");
  EXPECT_EQ(Compact(assigned), R"({"list":[1,{"in":"x"}]})");

  // The call reaches Assign with source and target the same object, where it returns at once.
  const JsonValue& self = original;
  original = self;
  EXPECT_EQ(Compact(original), R"({"list":[1,{"in":"x"}],"name":"n"})");

  // The source lives inside the tree being replaced. Assign completes its copy first and swaps it
  // in, and the old tree, source included, is freed only when Assign returns.
  original.Assign(original.GetObject()["list"]);  // a descendant replaces its ancestor
  EXPECT_EQ(Compact(original), R"([1,{"in":"x"}])");

  JsonValue moved(std::move(copy));
  // Reading a moved-from value is well defined here, because the move constructor sets its source
  // to null.
  EXPECT_EQ(copy.GetType(), JsonValue::kJsonNull);
  EXPECT_EQ(moved.GetType(), JsonValue::kJsonObject);

  // The two hold different types, so tag and payload must be exchanged together.
  JsonValue a(1.0);
  JsonValue b("two");
  a.Swap(b);
  EXPECT_EQ(a.GetString(), "two");
  EXPECT_EQ(b.GetNumber(), 1.0);
}

}  // namespace
}  // namespace serialize
}  // namespace qorvia
