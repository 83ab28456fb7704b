/*
 * Creates and destroys the system window, and keeps its box, visible state and persistent values
 * as fields. Moving, resizing and showing change those fields only.
 */
#include "host/sdk/widget/IWindow.h"

#include "host/sdk/INxStream.h"
#include "host/sdk/runtime/WidgetHooks.h"
#include "win32/User32.h"

KwWindow::~KwWindow() {
  if (fWindow) DestroyWindow(fWindow);
}

void KwWindow::InitWindow(uint32 flags) {
  fFlags = flags;
  // A repeated call keeps the existing window and replaces just the flags.
  if (!fWindow)
    fWindow = CreateWindowExW(0, u"static", u"", 0, 0, 0, 0, 0, WidgetHooks::FrameWindow(), nullptr, nullptr, nullptr);
}

void KwWindow::CloseWindow() {
  fVisible = kHidden;
  if (fWindow) DestroyWindow(fWindow);
  // Cleared so that the destructor does not destroy it again and InitWindow can make a new one.
  fWindow = nullptr;
}

void KwWindow::Resize(int32 width, int32 height) {
  fBox.right = fBox.left + width;
  fBox.bottom = fBox.top + height;
}

void KwWindow::SetVisible(int32 visibleState, bool16) { fVisible = visibleState; }

void KwWindow::SetPosition(int32 left, int32 top, bool16) {
  // Right and bottom shift while the old corner is still known: left 10, right 110 moved to 30
  // gives right 130.
  fBox.right += left - fBox.left;
  fBox.bottom += top - fBox.top;
  fBox.left = left;
  fBox.top = top;
}

void KwWindow::BringToFront() { ++fFrontCount; }

IControlView* KwWindow::QueryOwnerWidget() const {
  if (fOwner) fOwner->AddRef();
  return fOwner;
}

void KwWindow::ReadWrite(INxStream* stream, const ImplementationID&) {
  uint32 value1 = fValue1, value2 = fValue2;
  NxString title = fTitle;
  int32 box[4] = {fBox.left, fBox.top, fBox.right, fBox.bottom};
  stream->XferUInt32(value1);
  stream->XferString(title);
  for (int32& v : box) stream->XferInt32(v);
  stream->XferUInt32(value2);
  // Only a good read reaches the fields.
  if (!stream->IsReading() || !stream->IsGood()) return;
  fValue1 = value1;
  fTitle = title;
  fBox = {box[0], box[1], box[2], box[3]};
  fValue2 = value2;
}
