// Helpers of the colour theme tool's tests: a host whose front document
// holds a spread with a placed picture (hues across, dark to light), an empty
// frame, a stroked frame and a text frame, shown in a layout view, and a
// user's hands: selecting a tool, moving, clicking and dragging at pasteboard
// points with modifier keys, and keys, all through the host's input path.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "colortheme/IColorThemeAppData.h"
#include "host/app/testing/TestHost.h"
#include "host/app/tools/ToolRecords.h"
#include "host/sdk/page/IControlView.h"
#include "host/sdk/tool/IEvent.h"

// Points on the items, in pasteboard coordinates.
constexpr NxPoint kPictureCentre{200, 200};
constexpr NxPoint kEmptyFrameCentre{400, 150};
constexpr NxPoint kTextPoint{110, 407};
constexpr NxPoint kPagePoint{500, 550};

class ColorThemeToolTest : public ::testing::Test {
 protected:
  void SetUp() override;

  void SelectTool(const ClassID& toolClass);
  void SelectColorThemeTool();
  tagPOINT Window(const NxPoint& pasteboard) const;
  void Move(const NxPoint& at, uint32 modifiers = 0);
  void Click(const NxPoint& at, uint32 modifiers = 0);
  // Press at from, moves in steps to to, release there.
  void Drag(const NxPoint& from, const NxPoint& to, uint32 modifiers = 0, int steps = 4);
  void Key(VirtualKey key, uint32 modifiers = 0);
  void KeyDown(VirtualKey key, uint32 modifiers = 0);
  void KeyUp(VirtualKey key, uint32 modifiers = 0);

  // The usage events, by name only.
  std::vector<std::string> Events() const;
  IDataBase* DataBase() const;

  TestHost host;
  InterfacePtr<IDocument> document;
  InterfacePtr<IControlView> view;
  InterfacePtr<IColorThemeAppData> state;
  UID spread = kInvalidUID;
  UID pictureFrame = kInvalidUID;
  UID picture = kInvalidUID;
  UID emptyFrame = kInvalidUID;
  UID strokedFrame = kInvalidUID;
  UID textFrame = kInvalidUID;
};
