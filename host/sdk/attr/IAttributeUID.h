// IAttributeUID (6913, on attributes that refer to an object of their
// database: a swatch, a font, a stroke type). The UID names the object in the
// database of whatever holds the attribute (a page item, a text model, a
// style); kInvalidUID for none. Main thread only.
#pragma once

#include "host/sdk/INxUnknown.h"
#include "host/sdk/UID.h"

class IAttributeUID : public INxUnknown {
 public:
  virtual UID GetUIDValue() const = 0;
  virtual void SetUIDValue(UID value) = 0;
};
