#!/usr/bin/env bash
# Installs the cross toolchain, Wine and Xvfb on a Debian 12 machine, then builds: the cross build,
# then the native build of the Windows-free code under the sanitizers.
# Safe to run again: installs only what is missing and re-uses the build tree.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$here/build}
native=${NATIVE_BUILD_DIR:-$here/build-native}
jobs=${JOBS:-$(nproc)}

need=()
command -v i686-w64-mingw32-g++-posix >/dev/null || need+=(g++-mingw-w64-i686-posix mingw-w64-tools)
command -v wine >/dev/null && [ -e /usr/lib/wine/wine ] || need+=(wine wine32:i386)
command -v Xvfb >/dev/null || need+=(xvfb)
command -v cmake >/dev/null || need+=(cmake)
command -v make >/dev/null || need+=(make)
[ -d /usr/src/googletest ] || need+=(googletest)
command -v g++ >/dev/null || need+=(g++)
command -v xauth >/dev/null || need+=(xauth)
if [ ${#need[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  dpkg --print-foreign-architectures | grep -qx i386 || dpkg --add-architecture i386
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${need[@]}"
fi

cmake -S "$here" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$here/cmake/mingw-i686.cmake" -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" -j"$jobs"

cmake -S "$here/tests/native" -B "$native"
cmake --build "$native" -j"$jobs"
