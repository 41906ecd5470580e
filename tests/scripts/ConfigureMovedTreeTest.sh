#!/usr/bin/env bash
# A project folder whose build folder was configured elsewhere (copied or
# moved) is configured again by scripts/configure.sh, keeping the application
# folder's files, where plain cmake refuses it.
# Usage: ConfigureMovedTreeTest.sh <path of configure.sh>
set -euo pipefail
configure="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

mkdir -p "$work/original"
cat >"$work/original/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.21)
project(moved_tree_probe NONE)
add_custom_target(probe ALL COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/built)
CMAKE
"$configure" "$work/original" "$work/original/build" || fail "the first configure"
cmake --build "$work/original/build" >/dev/null || fail "the first build"
mkdir -p "$work/original/build/app"
echo "saved settings" >"$work/original/build/app/Settings.mdb"

# Nothing to do where the folder was configured.
output="$("$configure" "$work/original" "$work/original/build")"
[ -z "$output" ] || fail "configured again in place: $output"

check_moved() {
    local tree="$1"
    if cmake -S "$tree" -B "$tree/build" >/dev/null 2>&1; then
        fail "plain cmake accepted the cache of another folder, so this test shows nothing"
    fi
    "$configure" "$tree" "$tree/build" || fail "configure in $tree"
    grep -qx "CMAKE_HOME_DIRECTORY:INTERNAL=$tree" "$tree/build/CMakeCache.txt" \
        || fail "the cache in $tree does not name $tree"
    rm -f "$tree/build/built"
    cmake --build "$tree/build" >/dev/null || fail "build in $tree"
    [ -f "$tree/build/built" ] || fail "nothing was built in $tree"
    [ "$(cat "$tree/build/app/Settings.mdb")" = "saved settings" ] || fail "the application folder lost its files"
}

cp -a "$work/original" "$work/copied"
check_moved "$work/copied"
mv "$work/original" "$work/moved"
check_moved "$work/moved"
echo "passed"
