/*
 * Holds the records in one static object and hands out references into it, so callers append to
 * the lists directly.
 */
#include "host/app/tools/ToolRecords.h"

namespace {

struct Records {
  std::vector<CursorRecord> cursors;
  std::vector<MarqueeRecord> marquees;
  std::vector<std::string> gestures;
  uint32 updates = 0;
};

Records& TheRecords() {
  static Records records;
  return records;
}

}  // namespace

std::vector<CursorRecord>& ToolRecords::Cursors() { return TheRecords().cursors; }
std::vector<MarqueeRecord>& ToolRecords::Marquees() { return TheRecords().marquees; }
std::vector<std::string>& ToolRecords::HostToolGestures() { return TheRecords().gestures; }
uint32& ToolRecords::ApplicationUpdates() { return TheRecords().updates; }
// Assigns in place: references to the lists stay valid, but those to their elements do not.
void ToolRecords::Clear() { TheRecords() = Records{}; }
