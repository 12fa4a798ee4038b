#!/usr/bin/env bash
# Full Debug build from scratch, as CI does it (no compiler cache), of two trees side by side: on every
# core and on two (taskset + -j2, close to a small CI machine). Runs alternate between the two trees so
# that the load of a shared machine falls on both; CPU seconds (user+sys) suffer less from that load
# than wall time, and the load average is printed with each run.
#
# Usage: bench/build_time.sh [-r ROUNDS] [-m "all 2"] BEFORE AFTER
#   BEFORE, AFTER: a commit (exported with git archive) or a source directory.
#   -r: rounds of each tree and mode (default 2); -m: the modes to run, "all" and/or "2" (default both).
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=2
modes="all 2"
while getopts "r:m:" opt; do
  case $opt in
    r) rounds=$OPTARG ;;
    m) modes=$OPTARG ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
if [ $# -ne 2 ]; then
  echo "usage: $0 [-r ROUNDS] [-m \"all 2\"] BEFORE AFTER" >&2
  exit 2
fi

work=$(mktemp -d /tmp/build_time.XXXXXX)
trap 'rm -rf "$work"' EXIT
export CCACHE_DISABLE=1

# A source directory for each side: a directory as it is, a commit exported from this repository.
source_of() {
  local side=$1 ref=$2
  if [ -d "$ref" ]; then
    realpath "$ref"
  else
    mkdir -p "$work/$side"
    git archive "$ref" | tar -x -C "$work/$side"
    echo "$work/$side"
  fi
}
declare -A src
src[before]=$(source_of before "$1")
src[after]=$(source_of after "$2")

results=$work/results
: >"$results"
for ((round = 1; round <= rounds; round++)); do
  for mode in $modes; do
    for side in before after; do
      build=$work/build-$side
      rm -rf "$build"
      cmake -S "${src[$side]}" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DDENTIST_WERROR=ON >/dev/null
      if [ "$mode" = all ]; then
        run=(cmake --build "$build" -j"$(nproc)")
      else
        run=(taskset -c 0,1 cmake --build "$build" -j2)
      fi
      load=$(cut -d' ' -f1 /proc/loadavg)
      /usr/bin/time -f "%e %U %S" -o "$work/time" "${run[@]}" >"$work/log" 2>&1 ||
        { tail -20 "$work/log"; echo "build of $side failed" >&2; exit 1; }
      read -r wall user sys <"$work/time"
      cpu=$(echo "$user + $sys" | bc)
      printf '%-6s mode %-3s round %d: %7.1f s wall %7.1f s cpu (load %s before)\n' \
        "$side" "$mode" "$round" "$wall" "$cpu" "$load"
      echo "$side $mode $wall $cpu" >>"$results"
    done
  done
done

# min and median of each side and mode, and after / before.
echo
python3 - "$results" <<'EOF'
import statistics, sys
rows = [line.split() for line in open(sys.argv[1])]
for mode in dict.fromkeys(r[1] for r in rows):
    for col, what in ((2, "wall"), (3, "cpu")):
        stats = {}
        for side in ("before", "after"):
            v = [float(r[col]) for r in rows if r[0] == side and r[1] == mode]
            stats[side] = (min(v), statistics.median(v))
        b, a = stats["before"], stats["after"]
        print(f"mode {mode:<3} {what:<4}: before min {b[0]:7.1f} median {b[1]:7.1f} | "
              f"after min {a[0]:7.1f} median {a[1]:7.1f} | after/before min {a[0] / b[0]:.2f} "
              f"median {a[1] / b[1]:.2f}")
EOF
