// VantuUtils::CountedObject: the base of every shared harmony-engine object.
//
// The object carries its own reference count, changed only by CountedPtr.
// A new object has count 0; when the last CountedPtr lets go the object
// deletes itself through DeleteSelf. Counts change without atomic
// operations: an object and every pointer to it stay on one thread.
//
// Make counted objects on the heap and hold them through a CountedPtr before
// calling operations that hand out counted pointers to them.
#pragma once

#include "host/sdk/NxTypes.h"

namespace VantuUtils {

template <class T>
class CountedPtr;

class CountedObject {
 public:
  CountedObject() = default;
  CountedObject(const CountedObject&) = delete;
  CountedObject& operator=(const CountedObject&) = delete;
  virtual ~CountedObject() = default;

  // Deletes the object through its virtual destructor.
  virtual void DeleteSelf() { delete this; }

  int32 GetReferenceCount() const { return referenceCount_; }

 private:
  template <class T>
  friend class CountedPtr;
  void AddReference() { ++referenceCount_; }
  void RemoveReference() {
    if (--referenceCount_ == 0) DeleteSelf();
  }

  int32 referenceCount_ = 0;
};

}  // namespace VantuUtils
