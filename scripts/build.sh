#!/usr/bin/env bash
# Configures (when needed) and builds everything in build/: the program, its
# data files, the tests and the benchmarks.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/configure.sh"
cmake --build "$root/build" -j "$(nproc)"
