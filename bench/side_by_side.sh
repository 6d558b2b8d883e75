#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The same benchmarks of two builds side by side, in one run: the two figure_bench binaries take
# turns (before, after, before, after...) so that the machine's load weighs on both alike, and each
# benchmark's best time over the rounds (the least disturbed by the others' work) is printed as a Markdown table with the ratio after / before.
#
#   bench/side_by_side.sh <build before> <build after> [filter] [rounds]
#
# filter: a --benchmark_filter regular expression (default: BM_LoadFigure|BM_DragStep|BM_Render);
# rounds: how many turns each binary takes (default 5).
set -euo pipefail
before=$1/bench/figure_bench
after=$2/bench/figure_bench
filter=${3:-'BM_LoadFigure|BM_DragStep|BM_Render'}
rounds=${4:-5}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
for ((i = 1; i <= rounds; ++i)); do
  for side in before after; do
    bin=$before
    [ "$side" = after ] && bin=$after
    # The results go to their own file, written when the benchmarks end: a binary that fails after that
    # (an older build that crashes at exit) still gives them; one that gave no complete results stops
    # the comparison.
    status=0
    QT_QPA_PLATFORM=offscreen "$bin" --benchmark_filter="$filter" --benchmark_min_time=0.1 \
      --benchmark_out="$out/$side.$i.json" --benchmark_out_format=json >/dev/null 2>"$out/$side.$i.err" || status=$?
    if ! python3 -c 'import json, sys; json.load(open(sys.argv[1]))["benchmarks"]' "$out/$side.$i.json" 2>/dev/null; then
      echo "side_by_side: $bin gave no complete results (exit status $status):" >&2
      tail -5 "$out/$side.$i.err" >&2
      exit 1
    fi
    if [ "$status" != 0 ]; then
      echo "side_by_side: $bin ended with status $status after writing its results; they are used" >&2
    fi
  done
done
python3 - "$out" "$rounds" <<'PY'
import json, sys
folder, rounds = sys.argv[1], int(sys.argv[2])
scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}
times = {"before": {}, "after": {}}
order = []
for side in times:
    for i in range(1, rounds + 1):
        for b in json.load(open(f"{folder}/{side}.{i}.json"))["benchmarks"]:
            if b.get("error_occurred"):
                continue
            name = b["name"]
            if name not in order:
                order.append(name)
            times[side].setdefault(name, []).append(b["real_time"] * scale[b["time_unit"]])
print("| Benchmark | Before (µs) | After (µs) | After / before |")
print("|---|---|---|---|")
for name in order:
    b = min(times["before"][name]) if name in times["before"] else None
    a = min(times["after"][name]) if name in times["after"] else None
    fmt = lambda v: "—" if v is None else f"{v:.2f}" if v < 10 else f"{v:.0f}"
    ratio = f"{a / b:.2f}" if a is not None and b is not None else "—"
    print(f"| `{name}` | {fmt(b)} | {fmt(a)} | {ratio} |")
PY
