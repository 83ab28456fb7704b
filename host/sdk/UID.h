// Names of persistent objects: a UID within one database, a UIDRef (database,
// UID) and a UIDList (UIDs of one database, in order).
#pragma once

#include <cstddef>

#include "host/sdk/IDType.h"
#include "host/sdk/TqVector.h"

class IDataBase;

// Never holds data; it only makes UID a different type from an IDType with another tag.
struct UIDTag {};
using UID = IDType<UIDTag>;
constexpr UID kInvalidUID{0};

class UIDRef {
 public:
  constexpr UIDRef() noexcept : fDataBase(nullptr), fUID(kInvalidUID) {}
  constexpr UIDRef(IDataBase* db, UID uid) noexcept : fDataBase(db), fUID(uid) {}

  IDataBase* GetDataBase() const noexcept { return fDataBase; }
  UID GetUID() const noexcept { return fUID; }
  // Both halves are needed: a database with kInvalidUID is not valid, nor is a UID without a
  // database.
  bool IsValid() const noexcept { return fDataBase != nullptr && fUID != kInvalidUID; }

  friend bool operator==(const UIDRef& a, const UIDRef& b) noexcept {
    return a.fDataBase == b.fDataBase && a.fUID == b.fUID;
  }
  friend bool operator!=(const UIDRef& a, const UIDRef& b) noexcept { return !(a == b); }

 private:
  IDataBase* fDataBase;
  UID fUID;
};

constexpr UIDRef kInvalidUIDRef{};

class UIDList {
 public:
  UIDList() noexcept : fDataBase(nullptr) {}
  explicit UIDList(IDataBase* db) noexcept : fDataBase(db) {}
  // The UID is added unchecked, so a list made from kInvalidUIDRef has length 1 and is not empty.
  explicit UIDList(const UIDRef& ref) : fDataBase(ref.GetDataBase()) { fUIDs.push_back(ref.GetUID()); }

  IDataBase* GetDataBase() const noexcept { return fDataBase; }
  int32 Length() const noexcept { return static_cast<int32>(fUIDs.size()); }
  bool IsEmpty() const noexcept { return fUIDs.empty(); }
  // kInvalidUID outside 0 .. Length() - 1.
  UID At(int32 index) const noexcept {
    return index >= 0 && index < Length() ? fUIDs[static_cast<std::size_t>(index)] : kInvalidUID;
  }
  // Out of range, the result still carries the list's database, so test it with IsValid() rather
  // than against kInvalidUIDRef.
  UIDRef GetRef(int32 index) const noexcept { return UIDRef(fDataBase, At(index)); }
  // Index of the first occurrence, or -1.
  int32 Location(UID uid) const noexcept {
    for (std::size_t i = 0; i < fUIDs.size(); ++i)
      if (fUIDs[i] == uid) return static_cast<int32>(i);
    return -1;
  }
  // Duplicates are kept, and the UID is taken to belong to fDataBase without a check.
  void Append(UID uid) { fUIDs.push_back(uid); }
  // Out-of-range indexes change nothing.
  void Remove(int32 index) {
    // Later UIDs move down one place: removing index 1 of three puts the old index 2 at 1, so a
    // loop that removes while counting up would skip it.
    if (index >= 0 && index < Length()) fUIDs.erase(fUIDs.begin() + index);
  }
  void Replace(int32 index, UID uid) {
    if (index >= 0 && index < Length()) fUIDs[static_cast<std::size_t>(index)] = uid;
  }
  // The database stays, so the list can be refilled for it.
  void Clear() noexcept { fUIDs.clear(); }

  friend bool operator==(const UIDList& a, const UIDList& b) {
    return a.fDataBase == b.fDataBase && a.fUIDs == b.fUIDs;
  }

 private:
  IDataBase* fDataBase;
  TqVector<UID> fUIDs;
};
