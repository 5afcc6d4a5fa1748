#!/bin/sh
# Installs the Debian packages the game needs to build and run, and with
# --test also those its tests, benchmarks and package need, but only when some
# are missing, so a second `make` does not touch apt at all.
set -eu

PACKAGES="
    g++ cmake make ninja-build
    qt6-base-dev libsdl2-dev
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    fonts-wine fonts-liberation2
"
TEST_PACKAGES="
    pkg-config
    libgtest-dev libbenchmark-dev qt6-base-private-dev
    clang libclang-rt-dev lld
    xvfb xauth libxcb1-dev dbus-daemon
    pulseaudio xdotool libxcb-damage0-dev
    desktop-file-utils appstream
    dpkg-dev file lintian
"

case "${1:-}" in
    "") ;;
    --test) PACKAGES="$PACKAGES $TEST_PACKAGES" ;;
    *) echo "usage: $0 [--test]" >&2; exit 2 ;;
esac

missing=""
for package in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $package"
    fi
done

[ -z "$missing" ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
    echo "These packages are missing:$missing" >&2
    echo "Install them as root, then run make again:" >&2
    echo "    sudo $0 ${1:-}" >&2
    exit 1
fi

echo "Installing:$missing"
export DEBIAN_FRONTEND=noninteractive
apt-get update
# shellcheck disable=SC2086
apt-get install -y $missing
