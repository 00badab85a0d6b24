// Holds Wine's desktop process for a whole test run. The desktop process is started by the first
// program that opens a window when none runs, inherits that program's output, and lives on while any
// windowed program runs: a test that happened to start it would wait on its own output until the
// last windowed suite ended. Started first, with no output of its own, this program starts the
// desktop and keeps it until it is ended. It writes the file named by its argument once it holds the
// desktop, and answers every message, so that broadcasts never wait on it.
#include <windows.h>

int main(int argc, char** argv) {
  HWND window = CreateWindowExA(0, "STATIC", "desktop keeper", WS_POPUP, 0, 0, 1, 1, nullptr,
                                nullptr, GetModuleHandleA(nullptr), nullptr);
  if (!window) return 1;
  if (argc > 1) {
    HANDLE ready = CreateFileA(argv[1], GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (ready != INVALID_HANDLE_VALUE) CloseHandle(ready);
  }
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) DispatchMessageA(&message);
  DestroyWindow(window);
  return 0;
}
