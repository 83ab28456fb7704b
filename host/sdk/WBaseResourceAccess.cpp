/*
 * Holds the caller's info by reference, so the info must outlive the object.
 */
#include "host/sdk/WBaseResourceAccess.h"

WBaseResourceAccess::WBaseResourceAccess(const ResourceFileInfo& info) : fInfo(info) {}

WBaseResourceAccess::~WBaseResourceAccess() = default;

FvFile WBaseResourceAccess::GetResourceFile() const { return fInfo.fFile; }
