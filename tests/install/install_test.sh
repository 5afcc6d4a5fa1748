#!/bin/sh
# Installs the game into a fresh prefix, as `cmake --install` does for a
# player or a packager, and checks what lands there: exactly the expected
# files, a menu entry and metainfo that the desktop's own validators accept,
# and icons of the sizes their folders promise. The build folder comes
# first, then the icon sizes the game makes.
set -eu
build=$1
shift
sizes="$*"
id=example.tumblekast.Tumblekast
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null

expected=$(
    {
        echo bin/tumblekast
        echo share/applications/$id.desktop
        echo share/metainfo/$id.metainfo.xml
        echo share/man/man6/tumblekast.6.gz
        echo share/doc/tumblekast/changelog.gz
        echo share/doc/tumblekast/copyright
        for size in $sizes; do echo share/icons/hicolor/${size}x$size/apps/$id.png; done
    } | sort
)
installed=$(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | sort)
if [ "$installed" != "$expected" ]; then
    echo "installed files differ from the expected ones:" >&2
    printf '%s\n' "$expected" >"$prefix/expected"
    printf '%s\n' "$installed" | diff "$prefix/expected" - >&2 || true
    exit 1
fi

[ -x "$prefix/bin/tumblekast" ] || { echo "the program is not executable" >&2; exit 1; }

# desktop-file-validate prints every problem and hint; a clean entry gives no output.
report=$(desktop-file-validate "$prefix/share/applications/$id.desktop" 2>&1) || true
if [ -n "$report" ]; then
    echo "desktop-file-validate: $report" >&2
    exit 1
fi
grep -qx "Icon=$id" "$prefix/share/applications/$id.desktop"

appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"

for size in $sizes; do
    file -b "$prefix/share/icons/hicolor/${size}x$size/apps/$id.png" | grep -q "^PNG image data, $size x $size, 8-bit/color RGBA" || {
        echo "the ${size}x$size icon is no $size x $size PNG with transparency" >&2
        exit 1
    }
done

# The manual page must at least be one that man can lay out without complaint.
if command -v groff >/dev/null; then
    warnings=$(gzip -dc "$prefix/share/man/man6/tumblekast.6.gz" | groff -man -Tutf8 -ww -z 2>&1)
    [ -z "$warnings" ] || { echo "groff: $warnings" >&2; exit 1; }
fi
echo "installed and valid: $(echo "$installed" | wc -l) files"
