// EyeDropperToolTracker: one mouse gesture of the eyedropper tool. A press
// picks up the attributes under the pointer into the tool's store, or, when
// the store already holds a pick-up (and Alt is up), applies them to what
// lies under the pointer; a drag goes on with the same action and the
// release ends it. Each gesture is one command sequence, "Pickup Attributes"
// or "Apply Attributes". A pick-up click on nothing gives the selected page
// items the default graphic attributes. Made by the tracker factory for each
// press; owns its hit targets, the apply selection and the modal cursor, and
// holds the store from begin to end. Main thread only.
#pragma once

#include <memory>

#include "eyedropper/IGenericAttributes.h"
#include "host/sdk/ICommandSequence.h"
#include "host/sdk/tool/AcquireModalCursor.h"
#include "host/sdk/tool/CTracker.h"

class IEyeDropperSuite;

class EyeDropperToolTracker : public CTracker {
 public:
  explicit EyeDropperToolTracker(INxUnknown* boss);
  ~EyeDropperToolTracker() override;

  bool16 BeginTracking(IEvent* event) override;
  void HandleContinueTracking(const tagPOINT& windowPoint) override;
  void ContinueTracking(const NxPoint& point, bool16 moved) override;
  bool16 EndTracking(IEvent* event) override;
  void AbortTracking(IEvent* event) override;
  NxPoint AutoScroll(const NxPoint& before, const NxPoint& after) override;

  // The default graphic attributes to the active selection's page items:
  // fill and stroke (only the active one of the two with shift), each as the
  // session's filters allow, the transparency defaults, and the default
  // swatches. 0 when there was nothing to do.
  static ErrorCode ApplyDefaults(bool16 shift);

 private:
  void ChangeSpreadUnderPress(IEvent* event);
  void HandOverSelectedItems(bool pickup);
  void Reset();
  void SetModalCursor(bool16 picked, bool16 shift);
  bool ApplyTracking() const;
  // Source document and view, then the suites' pick-up; a pick-up that
  // fails, or that no suite can take here, empties the store.
  ErrorCode PickUp(INxUnknown* selection, bool16 shift);
  void WatchSourceDocument();

  tagPOINT fLastWindowPoint{};
  INxUnknown* fPickTarget = nullptr;      // one reference
  INxUnknown* fApplyTarget = nullptr;     // one reference
  INxUnknown* fApplySelection = nullptr;  // one reference
  IGenericAttributes* fStore = nullptr;   // one reference, begin to end
  ClassID fHitClass = kInvalidClass;
  NxPoint fPoint;
  bool fPickupMode = true;
  bool fFirstContinue = false;
  ICommandSequence* fSequence = nullptr;  // open from begin to end
  std::unique_ptr<AcquireModalCursor> fModalCursor;
};
