// The module's registrations against ModuleRegistrationTable.h: each built
// row's record (linked into this program from the module's objects) carries
// the row's id and hooks, and the host, running the real module, holds that
// id with those hooks; no pending id and no id outside the table is
// registered; the folders anchor exactly the built classes.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "host/app/testing/TestHost.h"
#include "host/sdk/runtime/ImplementationTable.h"
#include "plugin/ImplementationRegistration.h"

namespace {

enum Streams : unsigned {
  kNoStreams = 0,
  kReadWrite = 1,
  kDataReadWrite = 2,
  kDataReset = 4,
};

struct Row {
  uint32 id;
  const char* cls;
  unsigned streams;
  // The class's record in this program; nil while the row is pending.
  const ImplementationRegistration* record;
};

}  // namespace

#define BUILT_REGISTRATION(id, Class, streams) ImplementationRegistration* Get##Class##Registration();
#define PENDING_REGISTRATION(id, Class, streams)
#include "plugin/ModuleRegistrationTable.h"
#undef BUILT_REGISTRATION
#undef PENDING_REGISTRATION

namespace {

const std::vector<Row>& Rows() {
#define BUILT_REGISTRATION(id, Class, streams) {id, #Class, streams, Get##Class##Registration()},
#define PENDING_REGISTRATION(id, Class, streams) {id, #Class, streams, nullptr},
  static const std::vector<Row> rows = {
#include "plugin/ModuleRegistrationTable.h"
  };
#undef BUILT_REGISTRATION
#undef PENDING_REGISTRATION
  return rows;
}

// The classes the folders' anchor lists name.
std::set<std::string> AnchoredClasses() {
#define IMPLEMENTATION_ANCHOR(Class) #Class,
  return {
#include "plugin/FolderRegistrations.h"
  };
#undef IMPLEMENTATION_ANCHOR
}

unsigned StreamsOf(ReadWriteImplementationFn readWrite, ReadWriteImplementationFn dataReadWrite,
                   ResetImplementationFn dataReset) {
  return (readWrite ? kReadWrite : 0u) | (dataReadWrite ? kDataReadWrite : 0u) | (dataReset ? kDataReset : 0u);
}

TEST(ModuleRegistrationTable, AllRowsInIdOrder) {
  const std::vector<Row>& rows = Rows();
  EXPECT_EQ(rows.size(), 77u) << "a row turns built; it is not removed";
  for (std::size_t i = 1; i < rows.size(); ++i) EXPECT_LT(rows[i - 1].id, rows[i].id) << rows[i].cls;
}

TEST(ModuleRegistrationTable, RecordsCarryTheirRowsIdAndHooks) {
  for (const Row& row : Rows()) {
    if (!row.record) continue;
    SCOPED_TRACE(row.cls);
    const ImplementationRegistration& r = *row.record;
    EXPECT_EQ(r.id.Get(), row.id) << std::hex << r.id.Get();
    EXPECT_EQ(StreamsOf(r.readWrite, r.dataReadWrite, r.dataReset), row.streams);
    ASSERT_TRUE(r.create && r.destroy && r.sizeOf);
    EXPECT_GT(r.sizeOf(), 0u);
    EXPECT_EQ(r.create(nullptr, nullptr), nullptr);
  }
}

TEST(ModuleRegistrationTable, TheHostHoldsExactlyTheBuiltRows) {
  TestHost host;
  ASSERT_TRUE(host.IsRunning()) << host.ErrorText();
  ASSERT_EQ(host.Host().PlugIns().size(), 1u);
  const PluginID plugin = host.Host().PlugIns()[0].id;
  std::set<uint32> built;
  for (const Row& row : Rows()) {
    SCOPED_TRACE(testing::Message() << row.cls << " " << std::hex << row.id);
    const ImplementationEntry* entry = ImplementationTable::Find(ImplementationID(row.id));
    if (!row.record) {
      EXPECT_EQ(entry, nullptr) << "registered, but its row is pending";
      continue;
    }
    built.insert(row.id);
    ASSERT_NE(entry, nullptr) << "its row is built, but it is not registered";
    EXPECT_EQ(entry->plugin, plugin);
    EXPECT_EQ(StreamsOf(entry->readWrite, entry->dataReadWrite, entry->dataReset), row.streams);
    EXPECT_EQ(entry->sizeOf(), row.record->sizeOf());
    EXPECT_EQ(entry->create(nullptr, nullptr), nullptr);
  }
  std::set<uint32> registered;
  for (const ImplementationEntry& entry : ImplementationTable::Entries()) {
    if (entry.plugin == plugin) registered.insert(entry.id.Get());
  }
  EXPECT_EQ(registered, built);
  EXPECT_TRUE(ImplementationTable::Errors().empty());
}

TEST(ModuleRegistrationTable, TheFoldersAnchorExactlyTheBuiltClasses) {
  std::set<std::string> built;
  for (const Row& row : Rows()) {
    if (row.record) built.insert(row.cls);
  }
  EXPECT_EQ(AnchoredClasses(), built);
}

}  // namespace
