// Host side: what the stand-in host records so that tests can see it: every
// PreDirty notice, every processed command and every command sequence, every
// alert and every extension event, in order. Main thread only; TestHost clears them between tests.
#pragma once

#include <string>
#include <vector>

#include "host/sdk/HostSdkApi.h"
#include "host/sdk/IDType.h"
#include "host/sdk/INxUnknown.h"
#include "host/sdk/NxTypes.h"

struct PreDirtyRecord {
  INxUnknown* boss;       // may be gone by the time it is read: compare only
  ClassID bossClass;
  const void* impl;
  ImplementationID implID;
  bool16 allowModification;
  bool monitorEnabled;    // the changes monitor of the boss's database was on
};

struct CommandRecord {
  ClassID cls;
  std::u16string name;
  int32 sequence;  // index into Sequences(), -1 outside any sequence
  ErrorCode result;
};

struct SequenceRecord {
  std::u16string name;  // empty for an unnamed sequence
  int32 depth;          // 0 for an outermost sequence
  bool ended;
};

struct AlertRecord {
  std::u16string key;   // the text as passed
  std::u16string text;  // its translation
};

// What the extension event service was handed (its strings copied).
struct ExtensionEventRecordCopy {
  std::string eventType;
  uint32 version;
  std::string applicationCode;
  uint64 reserved1;
  uint64 reserved2;
};

class HOST_SDK_API HostRecords {
 public:
  static const std::vector<PreDirtyRecord>& PreDirties();
  static const std::vector<CommandRecord>& Commands();
  static const std::vector<SequenceRecord>& Sequences();
  static const std::vector<AlertRecord>& Alerts();
  static const std::vector<ExtensionEventRecordCopy>& ExtensionEvents();
  static void Clear();

  // Writers (the runtime).
  static void AddPreDirty(const PreDirtyRecord& r);
  static void AddCommand(const CommandRecord& r);
  static void AddAlert(const AlertRecord& r);
  static void AddExtensionEvent(const ExtensionEventRecordCopy& r);
  static int32 OpenSequence();
  static void NameSequence(int32 index, const std::u16string& name);
  static void CloseSequence(int32 index);
  // The innermost open sequence, or -1.
  static int32 CurrentSequence();
  // Changes at every Clear, so that a sequence opened before it does not
  // touch records made after it.
  static uint32 Generation();
};
