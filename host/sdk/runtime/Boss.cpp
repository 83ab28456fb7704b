/*
 * Builds an object out of separately registered implementations and lets them share one identity
 * and one reference count. Create resolves a class to its list of interfaces and constructs a part
 * for each entry; QueryInterface then hands out those parts, and the last Release destroys them in
 * reverse order. A part without an object is a placeholder that answers nil until
 * InstantiateDeferred manages to build it. Stream, RenewParts and ResetData work through the hooks
 * in each part's table entry, so a part's state is read and written by its own implementation. A
 * set of live bosses lets FromObject tell a boss from other objects.
 */
#include "host/sdk/runtime/Boss.h"

#include <algorithm>
#include <cstdio>
#include <new>
#include <unordered_set>

#include "host/sdk/HostInterfaceIDs.h"
#include "host/sdk/MemoryStream.h"
#include "host/sdk/runtime/ClassTable.h"
#include "host/sdk/runtime/Subject.h"

namespace {

// Returns a copy, so a part keeps the hooks it was built with, whatever later happens to the
// table's entry.
std::optional<ImplementationEntry> Lookup(const ImplementationID& impl) {
  const ImplementationEntry* entry = ImplementationTable::Find(impl);
  return entry ? std::optional<ImplementationEntry>(*entry) : std::nullopt;
}

std::unordered_set<const Boss*>& LiveBosses() {
  static std::unordered_set<const Boss*> live;
  return live;
}

}  // namespace

// The count starts at 1, which belongs to the creator. Registering here, before parts exist, lets
// FromObject recognise the boss from inside a part's constructor.
Boss::Boss(const ClassID& cls, IDataBase* db, UID uid)
    : fClass(cls), fDataBase(db), fUID(uid), fRefCount(1), fDestroying(false) {
  LiveBosses().insert(this);
}

// Nil when the class does not resolve or a part cannot be built. With deferUnregistered a missing
// implementation becomes a placeholder, but a registered one that fails to construct still fails
// the whole boss.
Boss* Boss::Create(const ClassID& cls, IDataBase* db, UID uid, bool deferUnregistered) {
  bool ok = false;
  const std::vector<InterfaceEntry> list = ClassTable::Resolve(cls, &ok);
  if (!ok) return nullptr;
  Boss* boss = new Boss(cls, db, uid);
  for (const InterfaceEntry& e : list) {
    Part part{e.iid, e.impl, Lookup(e.impl), nullptr, nullptr};
    if (!part.entry && deferUnregistered) {
      boss->fParts.push_back(part);
      continue;
    }
    if (!boss->Build(part)) {
      char buf[128];
      std::snprintf(buf, sizeof buf, "class 0x%X: implementation 0x%X of interface 0x%X %s", cls.Get(),
                    e.impl.Get(), e.iid.Get(), part.entry ? "did not construct" : "is not registered");
      ClassTable::AddError(buf);
      // Drops the creator's reference, so the parts already built go through their destroy hooks.
      boss->Release();
      return nullptr;
    }
  }
  return boss;
}

bool Boss::Build(const Part& part) {
  if (!part.entry) return false;
  const uint32 size = part.entry->sizeOf();
  void* memory = ::operator new(size == 0 ? 1 : size);
  // Parts built earlier are already answered, so a constructor may ask for them.
  INxUnknown* object = part.entry->create(memory, this);
  if (!object) {
    ::operator delete(memory);
    return false;
  }
  // The part joins the list after its constructor has returned, so asking for its own interface
  // during construction does not find it.
  fParts.push_back({part.iid, part.impl, part.entry, memory, object});
  return true;
}

// Rebuilds the list in its old order, which teardown relies on. With A built, B deferred and C
// built, B's constructor can reach A but gets nil for C, which is put back afterwards. A part that
// still fails stays a placeholder, so the call can be repeated.
bool Boss::InstantiateDeferred() {
  std::vector<Part> parts;
  parts.swap(fParts);
  bool complete = true;
  for (const Part& part : parts) {
    if (part.object) {
      fParts.push_back(part);
      continue;
    }
    Part fresh{part.iid, part.impl, Lookup(part.impl), nullptr, nullptr};
    if (!Build(fresh)) {
      fParts.push_back(part);
      complete = false;
    }
  }
  return complete;
}

