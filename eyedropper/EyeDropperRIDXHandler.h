// EyeDropperRIDXHandler: follows the host's delete-and-replace of styles and
// swatches while the eyedropper is the active tool, so that what the store
// picked up keeps naming live objects: the loaded style is re-pointed at the
// replacing style, and the loaded text attributes' colours that used a
// replaced swatch at the replacing one. It acts only on the database the
// store's pick-up came from (a UID names nothing in another) and only on
// loaded styles that exist. On the session workspace. Main thread only.
#pragma once

#include "host/sdk/CNxUnknown.h"
#include "host/sdk/TqVector.h"
#include "host/sdk/attr/IRIDXNotifierHandler.h"

class EyeDropperRIDXHandler : public CNxUnknown<IRIDXNotifierHandler> {
 public:
  explicit EyeDropperRIDXHandler(INxUnknown* boss);

  bool16 IsActive() const override { return kTrue; }
  bool16 HandleDeleteReplaceList(int32 kind, IDataBase* db, const UIDList* deleted, const RIDXOwnerRecord* owner,
                                 INxUnknown* replacement) override;
  bool16 HandleDeleteReplace(int32 kind, IDataBase* db, const UID* deleted, const RIDXOwnerRecord* owner,
                             INxUnknown* replacement) override;
  bool16 WantsNotification(int32 kind, const ClassID* deletedClass) override;
  int32 GetPriority() const override { return 0; }

 private:
  bool16 StyleReplaced(IDataBase* db, UID deleted, const RIDXOwnerRecord* owner, INxUnknown* replacement);
  bool16 SwatchReplaced(IDataBase* db, UID deleted, INxUnknown* replacement, bool16 useStrokeDefault);

  // The colour attribute classes whose swatch a replacement re-points.
  TqVector<ClassID> fColorClasses;
};
