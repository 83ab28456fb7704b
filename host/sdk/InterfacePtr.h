// InterfacePtr<T>: holds one reference to an interface and releases it once,
// at the end of its scope. Moving hands the reference on; copying adds one.
#pragma once

#include <utility>

#include "host/sdk/INxUnknown.h"

template <class T>
class InterfacePtr {
 public:
  InterfacePtr() noexcept : fObject(nullptr) {}
  // Takes over a reference the caller already holds (an AddRef'd result).
  explicit InterfacePtr(T* alreadyAddRefd) noexcept : fObject(alreadyAddRefd) {}
  // Asks object for iid; nil object or a missing interface leave it nil.
  InterfacePtr(INxUnknown* object, const NxIID& iid)
      : fObject(object ? static_cast<T*>(object->QueryInterface(iid)) : nullptr) {}
  template <class U>
  InterfacePtr(const InterfacePtr<U>& other, const NxIID& iid) : InterfacePtr(other.get(), iid) {}

  InterfacePtr(const InterfacePtr& other) noexcept : fObject(other.fObject) {
    if (fObject) fObject->AddRef();
  }
  InterfacePtr(InterfacePtr&& other) noexcept : fObject(other.forget()) {}
  InterfacePtr& operator=(InterfacePtr other) noexcept {
    std::swap(fObject, other.fObject);
    return *this;
  }
  ~InterfacePtr() { reset(); }

  T* get() const noexcept { return fObject; }
  T* operator->() const noexcept { return fObject; }
  T& operator*() const noexcept { return *fObject; }
  explicit operator bool() const noexcept { return fObject != nullptr; }
  bool operator==(const T* p) const noexcept { return fObject == p; }
  bool operator!=(const T* p) const noexcept { return fObject != p; }

  // Gives the reference to the caller, who now releases it.
  T* forget() noexcept { return std::exchange(fObject, nullptr); }
  void reset(T* alreadyAddRefd = nullptr) noexcept {
    T* old = std::exchange(fObject, alreadyAddRefd);
    if (old) old->Release();
  }

 private:
  T* fObject;
};
