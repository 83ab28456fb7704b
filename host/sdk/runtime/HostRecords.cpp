/*
 * Appends what the host reports to the vectors of one shared Records object and gives tests
 * read-only views of them. For a sequence, OpenSequence returns an index that NameSequence and
 * CloseSequence take, while CurrentSequence tells which open one is innermost. Clear empties it
 * all, so an index from before it may refer to a newer sequence afterwards.
 */
#include "host/sdk/runtime/HostRecords.h"

namespace {

struct Records {
  std::vector<PreDirtyRecord> preDirties;
  std::vector<CommandRecord> commands;
  std::vector<SequenceRecord> sequences;
  std::vector<AlertRecord> alerts;
  std::vector<ExtensionEventRecordCopy> extensionEvents;
  std::vector<int32> open;  // indexes of the open sequences, innermost last
  uint32 generation = 0;
};

Records& All() {
  static Records records;
  return records;
}

}  // namespace

const std::vector<PreDirtyRecord>& HostRecords::PreDirties() { return All().preDirties; }
const std::vector<CommandRecord>& HostRecords::Commands() { return All().commands; }
const std::vector<SequenceRecord>& HostRecords::Sequences() { return All().sequences; }
const std::vector<AlertRecord>& HostRecords::Alerts() { return All().alerts; }
const std::vector<ExtensionEventRecordCopy>& HostRecords::ExtensionEvents() { return All().extensionEvents; }

void HostRecords::Clear() {
  Records& r = All();
  r.preDirties.clear();
  r.commands.clear();
  r.sequences.clear();
  r.alerts.clear();
  r.extensionEvents.clear();
  r.open.clear();
  // Counts on and is not reset: indexes start again at 0 after a Clear, and this number tells old
  // ones from new.
  ++r.generation;
}

void HostRecords::AddPreDirty(const PreDirtyRecord& r) { All().preDirties.push_back(r); }
void HostRecords::AddCommand(const CommandRecord& r) { All().commands.push_back(r); }
void HostRecords::AddAlert(const AlertRecord& r) { All().alerts.push_back(r); }
void HostRecords::AddExtensionEvent(const ExtensionEventRecordCopy& r) { All().extensionEvents.push_back(r); }

int32 HostRecords::OpenSequence() {
  Records& r = All();
  // The depth is the number of sequences already open: the first gets index 0 and depth 0, one
  // opened inside it index 1 and depth 1.
  r.sequences.push_back({u"", static_cast<int32>(r.open.size()), false});
  const int32 index = static_cast<int32>(r.sequences.size()) - 1;
  r.open.push_back(index);
  return index;
}

void HostRecords::NameSequence(int32 index, const std::u16string& name) {
  Records& r = All();
  if (index >= 0 && index < static_cast<int32>(r.sequences.size())) r.sequences[index].name = name;
}

void HostRecords::CloseSequence(int32 index) {
  Records& r = All();
  if (index < 0 || index >= static_cast<int32>(r.sequences.size())) return;
  r.sequences[index].ended = true;
  // Searched by value, not popped, so sequences may close out of order: with 0 and 1 open, closing
  // 0 leaves 1 current.
  for (auto it = r.open.begin(); it != r.open.end(); ++it) {
    if (*it == index) {
      r.open.erase(it);
      break;
    }
  }
}

int32 HostRecords::CurrentSequence() { return All().open.empty() ? -1 : All().open.back(); }

uint32 HostRecords::Generation() { return All().generation; }
