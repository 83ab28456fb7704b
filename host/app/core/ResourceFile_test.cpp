/*
 * Checks how JSON resource text is read, merged and refused, and how the result reaches the
 * process's class table. Single texts go straight to Merge, while file order and repeats across
 * files are tried on temporary folders read by ReadFolder. Three tests walk a table of cases,
 * build a fresh ResourceFile for each and search the joined error text for fragments, so the
 * wording around a fragment may change freely. Only the last test touches ClassTable, which
 * outlives a test and is therefore cleared at both ends.
 */
#include "host/app/core/ResourceFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "host/app/core/ResourceJson.h"
#include "host/sdk/HostClassIDs.h"
#include "host/sdk/HostImplementationIDs.h"

namespace {

// The line break after each error keeps a searched fragment from matching across two messages, and
// lets a failing check print the whole list.
std::string AllErrors(const ResourceFile& r) {
  std::string all;
  for (const std::string& e : r.errors) all += e + "\n";
  return all;
}

TEST(ResourceFile, ReadsEverySection) {
  ResourceFile r;
  r.Merge("a.json", R"({
    "plugin": {"name": "Tintoro", "id": "0xBA01"},
    "classes": [{"id": 47623, "name": "kCmdClass", "parent": "kWorkspaceClass",
                 "interfaces": [["kCommandInterfaceID", "0xBA0E"], ["0xBA07", "47631"]]}],
    "addins": [{"class": "kHitTargetClass", "interfaces": [[47617, "0xBA50"]]}],
    "translations": {"Apply Color": "Farbe anwenden \u00e9"},
    "layouts": {"3006": {"kind": "dialog", "size": [10, 20]}}
  })");
  // The checks below index into the vectors, so the test has to stop here if the text was refused.
  ASSERT_TRUE(r.errors.empty()) << AllErrors(r);
  EXPECT_EQ(r.files, std::vector<std::string>{"a.json"});
  EXPECT_EQ(r.pluginName, "Tintoro");
  EXPECT_EQ(r.pluginId, 0xBA01u);
  ASSERT_EQ(r.classes.size(), 1u);
  const ClassDefinition& c = r.classes[0];
  EXPECT_EQ(c.id, ClassID(47623));
  EXPECT_EQ(c.name, "kCmdClass");
  EXPECT_EQ(c.parent, kWorkspaceClass);
  ASSERT_EQ(c.interfaces.size(), 2u);
  EXPECT_EQ(c.interfaces[0].iid, kCommandInterfaceID);
  EXPECT_EQ(c.interfaces[0].impl, ImplementationID(0xBA0E));
  EXPECT_EQ(c.interfaces[1].impl, ImplementationID(47631));
  ASSERT_EQ(r.addIns.size(), 1u);
  EXPECT_EQ(r.addIns[0].first, kHitTargetClass);
  EXPECT_EQ(r.addIns[0].second.iid, NxIID(47617));
  ASSERT_EQ(r.translations.size(), 1u);
  EXPECT_EQ(r.translations[0].second, u"Farbe anwenden \u00e9");
  // A layout is kept as compact text: the blanks of the source are gone and the members stay in
  // the order written.
  EXPECT_EQ(r.layouts.at("3006"), R"({"kind":"dialog","size":[10,20]})");
}

TEST(ResourceFile, BadFilesAreReportedWithTheirPlaceAndAddNothing) {
  struct Case {
    const char* text;
    const char* message;
  };
  // The texts run from broken JSON through a wrong top-level value to single wrong fields. Indexes
  // in the messages count from zero, so classes[0].id is the id of the first class. 0x1FFFFFFFF
  // needs 33 bits, one more than an id has.
  const Case cases[] = {
      {"{", "offset"},
      {"[]", "one object"},
      {R"({"clases": []})", "unknown key \"clases\""},
      {R"({"classes": [{"name": "x"}]})", "classes[0]: a class needs an \"id\""},
      {R"({"classes": [{"id": "kNoSuchName"}]})", "classes[0].id: \"kNoSuchName\""},
      {R"({"classes": [{"id": "0x1FFFFFFFF"}]})", "\"0x1FFFFFFFF\" is outside 32 bits"},
      {R"({"classes": [{"id": -5}]})", "classes[0].id"},
      {R"({"classes": [{"id": "12abc"}]})", "\"12abc\""},
      {R"({"classes": [{"id": 0}]})", "must not be 0"},
      {R"({"classes": [{"id": 5, "interfaces": [[1]]}]})", "interfaces[0]: expected [iid, implementation]"},
      {R"({"classes": [{"id": 5, "interfaces": [[0, 1]]}]})", "ids must not be 0"},
      {R"({"classes": [{"id": 5, "colour": 1}]})", "unknown key \"colour\""},
      {R"({"addins": [{"class": 5}]})", "addins[0]"},
      {R"({"translations": {"k": 5}})", "translations.k"},
      {R"({"plugin": {"name": 5}})", "plugin.name"},
  };
  for (const Case& c : cases) {
    ResourceFile r;
    r.Merge("bad.json", c.text);
    const std::string all = AllErrors(r);
    EXPECT_NE(all.find("bad.json: "), std::string::npos) << c.text;
    EXPECT_NE(all.find(c.message), std::string::npos) << c.text << "\n" << all;
    // A file refused for its own content is left out of the list of files too, not just out of the
    // classes and add-ins.
    EXPECT_TRUE(r.files.empty() && r.classes.empty() && r.addIns.empty()) << c.text;
  }
}

