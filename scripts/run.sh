#!/usr/bin/env bash
# Installs what is missing, builds the program and its data files (not the
# tests or benchmarks: ./scripts/test.sh builds those), and starts Kovrane 2004.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/configure.sh"
echo "Building the program and its data files (the first build takes a few minutes) ..."
cmake --build "$root/build" -j "$(nproc)" --target kr_program
program="$root/build/app/kr2004"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "No display found: starting the program on a virtual X display (xvfb-run)."
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$program"
fi
exec "$program"
