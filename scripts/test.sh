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

export WINEPREFIX="$build/wineprefix" WINEDEBUG=-all
. "$here/scripts/wine-server.sh"
wine_settings "$here"

# A display nobody else uses (other sessions on the machine may run their own Xvfb).
n=$((90 + RANDOM % 100))
while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
display=:$n
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp </dev/null >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=$display

# A server already running for the prefix (scripts/dxhost keeps one) is the user's: it stays.
started_server=0
keeper=
cleanup() {
  if [ -n "$keeper" ]; then kill "$keeper" >/dev/null 2>&1 || true; fi
  if [ "$started_server" = 1 ]; then wineserver -k >/dev/null 2>&1 || true; fi
  kill "$xvfb" >/dev/null 2>&1 || true
}
trap cleanup EXIT
if ! wine_server_running; then
  started_server=1
  wine_server_start
fi

# The desktop process is started here, with no test's output to inherit (tests/DesktopKeeper.cpp).
ready="$build/desktop-keeper.ready"
rm -f "$ready"
wine "$build/bin/desktop_keeper.exe" "$(winepath -w "$ready" 2>/dev/null)" </dev/null >/dev/null 2>&1 &
keeper=$!
for _ in $(seq 300); do [ -e "$ready" ] && break; sleep 0.1; done

ctest --test-dir "$build" --output-on-failure -j"$jobs" || status=1
exit $status
