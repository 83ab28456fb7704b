/*
 * Tests the JSON reader through a running TestHost, from the text to the opened document. The
 * fixture writes a good, a garbage and an oversized picture into a folder of its own, which serves
 * as the base for image names. Bad descriptions must yield the expected errors and open nothing. A
 * good one is followed into the page model, where positions, colours and text ranges are compared
 * with values worked out by hand.
 */
#include "host/app/page/JsonDocumentReader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>
#include <fstream>

#include "host/app/page/PageModel.h"
#include "host/app/testing/TestHost.h"
#include "host/sdk/PersistUtils.h"
#include "tools/image/ImageFile.h"

namespace {

// A PNG whose header asks for 16385 x 16385 pixels (over 2^28).
constexpr unsigned char kHugePng[] = {
    0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00,
    0x00, 0x40, 0x01, 0x00, 0x00, 0x40, 0x01, 0x08, 0x02, 0x00, 0x00, 0x00, 0x02, 0x34, 0x3F, 0x48, 0x00,
    0x00, 0x00, 0x0B, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0x60, 0x40, 0x05, 0x00, 0x00, 0x10, 0x00,
    0x01, 0x39, 0xBD, 0x8F, 0x65, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};

// The text is spliced into the item list as it is, so it may hold several items separated by
// commas.
std::string OneItem(const std::string& item) {
  return R"({"spreads": [{"pages": [[0, 0, 600, 800]], "items": [)" + item + "]}]}";
}

// The host is a member, so each test starts with a fresh one and no documents from another test.
class JsonDocumentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(host.IsRunning()) << host.ErrorText();
    dir = std::filesystem::path(::testing::TempDir()) / ("json_document_test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::string error;
    // The 18 bytes are 2 x 3 pixels of three channels each. Their value 90 is 0x5A, which the page
    // model test expects to find again in the pixels.
    ASSERT_TRUE(WriteRgbPng((dir / "small.png").string(), 2, 3, std::vector<uint8>(18, 90), error)) << error;
    std::ofstream(dir / "garbage.png") << "not a picture at all";
    std::ofstream(dir / "huge.png", std::ios::binary).write(reinterpret_cast<const char*>(kHugePng), sizeof kHugePng);
  }

  // Each test runs in its own process; the folder is the process's own.
  void TearDown() override {
    // Passing an error code selects the overload that does not throw, so a failed clean-up cannot
    // fail the test.
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
  }


  int32 DocumentCount() const {
    InterfacePtr<IApplication> application(host.Session()->QueryApplication());
    InterfacePtr<IDocumentList> documents(application->QueryDocumentList());
    return documents->GetDocCount();
  }

  TestHost host;
  std::filesystem::path dir;
};

// The error is matched as a part of the message, so it may leave out variable text such as the
// folder's path.
struct BadInput {
  const char* what;
  std::string json;
  const char* error;  // place and reason, as reported
};

TEST_F(JsonDocumentTest, BadDescriptionsOpenNoDocumentAndSayWhatAndWhere) {
  // Each input holds exactly one fault, as the loop expects one error. 1e999 is refused by the
  // parser itself, so its message carries an offset and no place in the tree; only the reason is
  // matched.
  const BadInput cases[] = {
      {"syntax", R"({"spreads": [)", "offset 13: "},
      {"unknown key", R"({"spreads": [], "colour": 1})", "document: unknown key \"colour\""},
      {"unknown item key", OneItem(R"({"type": "frame", "bounds": [0, 0, 9, 9], "fil": "#000000"})"),
       "spreads[0].items[0]: unknown key \"fil\""},
      {"number as text", OneItem(R"({"type": "frame", "bounds": [0, 0, "9", 9]})"),
       "spreads[0].items[0].bounds[2]: must be a finite number"},
      {"number too big", OneItem(R"({"type": "frame", "bounds": [0, 0, 1e999, 9]})"), "Number too big"},
      {"empty bounds", OneItem(R"({"type": "frame", "bounds": [5, 0, 5, 9]})"),
       "spreads[0].items[0].bounds: must have right > left"},
      {"bad colour", OneItem(R"({"type": "frame", "bounds": [0, 0, 9, 9], "fill": "red"})"),
       "spreads[0].items[0].fill: must be a colour"},
      {"column of width 0",
       OneItem(R"({"type": "text", "bounds": [0, 0, 9, 9], "tables": [{"columns": [0], "rows": [5]}]})"),
       "spreads[0].items[0].tables[0].columns[0]: must be greater than 0"},
      {"inline on no line",
       OneItem(R"({"type": "text", "bounds": [0, 0, 9, 9], "lines": ["a"],
                   "inline": [{"line": 1, "column": 0, "width": 3, "height": 3}]})"),
       "spreads[0].items[0].inline[0].line: names no line"},
      {"missing image", OneItem(R"({"type": "frame", "bounds": [0, 0, 9, 9], "image": "nowhere.png"})"),
       "spreads[0].items[0].image: cannot read"},
      {"undecodable image", OneItem(R"({"type": "frame", "bounds": [0, 0, 9, 9], "image": "garbage.png"})"),
       "spreads[0].items[0].image: cannot read"},
      {"image over 2^28 pixels", OneItem(R"({"type": "frame", "bounds": [0, 0, 9, 9], "image": "huge.png"})"),
       "image too large"},
      {"table on a spread", OneItem(R"({"type": "table", "columns": [5], "rows": [5]})"),
       "spreads[0].items[0]: a table outside a text frame"},
      {"table in a group", OneItem(R"({"type": "group", "items": [{"type": "table"}]})"),
       "spreads[0].items[0].items[0]: a table outside a text frame"},
      {"item that is no object", OneItem("7"), "spreads[0].items[0]: must be an object"},
      {"item of no known type", OneItem(R"({"type": "circle"})"), "spreads[0].items[0].type: must be"},
      {"spread without pages", R"({"spreads": [{"items": []}]})", "spreads[0].pages: must be a list"},
  };
  for (const BadInput& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> errors;
    EXPECT_FALSE(host.OpenDocumentFromJson(c.json, errors, dir.string()));
    // An assertion, because errors[0] is read next.
    ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
    EXPECT_NE(errors[0].find(c.error), std::string::npos) << errors[0];
    // All cases share one host, so a document left open by an earlier case would show up here as
    // well.
    EXPECT_EQ(DocumentCount(), 0);
    EXPECT_FALSE(host.FrontView());
  }
}

