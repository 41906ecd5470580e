#!/usr/bin/env bash
# Configures a build folder for the project: configure.sh [source] [build].
# Defaults: this project and its build/ folder. A build folder that was
# configured for another path (the project was copied or moved) is configured
# afresh: its cache and intermediate files go, the application folder with the
# user's saved settings and print-outs stays.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source_dir="$(cd "${1:-$root}" && pwd)"
build_dir="${2:-$source_dir/build}"
mkdir -p "$build_dir"
build_dir="$(cd "$build_dir" && pwd)"
cache="$build_dir/CMakeCache.txt"

cached_value() {
    sed -n "s/^$1:[A-Z]*=//p" "$cache"
}

same_place() {
    [ "$(realpath -m "$1")" = "$(realpath -m "$2")" ]
}

if [ -f "$cache" ]; then
    if same_place "$(cached_value CMAKE_HOME_DIRECTORY)" "$source_dir" \
        && same_place "$(cached_value CMAKE_CACHEFILE_DIR)" "$build_dir"; then
        exit 0 # configured here already; the build reconfigures itself when needed
    fi
    echo "The build folder was configured for $(cached_value CMAKE_HOME_DIRECTORY); configuring it again for $source_dir."
    rm -f "$cache"
    find "$build_dir" -type d -name CMakeFiles -prune -exec rm -rf {} +
fi

options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
if command -v ccache >/dev/null 2>&1; then
    options+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
echo "Configuring $build_dir ..."
cmake -S "$source_dir" -B "$build_dir" --no-warn-unused-cli "${options[@]}" >/dev/null
