#include "qorvia/Exception.h"

namespace qorvia {

// Defined out of line so that the class has one home for its vtable.
Exception::~Exception() = default;

}  // namespace qorvia
