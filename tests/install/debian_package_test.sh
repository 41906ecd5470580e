#!/usr/bin/env bash
# `cpack -G DEB` makes a package whose metadata dpkg-deb accepts, whose
# dependencies were computed from the program, and which holds exactly what
# the install rule installs.
set -euo pipefail
build=$1
prefix=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAILED: $*" >&2
    exit 1
}

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 || fail "cpack: $(cat "$work/cpack.log")"
package=$(ls "$work"/kr2004_*.deb 2>/dev/null | head -1)
[ -n "$package" ] || fail "no kr2004_*.deb made: $(cat "$work/cpack.log")"

dpkg-deb --info "$package" >"$work/info" || fail "dpkg-deb --info refused the package"
field() { dpkg-deb --field "$package" "$1"; }
[ "$(field Package)" = kr2004 ] || fail "Package: $(field Package)"
[ -n "$(field Version)" ] || fail "no Version"
field Maintainer | grep -q '<.*@.*>' || fail "Maintainer without an address: $(field Maintainer)"
# The Qt libraries and the batch's workbook writer come from dpkg-shlibdeps,
# with versions; the plugins the program loads at run time are named by hand.
for dependency in 'libqt6core6 (>=' 'libqt6widgets6 (>=' 'libqt6sql6 (>=' 'libqt6help6 (>=' 'libqt6printsupport6 (>=' \
    'libqt6charts6 (>=' 'libqt6svg6 (>=' \
    'libc6 (>=' 'libxlsxwriter4 (>=' 'libqt6sql6-sqlite' 'qt6-qpa-plugins'; do
    field Depends | grep -qF "$dependency" || fail "Depends lacks $dependency: $(field Depends)"
done
description=$(field Description)
[ "$(printf '%s\n' "$description" | wc -l)" -ge 2 ] || fail "no long description: $description"
printf '%s\n' "$description" | head -1 | grep -q 'payroll-tax' || fail "short description: $description"

# The package's files are the install rule's files, under /usr.
dpkg-deb --fsys-tarfile "$package" | tar -t | grep -v '/$' | sed 's|^\./usr/||' | sort >"$work/packaged"
(cd "$prefix" && find . ! -type d | sed 's|^\./||' | sort) >"$work/installed"
diff -u "$work/installed" "$work/packaged" || fail "the package's files differ from the installed ones"
for file in share/doc/kr2004/copyright share/doc/kr2004/README share/man/man1/kr2004.1.gz share/man/man1/kr2004-batch.1.gz; do
    grep -qx "$file" "$work/packaged" || fail "the package lacks $file"
done
# The documentation carries the README's install and batch sections, and
# names only what the package ships: no build or source folders.
dpkg-deb --fsys-tarfile "$package" | tar -xO ./usr/share/doc/kr2004/README >"$work/README"
grep -q '^## Install' "$work/README" && grep -q '^## Batch' "$work/README" || fail "README lacks its sections"
! grep -nE 'build/|docs/|bench/|scripts/|tests/|source only' "$work/README" \
    || fail "the packaged README names files the package does not ship"

# Debian's own checks: no error and no warning.
lintian --fail-on error,warning --tag-display-limit 0 "$package" >"$work/lintian" 2>&1 \
    || fail "lintian: $(cat "$work/lintian")"
echo "debian package: $(basename "$package") passed"
