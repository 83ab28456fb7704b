/*
 * Keeps one 32-bit state; SetState announces before it stores, even for an equal value, and a
 * reset goes through it, while a stream read stores without announcing.
 */
#include "eyedropper/EyeDropperState.h"

#include "eyedropper/EyeDropperIDs.h"
#include "plugin/ImplementationRegistration.h"

EyeDropperState::EyeDropperState(INxUnknown* boss) : CViewInterface<IEyeDropperState>(boss) {}

void EyeDropperState::SetState(uint32 state) {
  PreDirty(kInvalidImpl, kTrue);
  fState = state;
}

void EyeDropperState::ReadWriteData(INxStream* stream) {
  if (stream == nullptr) return;
  // Transferred through a local so that a failed read cannot touch fState, which is assigned only
  // if the stream is still good afterwards.
  uint32 state = fState;
  stream->XferUInt32(state);
  if (stream->IsReading() && stream->IsGood()) fState = state;
}

void EyeDropperState::ResetData() {
  if (fState != 0) SetState(0);
}

namespace {

void ReadWriteEyeDropperStateData(INxUnknown* object, INxStream* stream, const ImplementationID&) {
  static_cast<EyeDropperState*>(object)->ReadWriteData(stream);
}

// The host's further argument is not needed.
void ResetEyeDropperStateData(INxUnknown* object, void*) { static_cast<EyeDropperState*>(object)->ResetData(); }

}  // namespace

DEFINE_IMPLEMENTATION_WITH(EyeDropperState, kEyeDropperStateImpl, &DestroyImplementation<EyeDropperState>, nullptr,
                           &ReadWriteEyeDropperStateData, &ResetEyeDropperStateData)
