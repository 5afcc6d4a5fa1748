#!/bin/sh
# Builds the Debian package as `make package` does, in a folder of its own,
# and reads it without installing it: its fields, the libraries and fonts it
# depends on, where its files go, and what lintian finds in it.
set -eu
source=$1
work=$2

make -C "$source" package PACKAGE="$work"
deb=$(ls "$work"/tumblekast_*.deb)

field() { dpkg-deb -f "$deb" "$1"; }
fail() { echo "$*" >&2; exit 1; }

[ "$(field Section)" = games ] || fail "Section is '$(field Section)', not games"
[ -n "$(field Description)" ] || fail "no Description"
depends=$(field Depends)
echo "Depends: $depends"
# Debian 13 renamed some libraries for the 64-bit time change (libqt6core6t64).
for needed in libsdl2-2.0-0 fonts-wine fonts-liberation2 qt6-translations-l10n libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 libc6; do
    printf '%s\n' "$depends" | tr ',' '\n' | sed 's/^ *//; s/ *(.*)//; s/t64$//' | grep -qxF "$needed" \
        || fail "Depends lacks $needed"
done

contents=$(dpkg-deb -c "$deb" | awk '{ print $6 }')
printf '%s\n' "$contents"
for path in ./usr/games/tumblekast \
    ./usr/share/applications/example.tumblekast.Tumblekast.desktop \
    ./usr/share/metainfo/example.tumblekast.Tumblekast.metainfo.xml \
    ./usr/share/icons/hicolor/256x256/apps/example.tumblekast.Tumblekast.png \
    ./usr/share/man/man6/tumblekast.6.gz \
    ./usr/share/doc/tumblekast/copyright \
    ./usr/share/doc/tumblekast/changelog.gz \
    ./usr/share/lintian/overrides/tumblekast; do
    printf '%s\n' "$contents" | grep -qxF "$path" || fail "the package lacks $path"
done
if printf '%s\n' "$contents" | grep -q '^\./usr/local/\|^\./usr/bin/'; then
    fail "the package puts files outside /usr/games and /usr/share"
fi

# The package's program is built as Release, which no other test builds: it
# must have the protection every build has.
unpacked="$work/unpacked"
rm -rf "$unpacked"
dpkg-deb -x "$deb" "$unpacked"
"$(dirname "$0")/hardening_test.sh" "$unpacked/usr/games/tumblekast"

# Every tag at every level, pedantic and experimental ones too; the package's
# own overrides silence only the tags they name.
report=$(lintian --fail-on none -EIL +pedantic "$deb") || fail "lintian did not run"
[ -z "$report" ] || fail "lintian: $report"
