// Making and running commands, and grouping them into sequences. Main thread only.
#pragma once

#include "host/sdk/HostSdkApi.h"
#include "host/sdk/ICommand.h"
#include "host/sdk/ICommandSequence.h"

class HOST_SDK_API CmdUtils {
 public:
  // A new command of the class, AddRef'd; nil for a class without ICommand.
  static ICommand* CreateCommand(const ClassID& cls);
  // Runs Do once (and DoNotify when it succeeded); returns the error code the
  // command left, kSuccess on success. A nil command fails with kFailure.
  // A command run from inside another starts from a clear code and returns
  // its own result; afterwards the global code holds the first failure: the
  // outer command's earlier one, else the nested one's.
  static ErrorCode ProcessCommand(ICommand* cmd);

  // Opens an undo step, unnamed until SetName; the result is AddRef'd and
  // handed back to EndCommandSequence, which closes and releases it.
  static ICommandSequence* BeginCommandSequence();
  static ErrorCode EndCommandSequence(ICommandSequence* sequence);

  // Closes a sequence at the end of its scope.
  class HOST_SDK_API SequencePtr {
   public:
    SequencePtr();
    ~SequencePtr();
    SequencePtr(const SequencePtr&) = delete;
    SequencePtr& operator=(const SequencePtr&) = delete;

    ICommandSequence* operator->() const noexcept { return fSequence; }
    ICommandSequence* get() const noexcept { return fSequence; }
    explicit operator bool() const noexcept { return fSequence != nullptr; }

   private:
    ICommandSequence* fSequence;
  };
};
