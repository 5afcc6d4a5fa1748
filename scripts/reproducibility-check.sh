#!/bin/sh
# Builds the Debian package twice from one commit, in two fresh clones in
# folders of different names, one after the other, and compares the two
# packages byte for byte. Each build is a whole `make package`, so this
# takes two package builds' time.
#
#     scripts/reproducibility-check.sh [COMMIT]    (default: HEAD)
set -eu

repository=$(cd "$(dirname "$0")/.." && pwd)
commit=$(git -C "$repository" rev-parse --verify "${1:-HEAD}^{commit}")
work=$(mktemp -d "${TMPDIR:-/tmp}/tumblekast-reproducible.XXXXXX")
trap 'rm -rf "$work"' EXIT

build() {
    clone=$work/$1
    git clone --quiet --no-hardlinks "$repository" "$clone"
    git -C "$clone" checkout --quiet --detach "$commit"
    make -C "$clone" package >"$work/$1.log" 2>&1 || {
        tail -n 30 "$work/$1.log" >&2
        echo "the package build in $clone failed" >&2
        exit 1
    }
    ls "$clone"/build-package/tumblekast_*.deb
}

echo "Building $commit twice"
first=$(build first)
second=$(build a-second-clone-in-a-longer-folder)

if cmp -s "$first" "$second"; then
    echo "identical: $(basename "$first"), $(wc -c <"$first") bytes, sha256 $(sha256sum "$first" | cut -d' ' -f1)"
    exit 0
fi

# Say where they differ: the members of the archive, then the files.
echo "the two packages differ" >&2
for deb in "$first" "$second"; do
    mkdir "$deb.tree"
    dpkg-deb --raw-extract "$deb" "$deb.tree"
done
diff -r "$first.tree" "$second.tree" >&2 || true
cmp -l "$first" "$second" | wc -l | xargs printf '%s bytes differ in the archives\n' >&2
exit 1
