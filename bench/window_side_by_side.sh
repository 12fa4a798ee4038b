#!/usr/bin/env bash
# The game in a window, two builds side by side against a bare SDL2 window on the same OpenGL
# driver, all under one Xvfb (Mesa's software rasterizer), alternating runs: min and median of
#   - start to the first presented frame that is not black (the loading picture; the bare window's
#     first frame),
#   - peak RSS on the home screen (400 frames) and through one autoplayed treatment of patient 0.
#
#   bench/window_side_by_side.sh OLD_BUILD_DIR NEW_BUILD_DIR [RUNS] [WIDTHxHEIGHT]
#
# A build dir holds `dentist` and its `content/` (a copy of an older build works too). With a size,
# every window opens at it (the game's with `--size`; 540x960 otherwise).
set -euo pipefail
old=$1 new=$2 runs=${3:-3} size=${4:-540x960}
width=${size%x*} height=${size#*x}
here=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d)
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 "$((width > 1136 ? width + 64 : 1200))x$((height > 1036 ? height + 64 : 1100))x24" -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$tmp"' EXIT
sleep 1
export DISPLAY=$display SDL_AUDIODRIVER=dummy
sdl=$(pkg-config --cflags --libs sdl2)
cc -O2 -o "$tmp/bare_window" "$here/window/bare_window.c" $sdl
cc -O2 -shared -fPIC -o "$tmp/first_picture.so" "$here/window/first_picture.c" $sdl -ldl

program() {  # label frames [args...]: the command line of one program
    local label=$1 frames=$2
    shift 2
    case $label in
    bare) echo "$tmp/bare_window $frames $width $height" ;;
    *)
        local dir data
        [ "$label" = old ] && dir=$old || dir=$new
        data=$(mktemp -d -p "$tmp")
        echo '{"needs_consent": false}' >"$data/consent_config.json"
        echo "$dir/dentist --content-dir $dir/content --data-dir $data --seed 7 --size $size --frames $frames $*"
        ;;
    esac
}

first_picture() {  # label: appends the ms from start to the first picture
    local start line
    start=$(date +%s%3N)
    line=$(LD_PRELOAD="$tmp/first_picture.so" $(program "$1" 30) 2>&1 >/dev/null | grep -m1 "first picture at") || true
    [ -n "$line" ] && echo $((${line//[!0-9]/} - start)) >>"$tmp/start_$1"
}

peak() {  # label kind frames [args...]: appends the peak RSS in KiB
    local label=$1 kind=$2 frames=$3
    shift 3
    /usr/bin/time -f "%M" -o "$tmp/one" $(program "$label" "$frames" "$@") >/dev/null 2>&1 || true
    cat "$tmp/one" >>"$tmp/${kind}_$label"
}

for ((i = 0; i < runs; ++i)); do
    for label in bare old new; do
        first_picture $label
        peak $label home 400
    done
    peak bare treatment 400
    peak old treatment 20000 --patient 0 --autoplay
    peak new treatment 20000 --patient 0 --autoplay
done

stats() {  # file scale unit: "min X median Y"
    sort -n "$1" | awk -v s="$2" -v u="$3" '{ v[NR] = $1 / s } END {
        if (NR == 0) { print "no data"; exit }
        printf "min %.1f median %.1f %s", v[1], v[int((NR + 1) / 2)], u }'
}
for label in bare old new; do
    echo "$label: first picture $(stats "$tmp/start_$label" 1 ms); home peak RSS $(stats "$tmp/home_$label" 1024 MiB);" \
        "treatment peak RSS $(stats "$tmp/treatment_$label" 1024 MiB)"
done
