#!/bin/sh
# Runs the command given with a PulseAudio server of its own whose only output
# is a null sink, so that the sound figures are those of a desktop with a
# sound server. The server lives in a temporary folder for as long as the
# command runs and touches no other PulseAudio; the command finds its process
# in PULSE_SERVER_PID. Without pulseaudio installed the command runs under
# SDL's dummy audio driver instead.
set -eu

if ! command -v pulseaudio >/dev/null 2>&1; then
    echo "pulseaudio is not installed: sound through SDL's dummy driver"
    SDL_AUDIODRIVER=dummy "$@"
    exit
fi

folder=$(mktemp -d)
PULSE_RUNTIME_PATH=$folder PULSE_STATE_PATH=$folder \
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no -F /dev/null \
    --load="module-null-sink sink_name=bench" \
    --load="module-native-protocol-unix socket=$folder/native auth-anonymous=1" \
    >"$folder/log" 2>&1 &
server=$!
trap 'kill $server; wait $server || true; rm -rf "$folder"' EXIT

tries=0
while [ ! -S "$folder/native" ] && [ $tries -lt 50 ]; do
    sleep 0.1
    tries=$((tries + 1))
done
echo "sound through a PulseAudio null sink"
PULSE_SERVER=unix:$folder/native PULSE_SERVER_PID=$server SDL_AUDIODRIVER=pulseaudio "$@"
