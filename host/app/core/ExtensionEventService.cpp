/*
 * Stores each event as a host record, turning a null event type or application code into an empty
 * string.
 */
#include "host/app/core/ExtensionEventService.h"

#include "host/sdk/runtime/HostRecords.h"

void ExtensionEventService::SendEvent(const ExtensionEventRecord& record) {
  HostRecords::AddExtensionEvent({record.eventType ? record.eventType : "", record.version,
                                  record.applicationCode ? record.applicationCode : "", record.reserved1,
                                  record.reserved2});
}
