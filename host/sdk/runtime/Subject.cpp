/*
 * Delivers change notices from a subject to the observers attached for a protocol, and survives
 * observers that attach, detach or destroy things while being notified. Attachments are entries
 * with a serial and a live flag; detaching only clears the flag, and Compact erases dead entries
 * once no delivery is running. Every subject also enters itself in a shared list, through which
 * ForgetObserver reaches all of them when a boss goes.
 */
#include "host/sdk/runtime/Subject.h"

#include <algorithm>

#include "host/sdk/IObserver.h"

namespace {

std::vector<Subject*>& AllSubjects() {
  static std::vector<Subject*> subjects;
  return subjects;
}

// The boss behind any interface; a foreign object without 306 is its own identity.
INxUnknown* IdentityOf(INxUnknown* object) {
  INxUnknown* identity = object->QueryInterface(kNxUnknownInterfaceID);
  if (!identity) return object;
  // Released at once because the pointer serves as an identity; the caller's own reference keeps
  // the object alive.
  identity->Release();
  return identity;
}

}  // namespace

Subject::Subject(INxUnknown* boss) : CNxUnknown<ISubject>(boss) { AllSubjects().push_back(this); }

Subject::~Subject() {
  auto& all = AllSubjects();
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

Subject::Entry* Subject::FindLive(INxUnknown* observer, const NxIID& protocol, const NxIID& iid) {
  for (Entry& e : fEntries)
    if (e.live && e.observer == observer && e.protocol == protocol && e.iid == iid) return &e;
  return nullptr;
}

bool16 Subject::AttachObserver(INxUnknown* observer, const NxIID& protocol, const NxIID& observerIID) {
  if (!observer) return kFalse;
  INxUnknown* identity = IdentityOf(observer);
  if (FindLive(identity, protocol, observerIID)) return kFalse;
  // Identity, protocol and interface id together make an attachment, so one boss may be attached
  // several times. Serials are not reused, so a new entry cannot be taken for a removed one.
  fEntries.push_back({identity, protocol, observerIID, fNextSerial++, true});
  return kTrue;
}

bool16 Subject::DetachObserver(INxUnknown* observer, const NxIID& protocol, const NxIID& observerIID) {
  if (!observer) return kFalse;
  Entry* e = FindLive(IdentityOf(observer), protocol, observerIID);
  if (!e) return kFalse;
  e->live = false;
  Compact();
  return kTrue;
}

bool16 Subject::IsAttached(INxUnknown* observer, const NxIID& protocol, const NxIID& observerIID) {
  return observer && FindLive(IdentityOf(observer), protocol, observerIID) ? kTrue : kFalse;
}

void Subject::Change(const ClassID& theChange, const NxIID& protocol, void* changedBy) {
  // Our own boss may be released by an observer; it lives until we are done.
  fBoss->AddRef();
  // The serials are fixed before the first Update, so an observer attached during the delivery
  // waits for the next change.
  std::vector<uint64> serials;
  for (const Entry& e : fEntries)
    if (e.live && e.protocol == protocol) serials.push_back(e.serial);
  ++fDelivering;
  for (uint64 serial : serials) {
    // Looked up anew each time, as an Update may append to fEntries and invalidate iterators and
    // references; for the same reason the entry's fields are copied before the call.
    auto it = std::find_if(fEntries.begin(), fEntries.end(),
                           [serial](const Entry& e) { return e.serial == serial && e.live; });
    if (it == fEntries.end()) continue;  // detached or destroyed meanwhile
    INxUnknown* observerBoss = it->observer;
    const NxIID iid = it->iid;
    // Keeps the observer's boss alive through an Update that gives up its last other reference.
    observerBoss->AddRef();
    if (auto* observer = static_cast<IObserver*>(observerBoss->QueryInterface(iid))) {
      observer->Update(theChange, this, protocol, changedBy);
      observer->Release();
    }
    observerBoss->Release();
  }
  --fDelivering;
  // Must come before the release below, which may destroy this subject.
  Compact();
  fBoss->Release();
}

void Subject::Compact() {
  // Changes can nest, when an Update calls Change again; the outermost one does the erasing.
  if (fDelivering > 0) return;
  fEntries.erase(std::remove_if(fEntries.begin(), fEntries.end(), [](const Entry& e) { return !e.live; }),
                 fEntries.end());
}

void Subject::ForgetObserver(INxUnknown* observerBoss) {
  for (Subject* s : AllSubjects()) {
    bool any = false;
    for (Entry& e : s->fEntries) {
      if (e.live && e.observer == observerBoss) {
        e.live = false;
        any = true;
      }
    }
    if (any) s->Compact();
  }
}

std::size_t Subject::ObserverCount() const {
  return static_cast<std::size_t>(std::count_if(fEntries.begin(), fEntries.end(), [](const Entry& e) { return e.live; }));
}
