#!/usr/bin/env bash
# Installs what is missing, builds, and runs the demo host with the Restore
# module. Without a display it runs the tour offscreen into ./tour instead.
# Extra arguments go to tessel-host (for example --lab FILE).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup-common.sh"

build_dir="$SALVO_ROOT/build"
salvo_install_packages
salvo_build "$build_dir" tessel-host
host="$build_dir/bin/tessel-host"

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec "$host" "$@"
fi

tour_dir="$(pwd)/tour"
rm -rf "$tour_dir"
echo "No display: running the tour offscreen."
status=0
QT_QPA_PLATFORM=offscreen "$host" --tour "$tour_dir" "$@" || status=$?
echo
echo "Tour pictures (one per step) are in $tour_dir:"
ls -1 "$tour_dir"/*.png 2>/dev/null || echo "  (none written)"
exit $status
