// ThemeSnapshotSettings: the settings of one host snapshot that the colour
// theme tracker draws for sampling (the picture, or its transparency mask),
// from the code that sets them up to the code that makes the snapshot. A
// plain value; fields the snapshot never reads are carried as made.
#pragma once

#include <string>

#include "host/sdk/NxTypes.h"

class ThemeSnapshotSettings {
 public:
  ThemeSnapshotSettings();

  NxReal GetScale() const { return fScale; }
  NxReal GetResolution() const { return fResolution; }
  NxReal GetSecondResolution() const { return fSecondResolution; }
  NxReal GetFifthValue() const { return fFifthValue; }
  bool16 GetColorSpaceSwitch() const { return fColorSpaceSwitch; }
  // The snapshot's colour-space family: 1 normally, 0 with the switch (masks).
  int32 GetColorSpaceFamily() const { return fColorSpaceSwitch ? 0 : 1; }
  uint16 GetOption2() const { return fOption2; }
  uint16 GetViewOption() const { return fViewOption; }
  const std::u16string& GetName() const { return fName; }

  void SetColorSpaceSwitch(bool16 on);
  void SetViewOption(bool16 on);
  // Keep the stored value when the new one is within 1e-8 of it.
  void SetScale(NxReal scale);
  void SetResolution(NxReal resolution);

 private:
  std::u16string fName;
  uint32 fFlags = 0x13C06;
  NxReal fScale = 1.0;
  NxReal fResolution = 72.0;
  NxReal fSecondResolution = 72.0;
  NxReal fFifthValue = 0.0;
  uint32 fReserved = 0;
  bool16 fColorSpaceSwitch = kFalse;
  uint64 fCountA = 512;
  uint64 fCountB = 2;
  uint64 fCountC = 1;
  uint16 fOption1 = 0;
  uint16 fOption2 = 1;
  uint16 fViewOption = 1;
};
