// The ten attribute filters, one per category, on the session preferences
// (each under its own interface id, EyeDropperIDs.h) and on the options
// dialog's working copies. Nothing is announced while a filter is built; a
// stored filter read afterwards replaces its flags and list.
#pragma once

#include "eyedropper/CategoryAttrFilter.h"

// Stroke, fill and object start with their defaults, except under the locales
// whose high byte is 0x02 or 0xFF, where they start empty and disabled.
class EyeStrokeAttrFilter : public CategoryAttrFilter {
 public:
  explicit EyeStrokeAttrFilter(INxUnknown* boss);
};

class EyeFillAttrFilter : public CategoryAttrFilter {
 public:
  explicit EyeFillAttrFilter(INxUnknown* boss);
};

class EyeObjectAttrFilter : public CategoryAttrFilter {
 public:
  explicit EyeObjectAttrFilter(INxUnknown* boss);
};

// The text categories start with their defaults under every locale.
class EyeCharAttrFilter : public CategoryAttrFilter {
 public:
  explicit EyeCharAttrFilter(INxUnknown* boss);
};

class EyeParaAttrFilter : public CategoryAttrFilter {
 public:
  explicit EyeParaAttrFilter(INxUnknown* boss);
};

class CJKEyeCharAttrFilter : public CategoryAttrFilter {
 public:
  explicit CJKEyeCharAttrFilter(INxUnknown* boss);
};

class CJKEyeParaAttrFilter : public CategoryAttrFilter {
 public:
  explicit CJKEyeParaAttrFilter(INxUnknown* boss);
};

class MEEyeCharAttrFilter : public CategoryAttrFilter {
 public:
  explicit MEEyeCharAttrFilter(INxUnknown* boss);
};

class MEEyeParaAttrFilter : public CategoryAttrFilter {
 public:
  explicit MEEyeParaAttrFilter(INxUnknown* boss);
};

// The table category: no defaults and no groups; SetDefaults empties the list.
class EyeTableAttrFilter : public EyeAttrFilter {
 public:
  explicit EyeTableAttrFilter(INxUnknown* boss);

  void SetDefaults() override;
};
