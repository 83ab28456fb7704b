// Typed 32-bit ids. One number may name a class, an interface, an
// implementation, a plug-in and a widget at once; the tag keeps the kinds
// apart at compile time, so a ClassID is never passed where an NxIID belongs.
#pragma once

#include <cstddef>
#include <functional>

#include "host/sdk/NxTypes.h"

template <class Tag>
class IDType {
 public:
  constexpr IDType() noexcept : fId(0) {}
  constexpr explicit IDType(uint32 id) noexcept : fId(id) {}

  constexpr uint32 Get() const noexcept { return fId; }
  // 0 is the invalid id of every kind.
  constexpr bool IsValid() const noexcept { return fId != 0; }

  friend constexpr bool operator==(IDType a, IDType b) noexcept { return a.fId == b.fId; }
  friend constexpr bool operator!=(IDType a, IDType b) noexcept { return a.fId != b.fId; }
  friend constexpr bool operator<(IDType a, IDType b) noexcept { return a.fId < b.fId; }

 private:
  uint32 fId;
};

struct ClassIDTag {};
struct InterfaceIDTag {};
struct ImplementationIDTag {};
struct PluginIDTag {};
struct WidgetIDTag {};

using ClassID = IDType<ClassIDTag>;
using NxIID = IDType<InterfaceIDTag>;
using ImplementationID = IDType<ImplementationIDTag>;
using PluginID = IDType<PluginIDTag>;
using WidgetID = IDType<WidgetIDTag>;

constexpr ClassID kInvalidClass{0};
constexpr NxIID kInvalidInterfaceID{0};
constexpr ImplementationID kInvalidImpl{0};
constexpr PluginID kInvalidPlugin{0};
constexpr WidgetID kInvalidWidgetID{0};

template <class Tag>
struct std::hash<IDType<Tag>> {
  std::size_t operator()(IDType<Tag> id) const noexcept { return std::hash<uint32>()(id.Get()); }
};
