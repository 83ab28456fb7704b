/*
 * Builds the document that the tool's tests work on and turns gestures at pasteboard points into
 * window input for the host. SetUp has to run first, since the mouse helpers need the view it
 * opens. Click and Drag are made of the same move, press and release steps, with each point
 * converted by Window.
 */
#include "colortheme/ColorThemeToolTesting.h"

#include <cmath>

#include "colortheme/ColorThemeIDs.h"
#include "host/app/page/LayoutView.h"
#include "host/app/page/PageModel.h"
#include "host/app/tools/ToolBoxUtils.h"
#include "host/app/tools/UserInput.h"
#include "host/sdk/PersistUtils.h"
#include "host/sdk/tool/ITool.h"

namespace {

// Hue across, from dark to light down: every mood finds colours of its own.
PixelImage Picture() {
  PixelImage image;
  image.width = 64;
  image.height = 64;
  for (uint32 y = 0; y < 64; ++y) {
    for (uint32 x = 0; x < 64; ++x) {
      // h stays below 6: x = 63 gives 5.906, so sector runs from 0 to 5, one for each row of the
      // rgb table.
      const double h = x / 64.0 * 6.0;
      // v is 0.2 in the top row and exactly 1.0 in the bottom row, where y / 63 reaches 1.
      const double v = 0.2 + 0.8 * y / 63.0;
      // The remainder scatters the saturation between 0.3 and 1.0 instead of letting it follow an
      // edge. At x = 1, y = 0 it is 0.3 + 0.7 * 7 / 63, about 0.378.
      const double s = 0.3 + 0.7 * ((x * 7 + y * 3) % 64) / 63.0;
      const int sector = static_cast<int>(h);
      const double f = h - sector;
      const double p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
      const double rgb[6][3] = {{v, t, p}, {q, v, p}, {p, v, t}, {p, q, v}, {t, p, v}, {v, p, q}};
      const double* c = rgb[sector % 6];
      const auto byte = [](double u) { return static_cast<uint32>(std::lround(u * 255.0)); };
      image.pixels.push_back(0xFF000000u | byte(c[0]) << 16 | byte(c[1]) << 8 | byte(c[2]));
    }
  }
  return image;
}

}  // namespace

void ColorThemeToolTest::SetUp() {
  ASSERT_TRUE(host.IsRunning()) << host.ErrorText();
  document = host.OpenDocument();
  ASSERT_TRUE(document);
  IDataBase* db = DataBase();
  spread = PageModel::AddSpread(db, NxMatrix(), {NxRect(0, 0, 612, 792)});
  pictureFrame = PageModel::AddGraphicFrame(db, spread, NxRect(100, 100, 300, 300), NxMatrix(), {});
  // The picture goes into the frame by its UID, so the frame has to be made first.
  picture = PageModel::PlaceImage(db, pictureFrame, Picture());
  emptyFrame = PageModel::AddGraphicFrame(db, spread, NxRect(350, 100, 450, 200), NxMatrix(), {});
  GraphicAttributes stroked;
  stroked.hasStroke = true;
  stroked.strokeWeight = 4.0;
  strokedFrame = PageModel::AddGraphicFrame(db, spread, NxRect(350, 250, 450, 350), NxMatrix(), stroked);
  textFrame = PageModel::AddTextFrame(db, spread, NxRect(100, 400, 400, 480), NxMatrix(), {}, {u"Hello colour"});
  ASSERT_NE(picture, kInvalidUID);
  ASSERT_NE(textFrame, kInvalidUID);
  view = LayoutView::Open(document.get());
  ASSERT_TRUE(view);
  state = QueryColorThemeAppData();
  ASSERT_TRUE(state);
  // The tool is chosen once the document and view exist, and the records are cleared last, so a
  // test sees only what it caused itself.
  SelectColorThemeTool();
  host.ClearRecords();
}

void ColorThemeToolTest::SelectTool(const ClassID& toolClass) {
  ToolBoxUtils* toolbox = GetToolBox();
  ASSERT_TRUE(toolbox);
  InterfacePtr<INxUnknown> boss(toolbox->QueryTool(toolClass));
  InterfacePtr<ITool> tool(boss, kToolInterfaceID);
  ASSERT_TRUE(tool);
  ASSERT_TRUE(toolbox->SetActiveTool(tool.get(), kActiveToolTypeClass));
}

void ColorThemeToolTest::SelectColorThemeTool() { SelectTool(kColorThemeToolClass); }

tagPOINT ColorThemeToolTest::Window(const NxPoint& pasteboard) const {
  // Rounds to the nearest whole pixel instead of cutting off, so 99.6 becomes 100 and -0.6 becomes
  // -1.
  const NxPoint w = view->PasteboardToWindow(pasteboard);
  return tagPOINT{static_cast<LONG>(std::lround(w.x)), static_cast<LONG>(std::lround(w.y))};
}

void ColorThemeToolTest::Move(const NxPoint& at, uint32 modifiers) {
  UserInput::Move(view.get(), Window(at), modifiers);
}

void ColorThemeToolTest::Click(const NxPoint& at, uint32 modifiers) {
  // The pointer arrives before the button goes down, as with a real mouse.
  Move(at, modifiers);
  UserInput::Press(view.get(), Window(at), modifiers);
  UserInput::Release(Window(at), modifiers);
}

void ColorThemeToolTest::Drag(const NxPoint& from, const NxPoint& to, uint32 modifiers, int steps) {
  Move(from, modifiers);
  UserInput::Press(view.get(), Window(from), modifiers);
  for (int i = 1; i <= steps; ++i) {
    // With four steps t is 0.25, 0.5, 0.75 and 1, so a drag from x = 100 to 300 moves to 150, 200,
    // 250 and 300. The last move already stands on the release point.
    const NxReal t = static_cast<NxReal>(i) / steps;
    UserInput::Move(view.get(), Window(NxPoint(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t)), modifiers);
  }
  UserInput::Release(Window(to), modifiers);
}

void ColorThemeToolTest::KeyDown(VirtualKey key, uint32 modifiers) { UserInput::KeyDown(key, modifiers); }
void ColorThemeToolTest::KeyUp(VirtualKey key, uint32 modifiers) { UserInput::KeyUp(key, modifiers); }

void ColorThemeToolTest::Key(VirtualKey key, uint32 modifiers) {
  KeyDown(key, modifiers);
  KeyUp(key, modifiers);
}

std::vector<std::string> ColorThemeToolTest::Events() const {
  std::vector<std::string> names;
  for (const UsageRecord& r : host.UsageEvents()) names.push_back(r.event);
  return names;
}

IDataBase* ColorThemeToolTest::DataBase() const { return ::GetDataBase(document.get()); }