Boss::~Boss() {
  LiveBosses().erase(this);
}

Boss* Boss::FromObject(INxUnknown* object) {
  if (!object) return nullptr;
  INxUnknown* identity = object->QueryInterface(kNxUnknownInterfaceID);
  if (!identity) return nullptr;
  // The cast pointer is merely compared with the set's addresses; it is not used as a Boss unless
  // it is found there.
  Boss* boss = LiveBosses().count(static_cast<Boss*>(identity)) ? static_cast<Boss*>(identity) : nullptr;
  identity->Release();
  return boss;
}

std::size_t Boss::LiveCount() { return LiveBosses().size(); }

// Whichever interface is asked for, the reference is counted on the boss. The unknown interface
// gives the boss itself, which FromObject depends on.
INxUnknown* Boss::QueryInterface(const NxIID& iid) {
  if (iid == kNxUnknownInterfaceID) {
    AddRef();
    return this;
  }
  for (const Part& part : fParts) {
    if (part.iid == iid && part.object) {
      AddRef();
      return part.object;
    }
  }
  return nullptr;
}

void Boss::AddRef() { ++fRefCount; }

void Boss::Release() {
  // A part being destroyed may query a sibling and release it, taking the count from 0 to 1 and
  // back to 0. fDestroying keeps that second zero from starting the teardown again.
  if (--fRefCount > 0 || fDestroying) return;
  fDestroying = true;
  // Observers held by subjects go first, so no subject calls into a part being destroyed.
  Subject::ForgetObserver(this);
  for (auto it = fParts.rbegin(); it != fParts.rend(); ++it) {
    if (!it->object) continue;
    it->entry->destroy(it->object);
    // Parts destroyed later may still ask for this one: it answers nil from now on.
    it->object = nullptr;
    ::operator delete(it->memory);
  }
  fParts.clear();
  delete this;
}

// The image is a count, then for each part with the chosen hook its implementation ID, byte size
// and bytes. The stream's direction decides whether parts are saved or loaded.
void Boss::Stream(INxStream* stream, bool data) {
  auto hookOf = [data](const Part& p) { return data ? p.entry->dataReadWrite : p.entry->readWrite; };
  if (stream->IsWriting()) {
    int32 count = 0;
    for (const Part& p : fParts)
      if (p.object && hookOf(p)) ++count;
    stream->XferInt32(count);
    for (const Part& p : fParts) {
      if (!p.object || !hookOf(p)) continue;
      // Buffering the section gives its size before its bytes are written, so a reader can step
      // over a section it has no part for.
      MemoryStream section;
      hookOf(p)(p.object, &section, p.entry->id);
      ImplementationID id = p.entry->id;
      stream->XferID(id);
      uint32 size = static_cast<uint32>(section.GetBytes().size());
      stream->XferUInt32(size);
      std::vector<uint8> bytes = section.GetBytes();
      stream->XferBytes(bytes.data(), size);
    }
    return;
  }
  // The whole image is read aside first: a load that fails changes nothing.
  struct Section {
    ImplementationID id;
    std::vector<uint8> bytes;
  };
  std::vector<Section> sections;
  int32 count = 0;
  stream->XferInt32(count);
  if (count < 0) stream->SetBadData();
  for (int32 i = 0; i < count && stream->IsGood(); ++i) {
    ImplementationID id;
    uint32 size = 0;
    stream->XferID(id);
    stream->XferUInt32(size);
    std::vector<uint8> bytes;
    // Read in pieces: a damaged size must not claim memory before the bytes exist.
    while (bytes.size() < size && stream->IsGood()) {
      // A size of 10000 is read as 4096, 4096 and 1808 bytes.
      const std::size_t piece = std::min<std::size_t>(size - bytes.size(), 4096);
      const std::size_t at = bytes.size();
      bytes.resize(at + piece);
      stream->XferBytes(bytes.data() + at, static_cast<uint32>(piece));
    }
    sections.push_back({id, std::move(bytes)});
  }
  if (!stream->IsGood()) return;

  // Each part's state before its first section, written through its own hook:
  // a section its implementation cannot read puts every part back.
  std::vector<std::pair<const Part*, std::vector<uint8>>> before;
  for (Section& section : sections) {
    auto part = std::find_if(fParts.begin(), fParts.end(), [&](const Part& p) {
      return p.object && hookOf(p) && p.entry->id == section.id;
    });
    if (part == fParts.end()) continue;  // a section of an implementation this boss lacks
    // Saved once per part: a second section for the same part must not replace the state from
    // before the load.
    if (std::none_of(before.begin(), before.end(), [&](const auto& b) { return b.first == &*part; })) {
      MemoryStream saved;
      hookOf(*part)(part->object, &saved, section.id);
      before.emplace_back(&*part, saved.GetBytes());
    }
    MemoryStream in(std::move(section.bytes));
    hookOf(*part)(part->object, &in, section.id);
    if (!in.IsGood()) {
      // The section's size was there in full, so what it holds is bad.
      stream->SetBadData();
      for (auto it = before.rbegin(); it != before.rend(); ++it) {
        MemoryStream saved(std::move(it->second));
        hookOf(*it->first)(it->first->object, &saved, it->first->entry->id);
      }
      return;
    }
  }
}

