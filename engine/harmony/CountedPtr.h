// VantuUtils::CountedPtr: an intrusive smart pointer to a CountedObject.
//
// Holding a non-null object adds one to its count; letting go subtracts one
// and deletes the object at 0. Assignment takes the new reference before it
// drops the old one, so assigning an object to a pointer that already holds
// it keeps the object alive. Main thread only, like the counts themselves.
#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

#include "engine/harmony/CountedObject.h"

namespace VantuUtils {

template <class T>
class CountedPtr {
 public:
  CountedPtr() = default;
  CountedPtr(std::nullptr_t) {}
  // Takes a reference to object (which may be one nobody holds yet).
  explicit CountedPtr(T* object) : object_(object) { Take(); }
  CountedPtr(const CountedPtr& other) : object_(other.object_) { Take(); }
  CountedPtr(CountedPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  CountedPtr(const CountedPtr<U>& other) : object_(other.get()) {
    Take();
  }
  ~CountedPtr() { Drop(); }

  CountedPtr& operator=(CountedPtr other) noexcept {
    // other already holds its reference; the old object is dropped with it.
    std::swap(object_, other.object_);
    return *this;
  }

  void reset() { CountedPtr().swap(*this); }
  void swap(CountedPtr& other) noexcept { std::swap(object_, other.object_); }

  T* get() const { return object_; }
  T* operator->() const { return object_; }
  T& operator*() const { return *object_; }
  explicit operator bool() const { return object_ != nullptr; }

  friend bool operator==(const CountedPtr& a, const CountedPtr& b) { return a.object_ == b.object_; }
  friend bool operator!=(const CountedPtr& a, const CountedPtr& b) { return a.object_ != b.object_; }

 private:
  void Take() {
    if (object_ != nullptr) static_cast<CountedObject*>(object_)->AddReference();
  }
  void Drop() {
    if (object_ != nullptr) static_cast<CountedObject*>(object_)->RemoveReference();
  }

  T* object_ = nullptr;
};

// A new T, held by the returned pointer.
template <class T, class... Args>
CountedPtr<T> MakeCounted(Args&&... args) {
  return CountedPtr<T>(new T(std::forward<Args>(args)...));
}

}  // namespace VantuUtils
