#!/usr/bin/env bash
# Installs the built program into a fresh prefix with `cmake --install`, then
# makes the whole prefix read-only, as a system-wide install is for a user.
set -euo pipefail
build=$1
prefix=$2
if [ -e "$prefix" ]; then
    chmod -R u+w "$prefix"
    rm -rf "$prefix"
fi
cmake --install "$build" --prefix "$prefix" >/dev/null
chmod -R a-w "$prefix"
