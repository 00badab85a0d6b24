#!/usr/bin/env bash
# Runs every suite: the Windows-free code natively under the sanitizers, then the Wine suites
# (one persistent wineserver, windows on a private Xvfb display).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$here/build}
native=${NATIVE_BUILD_DIR:-$here/build-native}
jobs=$(nproc)

status=0
if [ -f "$here/tests/native/CMakeLists.txt" ]; then
  ctest --test-dir "$native" --output-on-failure --no-tests=error -j"$jobs" || status=1
fi

export WINEPREFIX="$build/wineprefix" WINEARCH=win32 WINEDEBUG=-all
export WINEDLLOVERRIDES="winemenubuilder.exe=d;winebrowser.exe=d;mscoree=d;mshtml=d"
mkdir -p "$WINEPREFIX"

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp </dev/null >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=$display

cleanup() {
  wineserver -k >/dev/null 2>&1 || true
  kill "$xvfb" >/dev/null 2>&1 || true
}
trap cleanup EXIT

# The server and the prefix's own programs must not hold ctest's pipes, or ctest never ends.
wineserver -k >/dev/null 2>&1 || true
wineserver -p </dev/null >/dev/null 2>&1 &
wine net start rpcss </dev/null >/dev/null 2>&1 || true
wine wineboot -i </dev/null >/dev/null 2>&1 || true
# A crashing test ends at once with its backtrace, instead of waiting on a hidden crash dialog.
wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f </dev/null >/dev/null 2>&1 || true

ctest --test-dir "$build" --output-on-failure -j"$jobs" || status=1
exit $status
