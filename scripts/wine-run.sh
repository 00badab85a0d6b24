#!/usr/bin/env bash
# Runs a Windows program under Wine with the project's prefix and quiet settings.
here=$(cd "$(dirname "$0")/.." && pwd)
export WINEPREFIX=${WINEPREFIX:-$here/build/wineprefix}
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-winemenubuilder.exe=d;winebrowser.exe=d;mscoree=d;mshtml=d}
export WINEARCH=win32
exec wine "$@"
