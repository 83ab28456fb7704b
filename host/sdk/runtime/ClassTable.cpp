/*
 * Keeps the class definitions and add-ins of the process in one table and works out a class's flat
 * interface list from them. Define and AddIn store without looking at parents or targets, so a
 * class may arrive before its parent; such gaps surface when Resolve or Check walks the parent
 * chain. Both go through ResolveInto, which collects the list and then rejects repeated interface
 * ids. They differ in what they leave behind: Resolve records its failure in the table's errors,
 * while Check returns what it finds without recording it.
 */
#include "host/sdk/runtime/ClassTable.h"

#include <cstdio>
#include <map>
#include <set>

#include "host/sdk/runtime/ImplementationTable.h"

namespace {

// The map of classes is sorted by id, so order keeps the sequence of definition for Classes and
// Check. Add-ins are held apart from the definitions because their target may not exist yet.
struct Table {
  std::map<ClassID, ClassDefinition> classes;
  std::vector<ClassID> order;
  std::map<ClassID, std::vector<InterfaceEntry>> addIns;
  std::vector<std::string> errors;
};

Table& TheTable() {
  static Table table;
  return table;
}

std::string Hex(uint32 v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "0x%X", v);
  return buf;
}

std::string Describe(const ClassID& id) {
  auto it = TheTable().classes.find(id);
  std::string text = "class " + Hex(id.Get());
  if (it != TheTable().classes.end() && !it->second.name.empty()) text += " (" + it->second.name + ")";
  return text;
}

// Appends the interfaces of cls and its parents; false with a problem described.
bool Collect(const ClassID& cls, std::vector<InterfaceEntry>& out, std::set<ClassID>& seen, std::string* problem) {
  Table& t = TheTable();
  auto it = t.classes.find(cls);
  if (it == t.classes.end()) {
    *problem = Describe(cls) + " is not defined";
    return false;
  }
  // With a single parent per class, meeting an id again means the chain loops: A with parent B
  // with parent A stops at the second A. Without this check the recursion would not end.
  if (!seen.insert(cls).second) {
    *problem = Describe(cls) + " is its own ancestor";
    return false;
  }
  const ClassDefinition& def = it->second;
  if (def.parent.IsValid() && !Collect(def.parent, out, seen, problem)) return false;
  out.insert(out.end(), def.interfaces.begin(), def.interfaces.end());
  auto adds = t.addIns.find(cls);
  if (adds != t.addIns.end()) out.insert(out.end(), adds->second.begin(), adds->second.end());
  return true;
}

bool ResolveInto(const ClassID& id, std::vector<InterfaceEntry>& out, std::string* problem) {
  std::set<ClassID> seen;
  if (!Collect(id, out, seen, problem)) return false;
  std::set<NxIID> iids;
  for (const InterfaceEntry& e : out) {
    if (!iids.insert(e.iid).second) {
      *problem = Describe(id) + " lists interface " + Hex(e.iid.Get()) + " twice";
      return false;
    }
  }
  return true;
}

}  // namespace

bool ClassTable::Define(const ClassDefinition& definition) {
  Table& t = TheTable();
  if (!definition.id.IsValid()) {
    t.errors.push_back("a class definition without an id (\"" + definition.name + "\") is refused");
    return false;
  }
  if (t.classes.count(definition.id)) {
    // Describe looks the id up, so the message names the first definition and then quotes the
    // refused one.
    t.errors.push_back(Describe(definition.id) + " is defined twice; the second definition (\"" +
                       definition.name + "\") is refused");
    return false;
  }
  t.classes.emplace(definition.id, definition);
  t.order.push_back(definition.id);
  return true;
}

void ClassTable::AddIn(const ClassID& target, const InterfaceEntry& entry) {
  TheTable().addIns[target].push_back(entry);
}

bool ClassTable::IsDefined(const ClassID& id) { return TheTable().classes.count(id) != 0; }

std::string ClassTable::NameOf(const ClassID& id) {
  auto it = TheTable().classes.find(id);
  return it == TheTable().classes.end() ? std::string() : it->second.name;
}

std::vector<InterfaceEntry> ClassTable::Resolve(const ClassID& id, bool* ok) {
  std::vector<InterfaceEntry> out;
  std::string problem;
  const bool resolved = ResolveInto(id, out, &problem);
  if (!resolved) {
    TheTable().errors.push_back(problem);
    // A repeated interface is noticed after the list is filled, so the list is emptied here.
    out.clear();
  }
  if (ok) *ok = resolved;
  return out;
}

std::vector<ClassID> ClassTable::Classes() { return TheTable().order; }

std::vector<std::string> ClassTable::Check() {
  Table& t = TheTable();
  std::vector<std::string> problems = t.errors;
  for (const auto& [target, entries] : t.addIns) {
    if (!t.classes.count(target))
      problems.push_back("add-ins for " + Describe(target) + ", which is not defined");
  }
  for (const ClassID& id : t.order) {
    std::vector<InterfaceEntry> list;
    std::string problem;
    if (!ResolveInto(id, list, &problem)) {
      problems.push_back(problem);
      // The list is incomplete or contradictory, so its implementations are not looked up.
      continue;
    }
    for (const InterfaceEntry& e : list) {
      if (!ImplementationTable::Find(e.impl))
        problems.push_back(Describe(id) + ": implementation " + Hex(e.impl.Get()) + " of interface " +
                           Hex(e.iid.Get()) + " is not registered");
    }
  }
  return problems;
}

std::vector<std::string> ClassTable::Errors() { return TheTable().errors; }

void ClassTable::AddError(std::string problem) { TheTable().errors.push_back(std::move(problem)); }

void ClassTable::Clear() { TheTable() = Table(); }
