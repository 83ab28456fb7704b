// HarmonyEngine::HarmonyRule: turns a base colour into a scheme of related
// colours. A rule has a kind and a name; what sets rules apart is the
// regions they add to a scheme, their colour count and the spread angles
// they give their schemes.
#pragma once

#include <string>
#include <utility>

#include "engine/harmony/ColorScheme.h"
#include "engine/harmony/CountedObject.h"
#include "engine/harmony/CountedPtr.h"
#include "engine/harmony/HarmonyColorSpace.h"
#include "engine/harmony/HarmonyFormula.h"
#include "host/sdk/NxTypes.h"

namespace HarmonyEngine {

class HarmonyRule : public VantuUtils::CountedObject {
 public:
  HarmonyRule(int32 kind, std::string name) : kind_(kind), name_(std::move(name)) {}

  int32 GetKind() const { return kind_; }
  // The base colour included.
  virtual int32 GetColorCount() const = 0;
  virtual const std::string& GetName() const { return name_; }

  // A new scheme in colorSpace with its base region first and this rule's
  // regions behind it, stamped with this rule's kind, appended to formula
  // (when there is one) and stored in scheme.
  virtual void CreateScheme(VantuUtils::CountedPtr<ColorScheme>& scheme,
                            VantuUtils::CountedPtr<HarmonyFormula> formula,
                            VantuUtils::CountedPtr<HarmonyColorSpace> colorSpace);
  // Back to the base region alone, then this rule's regions again. Throws
  // BadParameterError for a null scheme.
  virtual void ResetScheme(VantuUtils::CountedPtr<ColorScheme> scheme);
  // Appends this rule's regions and stamps the scheme with the kind. Throws
  // BadParameterError for a null scheme.
  virtual void BuildRegions(VantuUtils::CountedPtr<ColorScheme> scheme) = 0;

 protected:
  static void RequireScheme(const VantuUtils::CountedPtr<ColorScheme>& scheme);
  virtual float GetAngleAtCreation() const = 0;
  virtual float GetAngleAtReset() const = 0;

 private:
  int32 kind_;
  std::string name_;
};

}  // namespace HarmonyEngine