void Boss::ReadWrite(INxStream* stream) { Stream(stream, false); }

void Boss::ReadWriteData(INxStream* stream) { Stream(stream, true); }

void Boss::ResetData() {
  for (const Part& p : fParts)
    if (p.object && p.entry->dataReset) p.entry->dataReset(p.object, nullptr);
}

// Replaces the parts that do not belong to kept with fresh objects, carrying their state across.
// The boss's address and count stay the same, but interface pointers to renewed parts become
// invalid.
bool Boss::RenewParts(const PluginID& kept) {
  struct Saved {
    std::size_t index;
    std::vector<uint8> persistent;
    std::vector<uint8> data;
  };
  auto write = [](const Part& p, ReadWriteImplementationFn hook) {
    MemoryStream stream;
    if (hook) hook(p.object, &stream, p.entry->id);
    return stream.GetBytes();
  };
  std::vector<Saved> saved;
  for (std::size_t i = 0; i < fParts.size(); ++i) {
    const Part& p = fParts[i];
    // The object test comes first because a placeholder has no entry to read.
    if (!p.object || p.entry->plugin == kept) continue;
    // All states are written before any part is destroyed, as a hook may need its siblings.
    saved.push_back({i, write(p, p.entry->readWrite), write(p, p.entry->dataReadWrite)});
  }
  for (auto it = saved.rbegin(); it != saved.rend(); ++it) {
    Part& p = fParts[it->index];
    INxUnknown* object = p.object;
    // Parts destroyed later may ask for this one: it answers nil meanwhile.
    p.object = nullptr;
    p.entry->destroy(object);
    ::operator delete(p.memory);
    p.memory = nullptr;
  }
  bool complete = true;
  for (const Saved& s : saved) {
    Part& p = fParts[s.index];
    void* memory = ::operator new(p.entry->sizeOf() == 0 ? 1 : p.entry->sizeOf());
    INxUnknown* object = p.entry->create(memory, this);
    if (!object) {
      ::operator delete(memory);
      char buf[96];
      std::snprintf(buf, sizeof buf, "class 0x%X: implementation 0x%X did not construct again", fClass.Get(),
                    p.impl.Get());
      ClassTable::AddError(buf);
      // The part stays as a placeholder without its saved state, and InstantiateDeferred can try
      // it again.
      complete = false;
      continue;
    }
    p.memory = memory;
    p.object = object;
  }
  auto read = [](const Part& p, ReadWriteImplementationFn hook, const std::vector<uint8>& bytes) {
    if (!hook) return;
    MemoryStream stream(bytes);
    hook(p.object, &stream, p.entry->id);
  };
  // State is read back after all the constructors have run, so a hook can reach siblings that come
  // later in the list.
  for (const Saved& s : saved) {
    const Part& p = fParts[s.index];
    if (!p.object) continue;
    read(p, p.entry->readWrite, s.persistent);
    read(p, p.entry->dataReadWrite, s.data);
  }
  return complete;
}
