/*
 * Keeps iterators valid by linking each attached one into a list headed in its array. Construction
 * and assignment link an iterator, and destruction unlinks it. Appending and removing walk that
 * list to shift the stored indices, and destroying the array clears the iterators' links to it.
 */
#include "engine/color/SPointerArray.h"

SPointerArrayBase::Iterator::Iterator(const SPointerArrayBase* array, uint64 index) : index_(index) {
  Link(array);
}

SPointerArrayBase::Iterator::Iterator(const Iterator& other) : index_(other.index_) { Link(other.array_); }

SPointerArrayBase::Iterator& SPointerArrayBase::Iterator::operator=(const Iterator& other) {
  // Without this test, self-assignment would unlink first and then link to the array pointer just
  // cleared, leaving the iterator detached.
  if (this != &other) {
    Unlink();
    index_ = other.index_;
    Link(other.array_);
  }
  return *this;
}

SPointerArrayBase::Iterator::~Iterator() { Unlink(); }

bool SPointerArrayBase::Iterator::IsBefore(const Iterator& end) const {
  if (array_ == nullptr || array_ != end.array_) return false;
  // kBeforeFirst is the largest uint64, so a plain comparison would put it after every end.
  return index_ == kBeforeFirst || index_ < end.index_;
}

void* SPointerArrayBase::Iterator::Element() const {
  if (array_ == nullptr || index_ >= array_->elements_.size()) return nullptr;
  return array_->elements_[static_cast<std::size_t>(index_)];
}

// Expects an iterator that is in no list, since next_ is overwritten.
void SPointerArrayBase::Iterator::Link(const SPointerArrayBase* array) {
  array_ = array;
  if (array_ == nullptr) return;
  next_ = array_->liveIterators_;
  array_->liveIterators_ = this;
}

void SPointerArrayBase::Iterator::Unlink() {
  if (array_ == nullptr) return;
  // Walking the links rather than the nodes lets the head be removed like any other entry.
  for (Iterator** link = &array_->liveIterators_; *link != nullptr; link = &(*link)->next_) {
    if (*link == this) {
      *link = next_;
      break;
    }
  }
  array_ = nullptr;
  next_ = nullptr;
}

SPointerArrayBase::~SPointerArrayBase() {
  for (Iterator* it = liveIterators_; it != nullptr;) {
    // Read before next_ is cleared, or the rest of the list would be lost.
    Iterator* next = it->next_;
    it->array_ = nullptr;
    it->next_ = nullptr;
    it = next;
  }
}

void SPointerArrayBase::AppendElement(void* element) {
  elements_.push_back(element);
  const uint64 position = elements_.size() - 1;
  for (Iterator* it = liveIterators_; it != nullptr; it = it->next_) {
    // With four elements, position is 4: an end at 4 becomes 5, while an iterator on the last
    // element, 3, stays.
    if (it->index_ != kBeforeFirst && it->index_ >= position) ++it->index_;
  }
}

std::size_t SPointerArrayBase::FindElement(const void* element) const {
  std::size_t position = 0;
  while (position < elements_.size() && elements_[position] != element) ++position;
  return position;
}

void SPointerArrayBase::RemoveElementAt(std::size_t position) {
  elements_.erase(elements_.begin() + static_cast<std::ptrdiff_t>(position));
  // An iterator on the removed element steps back one (to before the first
  // for position 0), so advancing it lands on the element that moved up.
  for (Iterator* it = liveIterators_; it != nullptr; it = it->next_) {
    // At index 0 the decrement wraps to kBeforeFirst, and a later increment wraps back to 0.
    // Iterators already there are left out, as another decrement would lose that marker.
    if (it->index_ != kBeforeFirst && it->index_ >= position) --it->index_;
  }
}
