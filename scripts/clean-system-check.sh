#!/bin/sh
# Installs the Debian package on a freshly bootstrapped Debian 12 (minbase)
# as a new user would, with apt, and plays it there as an ordinary user:
# starts the game on an Xvfb screen, takes a screenshot, ends the game
# through its Game menu, checks where the settings went and that /usr/games
# was left alone, then purges the package and lists what is left of it.
# Everything it mounts or starts is undone when it ends, however it ends.
#
#     sudo scripts/clean-system-check.sh [PACKAGE.deb] [SCREENSHOT.png]
#
# The package defaults to the one `make package` builds, the screenshot to
# clean-system-screen.png here. It needs root, the network to Debian's
# archive (MIRROR, default http://deb.debian.org/debian), and debootstrap,
# Xvfb, xdotool and ImageMagick's import on this machine. It takes minutes.
set -eu

repository=$(cd "$(dirname "$0")/.." && pwd)
deb=${1:-$(ls "$repository"/build-package/tumblekast_*.deb 2>/dev/null | head -n 1)}
screenshot=${2:-$PWD/clean-system-screen.png}
mirror=${MIRROR:-http://deb.debian.org/debian}

fail() { echo "FAILED: $*" >&2; exit 1; }
[ "$(id -u)" -eq 0 ] || fail "run as root: it bootstraps a system and mounts into it"
[ -f "$deb" ] || fail "no package (build it with make package, or name it)"
for tool in debootstrap Xvfb xdotool import; do
    command -v $tool >/dev/null || fail "$tool is missing (apt-get install debootstrap xvfb xdotool imagemagick)"
done
deb=$(cd "$(dirname "$deb")" && pwd)/$(basename "$deb")

work=$(mktemp -d "${TMPDIR:-/var/tmp}/tumblekast-clean.XXXXXX")
root=$work/root
xvfb=
game=

mounts_under_root() { awk -v root="$root" 'index($2, root) == 1 { print $2 }' /proc/mounts | sort -r; }

clean_up() {
    status=$?
    for pid in $game $xvfb; do kill "$pid" 2>/dev/null || true; done
    # Whatever else runs inside the bootstrapped system was started here.
    for proc in /proc/[0-9]*; do
        if [ "$(readlink "$proc/root" 2>/dev/null)" = "$root" ]; then kill "${proc#/proc/}" 2>/dev/null || true; fi
    done
    for pid in $game $xvfb; do wait "$pid" 2>/dev/null || true; done
    for mount in $(mounts_under_root); do umount "$mount" 2>/dev/null || umount -l "$mount"; done
    if [ -n "$(mounts_under_root)" ]; then
        echo "still mounted, $work left in place:" >&2
        mounts_under_root >&2
    else
        rm -rf --one-file-system "$work"
    fi
    exit $status
}
trap clean_up EXIT
trap 'exit 130' INT TERM HUP

in_root() { chroot "$root" "$@"; }

echo "== Bootstrapping Debian 12 (minbase) in $root"
debootstrap --variant=minbase bookworm "$root" "$mirror" >"$work/debootstrap.log" 2>&1 \
    || { tail -n 20 "$work/debootstrap.log" >&2; fail "debootstrap"; }
mount -t proc proc "$root/proc"
mount -t sysfs sysfs "$root/sys"
mount -t tmpfs shm "$root/dev/shm"
cp /etc/resolv.conf "$root/etc/resolv.conf"

echo "== Installing $(basename "$deb") with apt"
cp "$deb" "$root/tmp/"
in_root apt-get update -q >"$work/apt.log" 2>&1 || { tail -n 20 "$work/apt.log" >&2; fail "apt-get update"; }
DEBIAN_FRONTEND=noninteractive in_root apt-get install -y -q "/tmp/$(basename "$deb")" >>"$work/apt.log" 2>&1 \
    || { tail -n 20 "$work/apt.log" >&2; fail "apt-get install"; }
echo "$(grep -c '^Setting up' "$work/apt.log") packages set up"
games_before=$(in_root find /usr/games -printf '%p %s %T@\n' | sort)
# The game draws with both font packages' faces.
in_root dpkg-query -W -f '${Package} ${Version}\n' fonts-wine fonts-liberation2 || fail "a font package is missing"

echo "== Playing as an ordinary user"
in_root useradd --create-home --shell /bin/sh player
# What a desktop session gives its user.
runtime=/run/user/$(in_root id -u player)
in_root install -d -o player -g player -m 700 "$runtime"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
# Xvfb writes its display number once it accepts clients.
tries=0
until [ -s "$work/display" ]; do
    tries=$((tries + 1)); [ $tries -le 100 ] || fail "Xvfb did not start"
    sleep 0.2
done
DISPLAY=":$(cat "$work/display")"
export DISPLAY
# The game reaches the screen through the X server's abstract socket, which
# a chroot shares with this machine.
chroot --userspec=player:player "$root" env -i HOME=/home/player USER=player LANG=C.UTF-8 \
    XDG_RUNTIME_DIR="$runtime" PATH=/usr/games:/usr/bin:/bin DISPLAY="$DISPLAY" /usr/games/tumblekast >"$work/game.log" 2>&1 &
game=$!

visible_windows() { xdotool search --onlyvisible --pid "$game" 2>/dev/null || true; }
tries=0
until window=$(visible_windows | head -n 1) && [ -n "$window" ]; do
    tries=$((tries + 1)); [ $tries -le 300 ] && kill -0 "$game" 2>/dev/null || { cat "$work/game.log" >&2; fail "no game window"; }
    sleep 0.2
done
# Time for the first frame to reach the screen.
sleep 2
import -window root "$screenshot"
echo "screenshot: $screenshot"

echo "== Ending the game through Game, Exit"
xdotool windowfocus --sync "$window"
xdotool key alt+g
tries=0
until [ "$(visible_windows | wc -l)" -gt 1 ]; do
    tries=$((tries + 1)); [ $tries -le 100 ] || fail "the Game menu did not open"
    sleep 0.1
done
xdotool key e
tries=0
while kill -0 "$game" 2>/dev/null; do
    tries=$((tries + 1)); [ $tries -le 150 ] || fail "the game did not end through its menu"
    sleep 0.2
done
wait "$game" || fail "the game ended with status $?"
game=
[ -s "$work/game.log" ] && { echo "the game said:"; sed 's/^/    /' "$work/game.log"; }

echo "== Checking the settings and /usr/games"
settings=$root/home/player/.config/tumblekast/Tumblekast.ini
[ -f "$settings" ] || fail "no settings in ~/.config/tumblekast"
[ "$(stat -c %u "$settings")" = "$(in_root id -u player)" ] || fail "the settings file does not belong to the player"
echo "~/.config/tumblekast/Tumblekast.ini:"
sed 's/^/    /' "$settings"
[ "$(in_root find /usr/games -printf '%p %s %T@\n' | sort)" = "$games_before" ] || fail "/usr/games changed while playing"
echo "/usr/games untouched: $(in_root ls /usr/games | tr '\n' ' ')"

echo "== Purging the package"
in_root dpkg-query -L tumblekast >"$work/files"
DEBIAN_FRONTEND=noninteractive in_root apt-get purge -y -q tumblekast >"$work/purge.log" 2>&1 \
    || { tail -n 20 "$work/purge.log" >&2; fail "apt-get purge"; }
left=
while read -r path; do
    [ -e "$root$path" ] || continue
    # A folder that another package still owns, /usr/share among them, stays.
    [ -d "$root$path" ] && in_root dpkg-query -S "$path" >/dev/null 2>&1 && continue
    left="$left $path"
done <"$work/files"
if [ -n "$left" ]; then
    echo "left after purge:"
    printf '    %s\n' $left
    fail "the purge left files of the package behind"
fi
echo "nothing of the package is left; the player's own settings stay in their home:"
(cd "$root/home/player" && find .config/tumblekast | sed 's/^/    ~\//')
echo "clean-system check passed"
