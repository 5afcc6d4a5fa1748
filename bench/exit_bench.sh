#!/bin/sh
# How long the game takes to end once SIGTERM comes, as a desktop's logout
# sends it: with no sound played, while a roll's sound plays, and with the
# sound server stopped before the roll (as a hung server or a wedged
# Bluetooth device leaves it), SIGTERM a second after the roll began. Run
# under an X server and bench/with_null_sink.sh, whose server it stops.
#
#     exit_bench.sh <path to tumblekast> [rounds]
set -eu

game=$1
rounds=${2:-5}
# Longer than this, and the game is taken not to end at all.
give_up_seconds=10

if [ -z "${PULSE_SERVER_PID:-}" ]; then
    echo "no PulseAudio server of the benchmark's own: run under bench/with_null_sink.sh" >&2
    exit 2
fi

now_ns() { date +%s%N; }

# Starts the game and waits for its window; its process id in $pid.
start_game() {
    "$game" &
    pid=$!
    window=$(xdotool search --sync --onlyvisible --name "^Tumblekast" | head -n 1)
}

# SDL's threads that feed an open audio device are named SDLAudioP<n>.
sound_playing() {
    cat /proc/"$pid"/task/*/comm 2>/dev/null | grep -q '^SDLAudio'
}

wait_for_sound() {
    tries=0
    until sound_playing; do
        tries=$((tries + 1))
        [ $tries -lt 500 ] || return 1
        sleep 0.01
    done
}

# Sends SIGTERM and puts the milliseconds until the game has ended in $took,
# or "never" when it was still there after the time allowed.
end_game() {
    ( sleep $give_up_seconds; kill -KILL "$pid" 2>/dev/null ) &
    watchdog=$!
    begin=$(now_ns)
    kill -TERM "$pid"
    status=0
    wait "$pid" || status=$?
    end=$(now_ns)
    kill "$watchdog" 2>/dev/null || true
    if [ $status -eq 137 ]; then
        took=never
    else
        took=$(((end - begin) / 1000000))
    fi
}

roll() { xdotool key --window "$window" space; }

summarise() {
    printf '%s: ' "$1"
    shift
    echo "$@" | tr ' ' '\n' | sort -n | awk '
        /never/ { never++; next }
        { ms[++n] = $1 }
        END {
            if (n) printf "median %d ms, fastest %d ms, slowest %d ms", ms[int((n + 1) / 2)], ms[1], ms[n]
            if (never) printf "%s%d of %d never ended (killed after '"$give_up_seconds"' s)", (n ? "; " : ""), never, n + never
            printf "\n"
        }'
}

quiet="" playing="" stopped=""
for round in $(seq "$rounds"); do
    start_game
    end_game
    quiet="$quiet $took"

    start_game
    roll
    if wait_for_sound; then
        end_game
        playing="$playing $took"
    else
        echo "round $round: no sound began" >&2
        end_game
    fi

    start_game
    kill -STOP "$PULSE_SERVER_PID"
    roll
    sleep 1
    end_game
    stopped="$stopped $took"
    kill -CONT "$PULSE_SERVER_PID"
done

summarise "SIGTERM to exit, no sound played" $quiet
summarise "SIGTERM to exit, a roll's sound playing" $playing
summarise "SIGTERM to exit, sound server stopped before the roll" $stopped
