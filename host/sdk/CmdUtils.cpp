#include "host/sdk/CmdUtils.h"

#include "host/sdk/ErrorUtils.h"
#include "host/sdk/ObjectModel.h"
#include "host/sdk/PersistUtils.h"
#include "host/sdk/runtime/HostRecords.h"

namespace {

// A sequence is a plain counted object, not a boss: it has no implementations.
class CommandSequence final : public ICommandSequence {
 public:
  CommandSequence() : fRecord(HostRecords::OpenSequence()), fGeneration(HostRecords::Generation()), fRefCount(1) {}

  INxUnknown* QueryInterface(const NxIID& iid) override {
    if (iid != kCommandSequenceInterfaceID && iid != kNxUnknownInterfaceID) return nullptr;
    AddRef();
    return this;
  }
  void AddRef() override { ++fRefCount; }
  void Release() override {
    if (--fRefCount == 0) delete this;
  }
  void SetName(const NxString& name) override {
    fName = name;
    fName.Translate();
    if (fGeneration == HostRecords::Generation()) HostRecords::NameSequence(fRecord, fName.GetText());
  }
  NxString GetName() const override { return fName; }

  // False when it was ended already.
  bool End() {
    if (fEnded) return false;
    fEnded = true;
    if (fGeneration == HostRecords::Generation()) HostRecords::CloseSequence(fRecord);
    return true;
  }

 private:
  ~CommandSequence() { End(); }

  int32 fRecord;
  uint32 fGeneration;  // of the records fRecord indexes
  int32 fRefCount;
  bool fEnded = false;
  NxString fName;
};

}  // namespace

ICommand* CmdUtils::CreateCommand(const ClassID& cls) {
  return static_cast<ICommand*>(CreateObject(cls, kCommandInterfaceID));
}

namespace {

int gRunningCommands = 0;  // commands inside ProcessCommand now; more than one while nested

}  // namespace

ErrorCode CmdUtils::ProcessCommand(ICommand* cmd) {
  // A code left before a top-level command is stale; inside a command it is
  // that command's failure so far and must not be hidden by a nested one.
  const ErrorCode earlier = gRunningCommands > 0 ? ErrorUtils::NxGetGlobalErrorCode() : kSuccess;
  ErrorCode result = kFailure;
  if (cmd) {
    ErrorUtils::NxSetGlobalErrorCode(kSuccess);
    struct Running {
      Running() { ++gRunningCommands; }
      ~Running() { --gRunningCommands; }
    } running;
    cmd->Execute();
    result = ErrorUtils::NxGetGlobalErrorCode();
    NxString name = cmd->GetName();
    name.Translate();
    HostRecords::AddCommand({GetClass(cmd), name.GetText(), HostRecords::CurrentSequence(), result});
  }
  ErrorUtils::NxSetGlobalErrorCode(earlier != kSuccess ? earlier : result);
  return result;
}

ICommandSequence* CmdUtils::BeginCommandSequence() { return new CommandSequence(); }

ErrorCode CmdUtils::EndCommandSequence(ICommandSequence* sequence) {
  if (!sequence) return kFailure;
  // Only our own sequences come back here.
  const bool ended = static_cast<CommandSequence*>(sequence)->End();
  sequence->Release();
  return ended ? kSuccess : kFailure;
}

CmdUtils::SequencePtr::SequencePtr() : fSequence(CmdUtils::BeginCommandSequence()) {}

CmdUtils::SequencePtr::~SequencePtr() { CmdUtils::EndCommandSequence(fSequence); }
