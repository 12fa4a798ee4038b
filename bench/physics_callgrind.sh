#!/usr/bin/env bash
# Instructions a resting frame of physics_bench's BM_FrameAtRest costs (the world's Step and the
# pointer's OverlapPoint) with 100 and with 1000 trigger areas, for two builds of physics_bench,
# counted by callgrind: the same count on a busy machine as on an idle one. The scenes' own set-up
# is left out. Prints instructions per frame for each size and the 1000 / 100 ratio.
#
#   bench/physics_callgrind.sh OLD_PHYSICS_BENCH NEW_PHYSICS_BENCH
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: $0 OLD_PHYSICS_BENCH NEW_PHYSICS_BENCH" >&2; exit 2; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# Sums, over the callers of Step and OverlapPoint other than a scene's constructor, their inclusive
# instructions, and divides by the calls of Step they made.
per_frame() {
  callgrind_annotate --tree=caller --inclusive=yes --threshold=100 "$1" 2>/dev/null | python3 -c '
import re, sys
cost = {"step": 0, "query": 0}
steps = 0
callers = []
for line in sys.stdin:
    m = re.match(r"\s*([\d,]+) \([^)]*\)\s+([<*])\s+(.*)", line)
    if not m:
        callers = []
        continue
    ir, mark, what = int(m.group(1).replace(",", "")), m.group(2), m.group(3)
    if mark == "<":
        callers.append((ir, what))
        continue
    kind = "step" if "engine::World::Step(float)" in what else "query" if "PhysicsSystem::OverlapPoint(" in what else None
    if kind:
        for ir, caller in callers:
            if "RestingScene::RestingScene" in caller: continue
            cost[kind] += ir
            if kind == "step": steps += int(re.search(r"\(([\d,]+)x\)", caller).group(1).replace(",", ""))
    callers = []
print(round((cost["step"] + cost["query"]) / steps))
'
}

for n in 100 1000; do
  for side in old new; do
    bin=$1; [ "$side" = new ] && bin=$2
    valgrind --tool=callgrind --callgrind-out-file="$out/$side.$n" "$bin" \
      --benchmark_filter="FrameAtRest/colliders:$n\$" --benchmark_min_time=0.05 >/dev/null 2>&1
  done
done
for side in old new; do
  small=$(per_frame "$out/$side.100") large=$(per_frame "$out/$side.1000")
  echo "$side: $small instructions a frame with 100, $large with 1000, ratio $(python3 -c "print(f'{$large / $small:.2f}')")"
done
