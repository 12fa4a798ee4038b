#!/usr/bin/env bash
# CPU share of one core taken by the game in a window under Xvfb on the software rasterizer, for two
# builds side by side in one run: idle on the home screen, and while the bot plays a treatment.
#
#   bench/window_cpu.sh OLD_DENTIST NEW_DENTIST [RUNS] [SECONDS] [OLD_CONTENT_DIR] [NEW_CONTENT_DIR]
#
# A copied binary still reads the content folder of its build unless given its own.
# Each run starts the game on its own Xvfb, lets it settle for 6 s (loading screen, home screen),
# then reads utime + stime of the process (all its threads) from /proc/PID/stat over SECONDS
# (default 20). Runs alternate between the builds; min and median per build and mode.
set -euo pipefail
old=$1 new=$2 runs=${3:-3} seconds=${4:-20} old_content=${5:-} new_content=${6:-}
tmp=$(mktemp -d)
xvfb=""
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$tmp"
}
trap cleanup EXIT

hz=$(getconf CLK_TCK)
ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

start_display() {  # sets DISPLAY to a fresh Xvfb
    Xvfb -displayfd 1 -screen 0 1080x1920x24 -nolisten tcp >"$tmp/display" 2>/dev/null &
    xvfb=$!
    for _ in $(seq 50); do [ -s "$tmp/display" ] && break; sleep 0.1; done
    export DISPLAY=":$(head -1 "$tmp/display")"
}

run() {  # binary label mode content
    local data pid before after
    data=$(mktemp -d -p "$tmp")
    echo '{"needs_consent": false}' >"$data/consent_config.json"
    start_display
    local args=(--data-dir "$data" --seed 7)
    [ -n "$4" ] && args+=(--content-dir "$4")
    [ "$3" = treatment ] && args+=(--patient 0 --autoplay)
    LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy "$1" "${args[@]}" >/dev/null 2>&1 &
    pid=$!
    sleep 6
    before=$(ticks "$pid")
    sleep "$seconds"
    if ! after=$(ticks "$pid" 2>/dev/null); then
        echo "$2 ($1) ended before the measurement did" >&2
        exit 1
    fi
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
    xvfb=""
    awk -v t=$((after - before)) -v hz="$hz" -v s="$seconds" 'BEGIN { printf "%.0f\n", t * 100 / hz / s }' >>"$tmp/$2-$3"
}

for ((i = 0; i < runs; ++i)); do
    for mode in home treatment; do
        run "$old" old "$mode" "$old_content"
        run "$new" new "$mode" "$new_content"
    done
done

for mode in home treatment; do
    for label in old new; do
        sort -n "$tmp/$label-$mode" | awk -v l="$label" -v m="$mode" '{ v[NR] = $1 } END {
            printf "%s %-9s CPU %% of one core: min %d median %d (runs: %d)\n", l, m, v[1], v[int((NR + 1) / 2)], NR }'
    done
done
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
