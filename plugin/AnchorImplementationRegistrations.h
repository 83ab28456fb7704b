// AnchorImplementationRegistrations: names every Get<Class>Registration of
// the module so that no record can be dropped at link time. It calls them
// only while gAnchorRegistrations is on, and nothing turns it on: at run time
// it returns at once. Each module defines it once (see the .cpp of the same
// name); a folder lists its classes, one IMPLEMENTATION_ANCHOR(Class) per
// line, in its <Folder>Registrations.h, which that .cpp includes through
// plugin/FolderRegistrations.h.
#pragma once

void AnchorImplementationRegistrations();

#define IMPLEMENTATION_ANCHOR(Class)                        \
  {                                                         \
    struct ImplementationRegistration* Get##Class##Registration(); \
    Get##Class##Registration();                             \
  }