TEST(ResourceFile, FilesMergeInNameOrderAndRepeatsAreReported) {
  namespace fs = std::filesystem;
  // The process id in the name keeps test processes that run at the same time out of each other's
  // folder.
  const fs::path dir = fs::temp_directory_path() / ("resources-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  // The stream is a temporary, so it is flushed and closed at the end of the statement, before the
  // folder is read.
  auto write = [&](const char* name, const char* text) { std::ofstream(dir / name) << text; };
  // Written in the reverse of name order, so that reading the files in order of creation would
  // fail the checks below. The add-in in colortheme.json names class 2, which comes only with the
  // last file read.
  write("plugin.json", R"({"classes": [{"id": 2}], "translations": {"Same": "from plugin"}})");
  write("eyedropper.json", R"({"classes": [{"id": 1}], "translations": {"Same": "from eyedropper"}})");
  write("colortheme.json", R"({"addins": [{"class": 2, "interfaces": [[7, 8]]}]})");
  write("notes.txt", "not a resource file");
  const ResourceFile r = ResourceFile::ReadFolder(dir.string());
  EXPECT_EQ(r.files, (std::vector<std::string>{"colortheme.json", "eyedropper.json", "plugin.json"}));
  // Both classes arrive, class 2 from plugin.json among them, although that file also repeats a
  // translation.
  ASSERT_EQ(r.classes.size(), 2u);
  EXPECT_EQ(r.classes[0].id, ClassID(1));
  // The first file in name order keeps the translation; the later text is reported, not taken.
  ASSERT_EQ(r.translations.size(), 1u);
  EXPECT_EQ(r.translations[0].second, u"from eyedropper");
  EXPECT_NE(AllErrors(r).find("plugin.json: translations.Same: given by eyedropper.json too"), std::string::npos)
      << AllErrors(r);
  fs::remove_all(dir);

  // The parent folder has just been removed, so this path cannot exist.
  const ResourceFile missing = ResourceFile::ReadFolder((dir / "gone").string());
  EXPECT_FALSE(missing.errors.empty());
}

// Nested(2) gives "[[]]", so the result is valid JSON with exactly depth arrays open at its
// middle.
std::string Nested(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// Resource folders with wrong or repeated data: each is refused with every
// listed message, each naming the file and the place (both files for a
// repeat across files). Rows without messages read cleanly.
TEST(ResourceFile, FoldersWithWrongDataAreRefusedNamingFileAndPlace) {
  using Files = std::vector<std::pair<std::string, std::string>>;
  struct Case {
    const char* what;
    Files files;
    std::vector<std::string> messages;
  };
  // The root, "layouts" and "x" are three of the levels.
  const std::size_t limit = ResourceJson::kMaxDepth;
  // The outermost bracket from Nested is level 3. With a limit of 128, Nested(126) ends at level
  // 128 and is read, while Nested(127) opens a level 129 and is refused. An offset tells where the
  // reader stands after the offending token: in the row with "classes" twice, the second key ends
  // at offset 33, which gives 34. The row with text after a NUL passes its length, 17, by hand,
  // because a string built from the bare literal would end at the NUL.
  const Case cases[] = {
      {"nesting at the limit", {{"a.json", R"({"layouts": {"x": )" + Nested(limit - 2) + "}}"}}, {}},
      {"one level deeper", {{"a.json", R"({"layouts": {"x": )" + Nested(limit - 1) + "}}"}},
       {"a.json: layouts.x[0][0]", "nested deeper than " + std::to_string(limit) + " levels"}},
      {"a million levels", {{"a.json", R"({"layouts": {"x": )" + Nested(1000000) + "}}"}},
       {"a.json: layouts.x[0][0]", "nested deeper than"}},
      {"\"classes\" twice", {{"a.json", R"({"classes": [{"id": 1}], "classes": [{"id": 2}]})"}},
       {"a.json: classes (offset 34): the key is given twice in one object"}},
      {"\"id\" twice", {{"a.json", R"({"classes": [{"id": 1, "id": 2}]})"}}, {"a.json: classes[0].id (offset "}},
      {"\"plugin\" twice", {{"a.json", R"({"plugin": {"id": 1}, "plugin": {"id": 2}})"}}, {"a.json: plugin (offset "}},
      {"a layout twice", {{"a.json", R"({"layouts": {"x": 1, "x": 2}})"}}, {"a.json: layouts.x (offset "}},
      {"a key twice inside a layout", {{"a.json", R"({"layouts": {"x": [{"k": 1, "k": 2}]}})"}},
       {"a.json: layouts.x[0].k (offset "}},
      {"a key holding \\u0000", {{"a.json", R"({"translations": {"a\u0000b": "x"}})"}},
       {"a.json: translations.a\\u0000b (offset ", "a key holds a NUL character"}},
      {"an id holding \\u0000", {{"a.json", R"({"classes": [{"id": "12\u0000abc"}]})"}},
       {"a.json: classes[0].id (offset ", "a string holds a NUL character"}},
      {"text after a NUL", {{"a.json", std::string("{}\0{\"classes\": 5}", 17)}},
       {"a.json: offset 2: a NUL character after the document"}},
      {"an interface twice in a class",
       {{"a.json", R"({"classes": [{"id": 5, "interfaces": [[7, 8], ["0x7", 9]]}]})"}},
       {"a.json: classes[0].interfaces[1]: interface 0x7 is listed twice"}},
      {"a class id twice in one file", {{"a.json", R"({"classes": [{"id": 5}, {"id": "0x5"}]})"}},
       {"a.json: classes[1].id: class 0x5 is defined by a.json: classes[0] too"}},
      {"a class id in two files",
       {{"a.json", R"({"classes": [{"id": 5}]})"}, {"b.json", R"({"classes": [{"id": 7}, {"id": 5}]})"}},
       {"b.json: classes[1].id: class 0x5 is defined by a.json: classes[0] too"}},
      {"two plug-in ids under one name",
       {{"a.json", R"({"plugin": {"name": "T", "id": 1}})"}, {"b.json", R"({"plugin": {"name": "T", "id": 2}})"}},
       {"b.json: plugin.id: 0x2 differs from 0x1 given by a.json"}},
      {"two plug-in names", {{"a.json", R"({"plugin": {"name": "T"}})"}, {"b.json", R"({"plugin": {"name": "U"}})"}},
       {"b.json: plugin.name: \"U\" differs from \"T\" given by a.json"}},
      {"a translation in two files",
       {{"a.json", R"({"translations": {"K": "a"}})"}, {"b.json", R"({"translations": {"K": "b"}})"}},
       {"b.json: translations.K: given by a.json too"}},
      {"a layout in two files", {{"a.json", R"({"layouts": {"L": 1}})"}, {"b.json", R"({"layouts": {"L": 2}})"}},
       {"b.json: layouts.L: given by a.json too"}},
  };
  namespace fs = std::filesystem;
  const fs::path root = fs::temp_directory_path() / ("resource-folders-" + std::to_string(::getpid()));
  int n = 0;
  for (const Case& c : cases) {
    // A numbered folder for each case keeps the files of one case from being merged into the next.
    const fs::path dir = root / std::to_string(n++);
    fs::create_directories(dir);
    // Binary mode writes the bytes as they are, so that the NUL and the offsets in the expected
    // messages hold on disk too.
    for (const auto& [name, text] : c.files) std::ofstream(dir / name, std::ios::binary) << text;
    const ResourceFile r = ResourceFile::ReadFolder(dir.string());
    const std::string all = AllErrors(r);
    if (c.messages.empty()) {
      EXPECT_EQ(all, "") << c.what;
    }
    // Each fragment may be found anywhere in the errors; their order and further messages are not
    // checked.
    for (const std::string& m : c.messages)
      EXPECT_NE(all.find(m), std::string::npos) << c.what << ": " << m << "\n" << all.substr(0, 600);
  }
  fs::remove_all(root);
}

// Ids are decimal or 0x-hexadecimal numbers within 32 bits, or host id names.
TEST(ResourceFile, IdsAreDecimalOrHexadecimalWithin32Bits) {
  struct Case {
    const char* id;  // as JSON
    uint32 value;    // when read
    const char* message;  // when refused
  };
  // Leading zeros are fine after 0x but not in a decimal number, so "0x00000000BA01" is read and
  // "010" is refused. The largest id is 4294967295; one more is outside 32 bits, whether it is
  // written as number, decimal string or hexadecimal string. Digits too many for any integer type
  // still count as too large, not as text that is no number.
  const Case cases[] = {
      {R"("0xBA01")", 0xBA01, nullptr},
      {R"("0Xba01")", 0xBA01, nullptr},
      {R"("0x00000000BA01")", 0xBA01, nullptr},
      {R"("47617")", 47617, nullptr},
      {R"("4294967295")", 0xFFFFFFFF, nullptr},
      {"4294967295", 0xFFFFFFFF, nullptr},
      {R"("kWorkspaceClass")", kWorkspaceClass.Get(), nullptr},
      {R"("010")", 0, "\"010\" is neither a decimal or 0x-hexadecimal number nor a host id name"},
      {R"("  12")", 0, "\"  12\" is neither"},
      {R"("12 ")", 0, "\"12 \" is neither"},
      {R"("+5")", 0, "\"+5\" is neither"},
      {R"("-5")", 0, "\"-5\" is neither"},
      {R"("0x")", 0, "\"0x\" is neither"},
      {R"("0x12g")", 0, "\"0x12g\" is neither"},
      {R"("1e3")", 0, "\"1e3\" is neither"},
      {R"("")", 0, "\"\" is neither"},
      {R"("0x100000000")", 0, "\"0x100000000\" is outside 32 bits"},
      {R"("4294967296")", 0, "\"4294967296\" is outside 32 bits"},
      {R"("99999999999999999999999")", 0, "\"99999999999999999999999\" is outside 32 bits"},
      {"4294967296", 0, "the number 4294967296 is outside 32 bits"},
      {"-5", 0, "the number -5 is outside 32 bits"},
      {"1e30", 0, "the number is outside 32 bits"},
      {"1.5", 0, "an id must be written as a whole number"},
      {"true", 0, "an id must be a number or a string"},
  };
  for (const Case& c : cases) {
    ResourceFile r;
    // The id under test is put in as the parent of class 5, so a refusal must name
    // classes[0].parent while the class's own id is good.
    r.Merge("ids.json", std::string(R"({"classes": [{"id": 5, "parent": )") + c.id + "}]}");
    if (c.message) {
      EXPECT_NE(AllErrors(r).find(std::string("ids.json: classes[0].parent: ") + c.message), std::string::npos)
          << c.id << "\n" << AllErrors(r);
      // One bad parent is enough to keep the whole class out.
      EXPECT_TRUE(r.classes.empty()) << c.id;
    } else {
      ASSERT_EQ(r.classes.size(), 1u) << c.id << "\n" << AllErrors(r);
      EXPECT_EQ(r.classes[0].parent, ClassID(c.value)) << c.id;
    }
  }
}

// A class the process has already (the host's own) is refused by name of the
// file that defines it again.
TEST(ResourceFile, AClassTheHostHasIsRefusedWithTheFile) {
  ClassTable::Clear();
  // Plays the host: the class is in the process's table before the resources are applied.
  ClassTable::Define({ClassID(0x7F10), "host class", kInvalidClass, {}});
  ResourceFile r;
  // 32528 is 0x7F10, the class defined above, written in decimal. Merge does not object, since the
  // text repeats nothing within itself; the clash shows only in Apply.
  r.Merge("a.json", R"({"classes": [{"id": 32528, "name": "again"}, {"id": "0x7F11"}]})");
  ASSERT_TRUE(r.errors.empty()) << AllErrors(r);
  const std::vector<std::string> problems = r.Apply();
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0], "a.json: classes[0].id: class 0x7F10 is defined already (by the host or another plug-in)");
  EXPECT_EQ(ClassTable::NameOf(ClassID(0x7F10)), "host class");
  // Apply refuses class by class: the second class of the same file is defined although the first
  // was turned down.
  EXPECT_TRUE(ClassTable::IsDefined(ClassID(0x7F11)));
  ClassTable::Clear();
}

}  // namespace
