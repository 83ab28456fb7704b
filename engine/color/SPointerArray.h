// SPointerArray: a pointer array whose iterators survive changes.
//
// Every iterator registers itself with its array. Appending or removing an
// element moves the registered iterators so that a walk in progress neither
// skips nor repeats an element, and an end iterator keeps marking the end; a
// walk therefore also reaches elements appended during it. Destroying the
// array detaches its iterators, which then point at nothing, so a walk whose
// array goes away ends instead of reading freed memory.
//
// Not thread-safe: an array and its iterators belong to one thread.
#pragma once

#include <cstddef>
#include <type_traits>
#include <vector>

#include "host/sdk/NxTypes.h"

// The untyped core of SPointerArray: elements and the registry of live
// iterators.
class SPointerArrayBase {
 public:
  // The index of the position before the first element.
  static constexpr uint64 kBeforeFirst = ~uint64{0};

  class Iterator {
   public:
    Iterator(const Iterator& other);
    Iterator& operator=(const Iterator& other);
    ~Iterator();

    // False once the array has been destroyed.
    bool IsAttached() const { return array_ != nullptr; }
    uint64 Index() const { return index_; }
    // One step on; from before the first element to the first.
    Iterator& operator++() {
      ++index_;
      return *this;
    }
    // True while this position lies before `end` in the same live array.
    bool IsBefore(const Iterator& end) const;
    friend bool operator==(const Iterator& a, const Iterator& b) {
      return a.array_ == b.array_ && a.index_ == b.index_;
    }
    friend bool operator!=(const Iterator& a, const Iterator& b) { return !(a == b); }

   protected:
    Iterator(const SPointerArrayBase* array, uint64 index);
    // The element here; null when detached or not on an element.
    void* Element() const;

   private:
    friend class SPointerArrayBase;
    void Link(const SPointerArrayBase* array);
    void Unlink();

    Iterator* next_ = nullptr;
    const SPointerArrayBase* array_ = nullptr;
    uint64 index_ = 0;
  };

  SPointerArrayBase() = default;
  SPointerArrayBase(const SPointerArrayBase&) = delete;
  SPointerArrayBase& operator=(const SPointerArrayBase&) = delete;
  ~SPointerArrayBase();

  std::size_t Size() const { return elements_.size(); }
  bool IsEmpty() const { return elements_.empty(); }

 protected:
  void AppendElement(void* element);
  // Position of the first entry equal to element, or Size().
  std::size_t FindElement(const void* element) const;
  void RemoveElementAt(std::size_t position);
  void* ElementAt(std::size_t position) const { return elements_[position]; }

 private:
  std::vector<void*> elements_;
  // Head of the singly linked list of registered iterators.
  mutable Iterator* liveIterators_ = nullptr;
};

// The typed array; P is the element pointer type (SListener*, ...).
template <class P>
class SPointerArray : public SPointerArrayBase {
  static_assert(std::is_pointer_v<P>, "SPointerArray holds pointers");

 public:
  class Iterator : public SPointerArrayBase::Iterator {
   public:
    // The element here, or null (detached, before the first, at the end).
    P operator*() const { return static_cast<P>(Element()); }

   private:
    friend class SPointerArray;
    Iterator(const SPointerArray* array, uint64 index) : SPointerArrayBase::Iterator(array, index) {}
  };

  Iterator Begin() const { return Iterator(this, 0); }
  Iterator End() const { return Iterator(this, Size()); }

  void Append(P element) { AppendElement(const_cast<void*>(static_cast<const void*>(element))); }
  // The first entry equal to element, or End().
  Iterator Find(P element) const { return Iterator(this, FindElement(element)); }
  bool Contains(P element) const { return FindElement(element) != Size(); }
  // Removes the first entry equal to element; nothing when absent.
  void Remove(P element) {
    const std::size_t position = FindElement(element);
    if (position != Size()) RemoveElementAt(position);
  }
  P At(std::size_t position) const { return static_cast<P>(ElementAt(position)); }
};
