// Lockable: the base of every library object used from several threads (queue
// tasks, dispatchers, network objects). Each object has its own mutex; locks
// are scoped and released when the scope is left, also by an exception.
//
// Copying or assigning a Lockable leaves each object with its own mutex: the
// lock state is never copied. Derived classes decide what a copy holds.
#pragma once

#include <boost/thread/lock_types.hpp>
#include <boost/thread/mutex.hpp>

namespace qorvia {
namespace thread {

// The lock policy the module uses: a boost::mutex held by a unique lock.
struct MutexLockImpl {
  using Mutex = boost::mutex;
  using ScopedLock = boost::unique_lock<boost::mutex>;
};

template <class LockImpl>
class BasicLockable {
 public:
  using Mutex = typename LockImpl::Mutex;
  using ScopedLock = typename LockImpl::ScopedLock;

  BasicLockable() = default;
  BasicLockable(const BasicLockable&) {}
  BasicLockable& operator=(const BasicLockable&) { return *this; }
  virtual ~BasicLockable() = default;

 protected:
  // Holds this object's mutex until the returned lock goes out of scope.
  ScopedLock Lock() const { return ScopedLock(mutex_); }
  // For waiting on a condition variable with this object's mutex.
  Mutex& GetMutex() const { return mutex_; }

 private:
  mutable Mutex mutex_;
};

using Lockable = BasicLockable<MutexLockImpl>;

}  // namespace thread
}  // namespace qorvia
