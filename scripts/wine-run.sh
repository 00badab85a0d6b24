#!/usr/bin/env bash
# Runs a Windows program under Wine with the project's prefix and quiet settings.
here=$(cd "$(dirname "$0")/.." && pwd)
. "$here/scripts/wine-server.sh"
wine_settings "$here"
exec wine "$@"
