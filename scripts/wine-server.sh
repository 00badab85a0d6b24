# Sourced by test.sh and dxhost: the project's Wine settings and its one persistent server.

# wine_settings ROOT: the build's prefix (or $WINEPREFIX) and quiet settings.
wine_settings() {
  export WINEPREFIX=${WINEPREFIX:-$1/build/wineprefix} WINEARCH=win32 WINEDEBUG=${WINEDEBUG:--all}
  export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-winemenubuilder.exe=d;winebrowser.exe=d;mscoree=d;mshtml=d}
  # Wine keeps file names in the Unix locale's encoding: without one (a bare machine, CI), names
  # outside ASCII cannot be made at all.
  if [ -z "${LC_ALL:-}${LC_CTYPE:-}${LANG:-}" ]; then export LANG=C.UTF-8; fi
}

# True while a server runs for $WINEPREFIX: it works in a folder named after the prefix's
# device and inode (under /tmp, where depends on the Wine build).
wine_server_running() {
  local ids name cwd
  ids=$(stat -c '%d %i' "$WINEPREFIX" 2>/dev/null) || return 1
  # shellcheck disable=SC2086
  name=server-$(printf '%x-%x' $ids)
  for cwd in /proc/[0-9]*/cwd; do
    case $(readlink "$cwd" 2>/dev/null) in */"$name") return 0 ;; esac
  done
  return 1
}

# Starts a persistent server for $WINEPREFIX, making the prefix when it is new. The RPC service
# starts first: the desktop process asks for it while the system services are still starting
# and then waits out a timeout, for every program that opens a window.
wine_server_start() {
  mkdir -p "$WINEPREFIX"
  # Neither the server nor the prefix's own programs may hold the caller's pipes.
  wineserver -p </dev/null >/dev/null 2>&1 || true
  wine net start rpcss </dev/null >/dev/null 2>&1 || true
  wine wineboot -i </dev/null >/dev/null 2>&1 || true
  # A crashing program ends at once with its backtrace, instead of waiting on a hidden crash dialog.
  wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f </dev/null >/dev/null 2>&1 || true
}