// The fill, the image and the second item each add an error. This pins down that an item is read
// on after a bad attribute, and the list after a bad item.
TEST_F(JsonDocumentTest, EveryFaultIsReported) {
  std::vector<std::string> errors;
  EXPECT_FALSE(host.OpenDocumentFromJson(
      OneItem(R"({"type": "frame", "bounds": [0, 0, 9, 9], "fill": 3, "image": "nowhere.png"},
                 {"type": "table"})"),
      errors, dir.string()));
  EXPECT_EQ(errors.size(), 3u) << ::testing::PrintToString(errors);
}

TEST_F(JsonDocumentTest, DescriptionBecomesThePageModel) {
  std::vector<std::string> errors;
  InterfacePtr<IDocument> document = host.OpenDocumentFromJson(
      R"({"name": "Built", "spreads": [{"origin": [0, 1000], "pages": [[0, 0, 600, 800]], "items": [
            {"type": "frame", "bounds": [10, 20, 110, 70], "image": "small.png", "stroke": "#80FF0000"},
            {"type": "text", "bounds": [10, 100, 200, 200], "lines": ["ab", "c"], "textColor": "#00FF00",
             "inline": [{"line": 1, "column": 1, "width": 4, "height": 30}],
             "tables": [{"columns": [20, 30], "rows": [10], "cells": [["x", "yz"]], "padding": 2}]}]}]})",
      errors, dir.string());
  ASSERT_TRUE(document) << ::testing::PrintToString(errors);
  EXPECT_EQ(document->GetName().GetText(), u"Built");
  EXPECT_TRUE(host.FrontView());
  IDataBase* db = GetDataBase(document.get());
  const std::vector<UID> spreads = PageModel::Spreads(db);
  ASSERT_EQ(spreads.size(), 1u);
  // The origin moves everything on the spread down by 1000: the page from 0..800 to 1000..1800,
  // and the frame below from 20..70 to 1020..1070.
  EXPECT_EQ(PageModel::PasteboardBounds(db, spreads[0]), NxRect(0, 1000, 600, 1800));

  const std::vector<UID> order = PageModel::PaintOrder(db, spreads[0]);
  // frame, its image, text frame, its text model, the inline graphic, the table
  ASSERT_EQ(order.size(), 6u);
  const PageObject* frame = PageModel::Find(db, order[0]);
  EXPECT_EQ(PageModel::PasteboardBounds(db, order[0]), NxRect(10, 1020, 110, 1070));
  EXPECT_TRUE(frame->attributes.hasStroke);
  EXPECT_EQ(frame->attributes.strokeArgb, 0x80FF0000u);
  // The JSON gives a stroke but no weight, so this is the reader's default.
  EXPECT_EQ(frame->attributes.strokeWeight, 1.0);
  EXPECT_EQ(frame->content, order[1]);
  const PageObject* image = PageModel::Find(db, order[1]);
  ASSERT_TRUE(image->image);
  EXPECT_EQ(image->image->width, 2u);
  EXPECT_EQ(image->image->height, 3u);
  EXPECT_EQ(image->image->pixels[0], 0xFF5A5A5Au);

  const PageObject* model = PageModel::Find(db, order[3]);
  // By index: "ab" 0-1, return 2, "c" 3, the inline graphic's character 4, return 5, the table's
  // character 6, "x" 7, return 8, "yz" 9-10, then two returns. The ranges checked below count
  // along this string.
  EXPECT_EQ(model->text, std::u16string(u"ab\rc\uFFFC\r\uFFFCx\ryz\r\r"));
  EXPECT_EQ(model->charArgb[0], 0xFF00FF00u);
  const PageObject* text = PageModel::Find(db, order[2]);
  ASSERT_EQ(text->lines.size(), 2u);
  EXPECT_EQ(text->lines[1].start, 3);
  EXPECT_EQ(text->lines[1].end, 5);
  // The inline graphic sits on line 1 at column 1, its bottom on the line's.
  EXPECT_EQ(PageModel::PasteboardBounds(db, order[4]), NxRect(16, 1098, 20, 1128));
  const PageObject* table = PageModel::Find(db, order[5]);
  // The width is 20 + 30 plus 2 of padding on either side, 54 in all, and the height is 10 + 2 * 2
  // = 14. The top, 1128, is the bottom of the last line.
  EXPECT_EQ(PageModel::PasteboardBounds(db, order[5]), NxRect(10, 1128, 64, 1142));
  ASSERT_EQ(table->cells.size(), 2u);
  ASSERT_EQ(table->cells[1].lines.size(), 1u);
  // The second cell's text "yz" is addressed within the frame's one text model, hence 9 to 11 and
  // not 0 to 2.
  EXPECT_EQ(table->cells[1].lines[0].start, 9);
  EXPECT_EQ(table->cells[1].lines[0].end, 11);
}

}  // namespace
