// TqVector: the host's small vector.
//
// Holds up to kInline elements inside the object itself; past that it moves
// to the heap. Growth is fixed, because callers and tests rely on it: the
// first growth gives 8 slots (or the inline count, when that is larger), each
// later growth adds half again, until the requested count fits.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

// Keeps elements in one contiguous block, either the inline buffer or a heap allocation, and data_
// points to whichever is in use. Additions go through emplace_back, which grows the block by way
// of GrownCapacity and Reallocate; moves and assignments go through TakeFrom. The first size_
// slots hold live objects and the rest are raw memory, so elements are constructed and destroyed
// explicitly. Growth moves the elements and makes earlier pointers, references and iterators
// stale.
template <class T, std::size_t kInline = 0>
class TqVector {
 public:
  using value_type = T;
  using size_type = std::size_t;
  using iterator = T*;
  using const_iterator = const T*;
  using reference = T&;
  using const_reference = const T&;

  static constexpr size_type kFirstGrowth = 8;

  // With kInline 0 the capacity is 0, so the first addition allocates.
  TqVector() noexcept : data_(InlineData()), size_(0), capacity_(kInline) {}

  TqVector(std::initializer_list<T> items) : TqVector() {
    reserve(items.size());
    for (const T& item : items) push_back(item);
  }

  TqVector(const TqVector& other) : TqVector() {
    reserve(other.size_);
    for (const T& item : other) push_back(item);
  }

  TqVector(TqVector&& other) noexcept(std::is_nothrow_move_constructible_v<T>) : TqVector() {
    TakeFrom(other);
  }

  ~TqVector() {
    // Elements must be destroyed before their storage is freed.
    clear();
    ReleaseHeap();
  }

  TqVector& operator=(const TqVector& other) {
    if (this != &other) {
      // The copy is made first, so an exception while copying leaves this vector as it was.
      TqVector copy(other);
      clear();
      TakeFrom(copy);
    }
    return *this;
  }

  TqVector& operator=(TqVector&& other) noexcept(std::is_nothrow_move_constructible_v<T>) {
    if (this != &other) {
      // TakeFrom overwrites data_ and size_ without destroying anything, so the old elements must
      // go first.
      clear();
      TakeFrom(other);
    }
    return *this;
  }

  size_type size() const noexcept { return size_; }
  size_type capacity() const noexcept { return capacity_; }
  bool empty() const noexcept { return size_ == 0; }
  static constexpr size_type inline_capacity() noexcept { return kInline; }
  // True while the elements live in the inline slots.
  bool is_inline() const noexcept { return data_ == InlineData(); }

  T* data() noexcept { return data_; }
  const T* data() const noexcept { return data_; }
  iterator begin() noexcept { return data_; }
  iterator end() noexcept { return data_ + size_; }
  const_iterator begin() const noexcept { return data_; }
  const_iterator end() const noexcept { return data_ + size_; }

  T& operator[](size_type i) noexcept { return data_[i]; }
  const T& operator[](size_type i) const noexcept { return data_[i]; }
  T& front() noexcept { return data_[0]; }
  const T& front() const noexcept { return data_[0]; }
  // Needs a non-empty vector: with size_ 0 the index wraps around.
  T& back() noexcept { return data_[size_ - 1]; }
  const T& back() const noexcept { return data_[size_ - 1]; }

  // Makes room for n elements with the fixed growth rule.
  void reserve(size_type n) {
    if (n > capacity_) Reallocate(GrownCapacity(n));
  }

  void push_back(const T& value) { emplace_back(value); }
  void push_back(T&& value) { emplace_back(std::move(value)); }

  template <class... Args>
  T& emplace_back(Args&&... args) {
    if (size_ == capacity_) {
      // Build first: args may refer to an element that the growth moves.
      T value(std::forward<Args>(args)...);
      Reallocate(GrownCapacity(size_ + 1));
      ::new (static_cast<void*>(data_ + size_)) T(std::move(value));
    } else {
      ::new (static_cast<void*>(data_ + size_)) T(std::forward<Args>(args)...);
    }
    // Counted only after construction, so a throwing constructor leaves no dead slot among the
    // elements.
    ++size_;
    return back();
  }

  iterator insert(const_iterator pos, const T& value) {
    // Taken as an index because growth makes pos stale; value is copied next because it may be an
    // element of this vector.
    const size_type index = static_cast<size_type>(pos - data_);
    T copy(value);
    emplace_back(std::move(copy));
    // Brings the appended element into place: inserting x at 1 in a b c gives a b c x, then a x b
    // c.
    std::rotate(data_ + index, data_ + size_ - 1, data_ + size_);
    return data_ + index;
  }

