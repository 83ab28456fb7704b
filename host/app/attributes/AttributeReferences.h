// Re-pointing what refers to an object of a document's database at another:
// UID attributes (IAttributeUID) of styles, page items and text runs, the
// parents of styles and the styles of text runs. Used when an object is
// deleted and replaced. Main thread only.
#pragma once

#include "host/sdk/CAttributeBossList.h"
#include "host/sdk/UID.h"

class IDataBase;

// Every UID attribute of list whose value is from now refers to to; how many.
int32 ReplaceInList(AttributeBossList& list, UID from, UID to);
// Throughout the database (announced with PreDirty where the page model changes).
void ReplaceReferences(IDataBase* db, UID from, UID to);
