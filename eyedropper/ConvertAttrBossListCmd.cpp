/*
 * Converts by a round trip through a copy stream that spans the two databases. A duplicate of the
 * caller's list is written, the stream is turned round to reading, and a second list is read from
 * the same position. The caller's own list is cleared and refilled only after that second list has
 * passed its checks.
 */
#include "eyedropper/ConvertAttrBossListCmd.h"

#include "eyedropper/EyeDropperIDs.h"
#include "eyedropper/IConvertAttrBossListCmdData.h"
#include "host/sdk/ErrorUtils.h"
#include "host/sdk/InterfacePtr.h"
#include "host/sdk/attr/AttributeIDs.h"
#include "host/sdk/attr/StreamUtil.h"
#include "plugin/ImplementationRegistration.h"

void ConvertAttrBossListCmd::Do() {
  InterfacePtr<IConvertAttrBossListCmdData> data(this, kConvertAttrBossListCmdDataInterfaceID);
  if (!data) return;
  AttributeBossList* list = data->GetAttributeList();
  if (!list) return;
  fDuplicate.reset(list->Duplicate());
  if (!fDuplicate || fDuplicate->CountBosses() == 0) return;

  InterfacePtr<ICopyStream> stream(
      StreamUtil::CreateCopyStream(data->GetSourceDataBase(), data->GetTargetDataBase(), nullptr));
  InterfacePtr<IStreamDirection> direction(stream, kStreamDirectionInterfaceID);
  if (!direction) {
    ErrorUtils::NxSetGlobalErrorCode(kFailure);
    return;
  }
  // The start is kept as an absolute position, so the rewind below lands on the first byte written
  // even if the stream did not begin at zero.
  const int64 start = stream->Seek(0, ICopyStream::kSeekFromCurrent);
  fDuplicate->ReadWrite(stream.get());
  fConverted = std::make_unique<AttributeBossList>();
  direction->SetReading();
  stream->Seek(start, ICopyStream::kSeekFromStart);
  fConverted->ReadWrite(stream.get());

  // A read that lost attributes would leave the caller with part of what it
  // picked up: keep its list and fail instead.
  if (!stream->IsGood() || fConverted->CountBosses() != fDuplicate->CountBosses()) {
    fConverted.reset();
    ErrorUtils::NxSetGlobalErrorCode(kFailure);
    return;
  }
  list->ClearAllOverrides();
  list->ApplyAttributes(fConverted.get());
}

DEFINE_IMPLEMENTATION(ConvertAttrBossListCmd, kConvertAttrBossListCmdImpl)