  iterator erase(const_iterator pos) { return erase(pos, pos + 1); }

  iterator erase(const_iterator first, const_iterator last) {
    const size_type from = static_cast<size_type>(first - data_);
    const size_type to = static_cast<size_type>(last - data_);
    // An empty range stops here, as moving the tail onto itself is not allowed.
    if (from == to) return data_ + from;
    // Closes the gap, then destroys the leftover tail. Erasing [1, 3) of 5 elements moves 3 and 4
    // to slots 1 and 2, destroys slots 3 and 4, and leaves 3 elements.
    std::move(data_ + to, data_ + size_, data_ + from);
    const size_type newSize = size_ - (to - from);
    std::destroy(data_ + newSize, data_ + size_);
    size_ = newSize;
    return data_ + from;
  }

  // Needs a non-empty vector, since size_ is unsigned and would wrap.
  void pop_back() {
    --size_;
    std::destroy_at(data_ + size_);
  }

  void resize(size_type n) {
    // Shrinking keeps the capacity.
    if (n < size_) {
      std::destroy(data_ + n, data_ + size_);
      size_ = n;
      return;
    }
    reserve(n);
    while (size_ < n) {
      ::new (static_cast<void*>(data_ + size_)) T();
      // Raised for each element, so if a constructor throws, those already built are still counted
      // and get destroyed.
      ++size_;
    }
  }

  // Destroys the elements; the capacity stays.
  void clear() noexcept {
    std::destroy(data_, data_ + size_);
    size_ = 0;
  }

  friend bool operator==(const TqVector& a, const TqVector& b) {
    return a.size_ == b.size_ && std::equal(a.begin(), a.end(), b.begin());
  }
  friend bool operator!=(const TqVector& a, const TqVector& b) { return !(a == b); }

 private:
  T* InlineData() noexcept { return std::launder(reinterpret_cast<T*>(inline_)); }
  const T* InlineData() const noexcept { return std::launder(reinterpret_cast<const T*>(inline_)); }

  size_type GrownCapacity(size_type needed) const {
    // From an empty vector without inline slots the capacities run 8, 12, 18, 27, 40; reserve(30)
    // therefore gives 40, not 30.
    size_type cap = capacity_ < kFirstGrowth ? kFirstGrowth : capacity_ + capacity_ / 2;
    while (cap < needed) cap += std::max<size_type>(cap / 2, 1);
    return cap;
  }

  void Reallocate(size_type newCapacity) {
    T* fresh = static_cast<T*>(::operator new(newCapacity * sizeof(T), std::align_val_t(alignof(T))));
    std::uninitialized_move(data_, data_ + size_, fresh);
    std::destroy(data_, data_ + size_);
    // Resets data_ and capacity_ to the inline buffer, so the new values must be set after it.
    ReleaseHeap();
    data_ = fresh;
    capacity_ = newCapacity;
  }

  void ReleaseHeap() noexcept {
    // The aligned delete matches the aligned new in Reallocate. Callers must have destroyed or
    // moved out the elements.
    if (!is_inline()) ::operator delete(data_, std::align_val_t(alignof(T)));
    data_ = InlineData();
    capacity_ = kInline;
  }

  // Leaves other empty. Heap storage is taken over; inline elements are moved.
  void TakeFrom(TqVector& other) {
    if (!other.is_inline()) {
      ReleaseHeap();
      data_ = other.data_;
      size_ = other.size_;
      capacity_ = other.capacity_;
      // Pointing other back at its own buffer keeps its destructor from freeing the block taken
      // here.
      other.data_ = other.InlineData();
      other.size_ = 0;
      other.capacity_ = kInline;
      return;
    }
    // Does not allocate: inline elements number at most kInline, and the capacity is never below
    // that.
    reserve(other.size_);
    std::uninitialized_move(other.data_, other.data_ + other.size_, data_);
    size_ = other.size_;
    // Moved-from elements are still objects and must be destroyed.
    other.clear();
  }

  T* data_;
  size_type size_;
  size_type capacity_;
  // Raw bytes aligned for T. One byte remains when kInline is 0, since an array cannot be empty,
  // and its address still marks the inline state.
  alignas(T) unsigned char inline_[kInline == 0 ? 1 : kInline * sizeof(T)];
};
