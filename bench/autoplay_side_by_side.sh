#!/usr/bin/env bash
# Headless autoplay of two builds of the game side by side in one run: peak memory (RSS) and speed
# as a multiple of real time, min and median over several alternating runs.
#
#   bench/autoplay_side_by_side.sh OLD_DENTIST NEW_DENTIST [RUNS] [FRAMES]
#
# Both play the same number of frames (default 14000, five treatments of seed 7), so the multiple of
# real time compares the same amount of game time.
set -euo pipefail
old=$1 new=$2 runs=${3:-5} frames=${4:-14000}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

run() {  # binary label: appends "seconds kib" to $tmp/label
    local data
    data=$(mktemp -d -p "$tmp")
    /usr/bin/time -f "%e %M" -o "$tmp/one" "$1" --headless --autoplay --treatments 5 --seed 7 \
        --frames "$frames" --data-dir "$data" >/dev/null 2>&1 || true
    cat "$tmp/one" >>"$tmp/$2"
}

for ((i = 0; i < runs; ++i)); do
    run "$old" old
    run "$new" new
done

summary() {  # label
    local times mems
    times=($(cut -d' ' -f1 "$tmp/$1" | sort -n))
    mems=($(cut -d' ' -f2 "$tmp/$1" | sort -n))
    local n=${#times[@]} mid=$(((${#times[@]} - 1) / 2))
    awk -v label="$1" -v f="$frames" -v slow="${times[n - 1]}" -v med="${times[mid]}" -v low="${mems[0]}" \
        -v medm="${mems[mid]}" 'BEGIN {
        printf "%s: real-time multiple min %.0f median %.0f; peak RSS min %.1f median %.1f MiB\n", label,
               f / 60 / slow, f / 60 / med, low / 1024, medm / 1024 }'
}
summary old
summary new
