#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the program and the tests need,
# and only those that are missing.
set -euo pipefail

packages=(
    g++ make cmake pkg-config
    qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite qt6-qpa-plugins libgl-dev
    qt6-tools-dev qt6-tools-dev-tools qt6-documentation-tools libqt6help6
    libgtest-dev libbenchmark-dev
    fonts-dejavu-core xvfb xauth poppler-utils sqlite3
    desktop-file-utils dpkg-dev file man-db
    ccache qt6-charts-dev qt6-svg-dev libxlsxwriter-dev python3-openpyxl lintian
    # Qt Charts' CMake package looks for Qt OpenGL's, which its own package
    # does not pull in.
    libqt6opengl6-dev
)

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
