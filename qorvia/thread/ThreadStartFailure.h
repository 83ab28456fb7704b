// Test switch: makes the next worker thread start of a queue fail, as when the
// system has no thread left, so that callers' handling of
// boost::thread_resource_error can be tested.
//
// The switch is the environment variable kFailNextThreadStartVariable, so that
// it also reaches the copy of this library that a loaded module carries: each
// new value it takes fails one start, once per copy of the library; a copy
// loaded later fails once more, so clear the switch when it has served. Any
// thread; both calls change the environment, so make them while no other
// thread reads it (in a test, around the work they are for).
#pragma once

namespace qorvia {
namespace thread {

constexpr const char* kFailNextThreadStartVariable = "QORVIA_FAIL_NEXT_THREAD_START";

// Arms the switch with a value never used before in this process.
void FailNextThreadStart();
void ClearThreadStartFailure();

// True once for each new value of the variable (the queue asks it before each
// thread start); false while it is unset or empty.
bool TakeThreadStartFailure();

}  // namespace thread
}  // namespace qorvia
