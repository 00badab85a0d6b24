#include "CursorFile.h"

#include <windows.h>

namespace tavix {

namespace {

// The last cursor loaded here; it is current until the host or the system sets another.
HCURSOR gLoadedCursor = nullptr;

}  // namespace

bool SetCursorFromFile(const std::string& fileName) {
  HCURSOR cursor = LoadCursorFromFileA(fileName.c_str());
  if (!cursor) return false;
  ::SetCursor(cursor);
  if (gLoadedCursor && gLoadedCursor != cursor) DestroyCursor(gLoadedCursor);
  gLoadedCursor = cursor;
  return true;
}

}  // namespace tavix
