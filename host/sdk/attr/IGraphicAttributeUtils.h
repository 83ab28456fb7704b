// Making graphic attributes (utilities 5849) and the transparency defaults
// (utilities 67608). Each Create answers a new attribute of the class,
// AddRef'd, with its IAttributeValue (and IAttributeUID for CreateClassUID);
// nil for a class the host has no attribute of. Main thread only.
#pragma once

#include "host/sdk/CAttributeBossList.h"
#include "host/sdk/INxUnknown.h"
#include "host/sdk/UID.h"

class IGraphicAttributeUtils : public INxUnknown {
 public:
  virtual INxUnknown* CreateInt(const ClassID& cls, int32 value, int32 position = 0) const = 0;
  virtual INxUnknown* CreateReal(const ClassID& cls, NxReal value, int32 position = 0) const = 0;
  virtual INxUnknown* CreateClass(const ClassID& cls, const ClassID& value, int32 position = 0) const = 0;
  // A class value with the object of that class it names (a stroke type).
  virtual INxUnknown* CreateClassUID(const ClassID& cls, const ClassID& value, UID uid) const = 0;
};

// The 19 transparency values of an object, in the host's order.
struct TransparencyValues {
  int32 blendMode = 0;
  NxReal opacity = 100.0;
  int32 knockoutGroup = 0;
  int32 isolateBlending = 0;
  int32 shadowMode = 0;
  int32 shadowBlendMode = 1;
  NxReal shadowOpacity = 75.0;
  NxReal shadowXOffset = 7.0;
  NxReal shadowYOffset = 7.0;
  NxReal shadowRadius = 5.0;
  int32 shadowColorSpace = 0;
  UID shadowColor = kInvalidUID;
  NxReal shadowSpread = 0.0;
  NxReal shadowNoise = 0.0;
  int32 featherMode = 0;
  NxReal featherWidth = 9.0;
  NxReal featherChoke = 0.0;
  NxReal featherNoise = 100.0;
  int32 featherCorners = 2;
  NxReal featherAngle = 0.0;
};

class ITransparencyUtils : public INxUnknown {
 public:
  // Adds one attribute per value to list (CAttributeBossList::AddAttribute);
  // how many it added.
  virtual int32 AddTransparencyAttributes(CAttributeBossList* list, const TransparencyValues& values) const = 0;
};
