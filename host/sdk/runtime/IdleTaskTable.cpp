/*
 * Keeps idle tasks in one shared table and runs them against a virtual clock. Install adds an
 * entry, SetNow moves the clock, and RunPass runs what is due and turns each answer into a new due
 * time or a removal. A fresh serial per installation shows RunPass that a task was reinstalled
 * during the pass. The table holds plain pointers, so an installed task must be alive whenever a
 * pass runs.
 */
#include "host/sdk/runtime/IdleTaskTable.h"

#include <algorithm>

namespace {

struct Entry {
  IIdleTask* task;
  uint64 due;
  bool nextPass;
  uint64 serial;  // changes at every installation
};

struct Table {
  std::vector<Entry> entries;  // in installation order
  std::vector<IdleTaskRun> runs;
  uint64 now = 0;
  uint64 serial = 0;
};

Table& TheTable() {
  static Table table;
  return table;
}

std::vector<Entry>::iterator Find(IIdleTask* task) {
  auto& entries = TheTable().entries;
  return std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.task == task; });
}

}  // namespace

void IdleTaskTable::Install(IIdleTask* task, uint32 delay) {
  if (task == nullptr) return;
  // Dropping an older entry first keeps one entry per task at most; a reinstalled task moves to
  // the end of the order.
  Uninstall(task);
  if (delay == kIdleTaskDone) return;
  Table& t = TheTable();
  t.entries.push_back({task, t.now + (delay == kIdleTaskNextPass ? 0 : delay), delay == kIdleTaskNextPass, ++t.serial});
}

void IdleTaskTable::Uninstall(IIdleTask* task) {
  auto it = Find(task);
  if (it != TheTable().entries.end()) TheTable().entries.erase(it);
}

bool IdleTaskTable::IsInstalled(IIdleTask* task) { return Find(task) != TheTable().entries.end(); }

std::size_t IdleTaskTable::InstalledCount() { return TheTable().entries.size(); }

uint64 IdleTaskTable::Now() { return TheTable().now; }

bool IdleTaskTable::NextDue(uint64* time) {
  const Table& t = TheTable();
  if (t.entries.empty()) return false;
  uint64 due = UINT64_MAX;
  for (const Entry& e : t.entries) due = std::min(due, e.nextPass ? t.now : e.due);
  *time = due;
  return true;
}

void IdleTaskTable::SetNow(uint64 time) { TheTable().now = std::max(TheTable().now, time); }

std::size_t IdleTaskTable::RunPass() {
  Table& t = TheTable();
  // The tasks due when the pass starts; each is looked up again before it runs,
  // as an earlier one may have uninstalled it.
  std::vector<Entry> due;
  for (const Entry& e : t.entries)
    if (e.nextPass || e.due <= t.now) due.push_back(e);
  std::size_t ran = 0;
  for (const Entry& planned : due) {
    auto it = Find(planned.task);
    if (it == t.entries.end() || it->serial != planned.serial) continue;
    const uint32 answer = planned.task->RunTask();
    ++ran;
    t.runs.push_back({planned.task->GetTaskName(), t.now, answer});
    it = Find(planned.task);
    if (it == t.entries.end() || it->serial != planned.serial) continue;  // the run changed its installation
    if (answer == kIdleTaskDone) {
      t.entries.erase(it);
    } else {
      it->nextPass = answer == kIdleTaskNextPass;
      // Counted from the clock, not from the old due time: a task due at 2000 that runs at 4500
      // and answers 2000 is next due at 6500.
      it->due = t.now + (it->nextPass ? 0 : answer);
    }
  }
  return ran;
}

const std::vector<IdleTaskRun>& IdleTaskTable::Runs() { return TheTable().runs; }

void IdleTaskTable::Clear() {
  Table& t = TheTable();
  t.entries.clear();
  t.runs.clear();
  // The serial counts on, so an entry made after a Clear cannot pass for one planned before it.
  t.now = 0;
}
