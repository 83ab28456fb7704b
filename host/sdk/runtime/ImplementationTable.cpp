/*
 * Keeps the process's implementations in one shared table, in registration order, with a map from
 * id to position for lookup. Register checks a record, then stores it, ignores it as a repeat or
 * refuses it with a text in the error list; it returns nothing, so callers learn of a refusal
 * through Errors. Find returns a pointer into the table, while the listing methods return copies.
 */
#include "host/sdk/runtime/ImplementationTable.h"

#include <cstdio>
#include <deque>
#include <unordered_map>

namespace {

struct Table {
  // A deque: what Find answers stays put while more are registered.
  std::deque<ImplementationEntry> entries;
  // Holds positions in entries, which stay right because entries are only appended until Clear
  // replaces the whole table.
  std::unordered_map<ImplementationID, std::size_t> byId;
  std::vector<AuxiliaryEntry> auxiliary;
  std::size_t calls = 0;
  std::vector<std::string> errors;
};

Table& TheTable() {
  static Table table;
  return table;
}

// Leaves out the id, since Register compares only records already found under the same one.
bool SameRecord(const ImplementationEntry& a, const ImplementationEntry& b) {
  return a.plugin == b.plugin && a.create == b.create && a.destroy == b.destroy && a.sizeOf == b.sizeOf &&
         a.readWrite == b.readWrite && a.dataReadWrite == b.dataReadWrite && a.dataReset == b.dataReset;
}

std::string Hex(uint32 v) {
  // Room enough for "0x", eight hex digits and the terminating zero, 11 characters in all.
  char buf[16];
  std::snprintf(buf, sizeof buf, "0x%X", v);
  return buf;
}

}  // namespace

void ImplementationTable::Register(const ImplementationEntry& entry) {
  Table& t = TheTable();
  ++t.calls;
  if (!entry.id.IsValid() || !entry.create || !entry.destroy || !entry.sizeOf) {
    t.errors.push_back("implementation " + Hex(entry.id.Get()) + " of plug-in " + Hex(entry.plugin.Get()) +
                       ": refused, it lacks an id or its create, destroy or size function");
    return;
  }
  auto it = t.byId.find(entry.id);
  if (it == t.byId.end()) {
    // The position is the size before the append, so the map must be filled before push_back: the
    // first entry gets 0.
    t.byId.emplace(entry.id, t.entries.size());
    t.entries.push_back(entry);
    return;
  }
  if (!SameRecord(t.entries[it->second], entry)) {
    t.errors.push_back("implementation " + Hex(entry.id.Get()) + " of plug-in " + Hex(entry.plugin.Get()) +
                       ": refused, the id is taken by plug-in " + Hex(t.entries[it->second].plugin.Get()));
  }
}

void ImplementationTable::RegisterAuxiliary(const AuxiliaryEntry& entry) {
  // Stored unchecked, so repeats are kept and do not count as register calls.
  TheTable().auxiliary.push_back(entry);
}

const ImplementationEntry* ImplementationTable::Find(const ImplementationID& id) {
  Table& t = TheTable();
  auto it = t.byId.find(id);
  return it == t.byId.end() ? nullptr : &t.entries[it->second];
}

std::vector<ImplementationEntry> ImplementationTable::Entries() {
  return std::vector<ImplementationEntry>(TheTable().entries.begin(), TheTable().entries.end());
}

std::vector<AuxiliaryEntry> ImplementationTable::AuxiliaryEntries() { return TheTable().auxiliary; }

std::size_t ImplementationTable::RegisterCallCount() { return TheTable().calls; }

std::vector<std::string> ImplementationTable::Errors() { return TheTable().errors; }

// Pointers that Find returned earlier dangle after this.
void ImplementationTable::Clear() { TheTable() = Table(); }
