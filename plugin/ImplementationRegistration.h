// The plug-in's registration records: one static ImplementationRegistration
// per implementation, linked newest first into gImplementationRegistrations
// by the static initialisers, and handed to the session's implementation
// registry when the host asks the plug-in to register.
//
// Declare a record in one line, at global scope, in the implementation's source file:
//   DEFINE_IMPLEMENTATION(EyeDropperToolTracker, kEyeDropperToolTrackerImpl)
//   DEFINE_PERSIST_IMPLEMENTATION(EyeDropperTool, kEyeDropperToolImpl)   // + ReadWrite
//   DEFINE_IMPLEMENTATION_WITH(EyeDropperState, kEyeDropperStateImpl,
//                              destroy, readWrite, dataReadWrite, dataReset)
// Each line also defines Get<Class>Registration(), the anchor that keeps the
// record linked; list the class in the folder's registration list (see
// AnchorImplementationRegistrations.h).
#pragma once

#include "host/sdk/ImplementationFunctions.h"

struct ImplementationRegistration {
  ImplementationRegistration(ImplementationID id, CreateImplementationFn create, DestroyImplementationFn destroy,
                             SizeOfImplementationFn sizeOf, ReadWriteImplementationFn readWrite,
                             ReadWriteImplementationFn dataReadWrite, ResetImplementationFn dataReset);
  ImplementationRegistration(const ImplementationRegistration&) = delete;
  ImplementationRegistration& operator=(const ImplementationRegistration&) = delete;

  ImplementationID id;
  CreateImplementationFn create;
  DestroyImplementationFn destroy;
  SizeOfImplementationFn sizeOf;
  ReadWriteImplementationFn readWrite;
  ReadWriteImplementationFn dataReadWrite;
  ResetImplementationFn dataReset;
  ImplementationRegistration* next;
};

// One entry of the auxiliary list; this module puts none into it.
struct AuxiliaryRegistration {
  uint32 id;
  void* pointer;
  AuxiliaryRegistration* next;
};

// Heads of the two lists; nil at load, before the first record links itself.
extern ImplementationRegistration* gImplementationRegistrations;
extern AuxiliaryRegistration* gAuxiliaryRegistrations;

// Hand every record (every auxiliary entry with a pointer) to the session's
// implementation registry (260), head first. Without a session or a registry
// nothing is registered.
void RegisterImplementationList(const PluginID& plugin);
void RegisterAuxiliaryList(const PluginID& plugin);

#define DEFINE_IMPLEMENTATION_WITH(Class, implID, destroy, readWrite, dataReadWrite, dataReset)          \
  static ImplementationRegistration g##Class##Registration(implID, &CreateImplementation<Class>, destroy, \
                                                           &SizeOfImplementation<Class>, readWrite,        \
                                                           dataReadWrite, dataReset);                     \
  ImplementationRegistration* Get##Class##Registration() { return &g##Class##Registration; }

#define DEFINE_IMPLEMENTATION(Class, implID) \
  DEFINE_IMPLEMENTATION_WITH(Class, implID, &DestroyImplementation<Class>, nullptr, nullptr, nullptr)

#define DEFINE_PERSIST_IMPLEMENTATION(Class, implID)                                                      \
  DEFINE_IMPLEMENTATION_WITH(Class, implID, &DestroyImplementation<Class>, &ReadWriteImplementation<Class>, \
                             nullptr, nullptr)
