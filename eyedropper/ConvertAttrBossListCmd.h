// ConvertAttrBossListCmd: re-creates an attribute list of one database in
// another (what the attributes refer to is copied along) and rewrites the
// caller's list in place with the result. Run by the host's eyedropper
// suites when they apply what was picked up in another document. The
// caller's list changes only when every attribute came through; otherwise
// it stays as it was and the command fails. An empty list converts to
// nothing and succeeds. Main thread only.
#pragma once

#include <memory>

#include "host/sdk/CAttributeBossList.h"
#include "host/sdk/Command.h"

class ConvertAttrBossListCmd : public Command {
 public:
  explicit ConvertAttrBossListCmd(INxUnknown* boss) : Command(boss) {}

 protected:
  void Do() override;

 private:
  // The caller's list as it was, and the list read back in the target.
  std::unique_ptr<AttributeBossList> fDuplicate;
  std::unique_ptr<AttributeBossList> fConverted;
};
