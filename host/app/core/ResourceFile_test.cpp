#include "host/app/core/ResourceFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "host/sdk/HostClassIDs.h"
#include "host/sdk/HostImplementationIDs.h"

namespace {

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
  EXPECT_EQ(r.layouts.at("3006"), R"({"kind":"dialog","size":[10,20]})");
}

TEST(ResourceFile, BadFilesAreReportedWithTheirPlaceAndAddNothing) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"{", "offset"},
      {"[]", "one object"},
      {R"({"clases": []})", "unknown key \"clases\""},
      {R"({"classes": [{"name": "x"}]})", "classes[0]: a class needs an \"id\""},
      {R"({"classes": [{"id": "kNoSuchName"}]})", "classes[0].id: \"kNoSuchName\""},
      {R"({"classes": [{"id": "0x1FFFFFFFF"}]})", "32-bit"},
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
    EXPECT_TRUE(r.files.empty() && r.classes.empty() && r.addIns.empty()) << c.text;
  }
}

TEST(ResourceFile, FilesMergeInNameOrderAndRepeatsAreReported) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("resources-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  auto write = [&](const char* name, const char* text) { std::ofstream(dir / name) << text; };
  write("plugin.json", R"({"classes": [{"id": 2}], "translations": {"Same": "from plugin"}})");
  write("eyedropper.json", R"({"classes": [{"id": 1}], "translations": {"Same": "from eyedropper"}})");
  write("colortheme.json", R"({"addins": [{"class": 2, "interfaces": [[7, 8]]}]})");
  write("notes.txt", "not a resource file");
  const ResourceFile r = ResourceFile::ReadFolder(dir.string());
  EXPECT_EQ(r.files, (std::vector<std::string>{"colortheme.json", "eyedropper.json", "plugin.json"}));
  ASSERT_EQ(r.classes.size(), 2u);
  EXPECT_EQ(r.classes[0].id, ClassID(1));
  ASSERT_EQ(r.translations.size(), 1u);
  EXPECT_EQ(r.translations[0].second, u"from eyedropper");
  EXPECT_NE(AllErrors(r).find("plugin.json: translations.Same: given by an earlier file too"), std::string::npos)
      << AllErrors(r);
  fs::remove_all(dir);

  const ResourceFile missing = ResourceFile::ReadFolder((dir / "gone").string());
  EXPECT_FALSE(missing.errors.empty());
}

}  // namespace
