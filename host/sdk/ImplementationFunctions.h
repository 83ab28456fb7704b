// The standard registration functions of an implementation class T: construct
// in the host's memory, destroy in place, size, and stream through T's own
// ReadWrite. Records that need other behaviour pass their own functions.
#pragma once

#include <new>

#include "host/sdk/IImplementationRegistry.h"
#include "host/sdk/INxStream.h"

template <class T>
INxUnknown* CreateImplementation(void* memory, INxUnknown* boss) {
  if (memory == nullptr) return nullptr;
  return ::new (memory) T(boss);
}

template <class T>
void DestroyImplementation(INxUnknown* object) {
  static_cast<T*>(object)->~T();
}

template <class T>
uint32 SizeOfImplementation() {
  return static_cast<uint32>(sizeof(T));
}

template <class T>
void ReadWriteImplementation(INxUnknown* object, INxStream* stream, const ImplementationID& id) {
  static_cast<T*>(object)->ReadWrite(stream, id);
}
