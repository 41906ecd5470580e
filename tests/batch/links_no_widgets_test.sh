#!/usr/bin/env bash
# The batch program must run where no display library is installed: its
# dynamic section may name Qt Core and Sql, never Gui, Widgets or PrintSupport.
set -euo pipefail
program="$1"
needed="$(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')"
echo "$needed"
echo "$needed" | grep -q '^libQt6Core' || { echo "kr2004-batch does not link Qt Core?"; exit 1; }
if echo "$needed" | grep -Eq '^libQt6(Gui|Widgets|PrintSupport|OpenGL)'; then
    echo "kr2004-batch links a display library"
    exit 1
fi
