// ConvertAttributeCmd: copies the object one attribute refers to (a swatch,
// for instance) from one database into another and points the attribute at
// the copy; without an attribute it copies the first object of its item
// list. Its item list then names the copy. Run by the host's eyedropper
// suites. A copy that cannot be made fails the command and leaves the
// attribute as it was, so no caller takes a reference into the other
// database for a converted one. Main thread only.
#pragma once

#include "host/sdk/Command.h"

class ConvertAttributeCmd : public Command {
 public:
  explicit ConvertAttributeCmd(INxUnknown* boss) : Command(boss) {}

 protected:
  void Do() override;
};
