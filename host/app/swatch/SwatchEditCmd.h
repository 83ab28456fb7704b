// SwatchEditCmd (kSwatchEditCmdClass): the host command every swatch and
// colour-group change of the stand-in runs as, so that each shows in the
// host's command records under its own name ("New Color Swatch", ...). Its
// data carries the name and the change; a non-zero result fails the command.
#pragma once

#include <functional>

#include "host/sdk/CNxUnknown.h"
#include "host/sdk/Command.h"

class ISwatchEditCmdData : public INxUnknown {
 public:
  virtual void Set(const char* name, std::function<ErrorCode()> change) = 0;
  virtual const char* GetName() const = 0;
  virtual ErrorCode Run() = 0;
};

class SwatchEditCmdData : public CNxUnknown<ISwatchEditCmdData> {
 public:
  explicit SwatchEditCmdData(INxUnknown* boss) : CNxUnknown<ISwatchEditCmdData>(boss) {}
  void Set(const char* name, std::function<ErrorCode()> change) override;
  const char* GetName() const override { return fName; }
  ErrorCode Run() override { return fChange ? fChange() : kFailure; }

 private:
  const char* fName = "";
  std::function<ErrorCode()> fChange;
};

class SwatchEditCmd : public Command {
 public:
  explicit SwatchEditCmd(INxUnknown* boss) : Command(boss) {}

 protected:
  void Do() override;
  NxString* CreateName() override;
};

// Runs change as a SwatchEditCmd named name; its result (the command's).
ErrorCode RunSwatchEdit(const char* name, std::function<ErrorCode()> change);
