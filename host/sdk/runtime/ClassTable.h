// Host side: the class (boss) definitions of the process: the host's own and
// those of the plug-ins' resource files, with the add-ins plug-ins put on
// other classes. A class lists interface id -> implementation id pairs; a
// parent's pairs come first, then the class's own, then its add-ins in the
// order they were added. Main thread only.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "host/sdk/HostSdkApi.h"
#include "host/sdk/IDType.h"

struct InterfaceEntry {
  NxIID iid;
  ImplementationID impl;
};

struct ClassDefinition {
  ClassID id;
  std::string name;
  ClassID parent;  // kInvalidClass for none
  std::vector<InterfaceEntry> interfaces;
};

class HOST_SDK_API ClassTable {
 public:
  // A second definition of the same class id is refused and reported.
  static bool Define(const ClassDefinition& definition);
  // Adds to a class that may be defined later; reported when it never is.
  static void AddIn(const ClassID& target, const InterfaceEntry& entry);

  static bool IsDefined(const ClassID& id);
  static std::string NameOf(const ClassID& id);
  // The full interface list (parents, own, add-ins); empty with *ok false when
  // the class, a parent or an interface id is missing or repeated (see Errors).
  static std::vector<InterfaceEntry> Resolve(const ClassID& id, bool* ok = nullptr);
  static std::vector<ClassID> Classes();
  // Every problem found so far, and those that Check finds: undefined parents
  // or add-in targets, implementation ids nobody registered, repeated iids.
  static std::vector<std::string> Check();
  static std::vector<std::string> Errors();
  // Records a problem found while building an object of a class.
  static void AddError(std::string problem);
  static void Clear();
};
