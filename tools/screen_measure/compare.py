#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Compares the measurements of measure.py at each screen size with those at 800 x 600.

Reads the JSON lines of run.sh (one file per size, <folder>/<W>x<H>.jsonl) and prints, for each
window and size, the column's width, height and line height as multiples of s times their
800 x 600 values (each must be at least 0.9), whether the column stays out of the figure (or
reaches into it no further than at 800 x 600) and on the screen, and the figure's share of the
screen's width. Exits 1 when a check fails.
"""
import json
import sys
from pathlib import Path


def load(path):
    return {m["form"]: m for m in map(json.loads, Path(path).read_text().splitlines()) if "form" in m}


def main():
    folder = Path(sys.argv[1])
    base = load(folder / "800x600.jsonl")
    failed = False
    print("size       form   s     width  height  line   into-figure  on-screen  figure-share")
    for size in sys.argv[2:]:
        w, h = map(int, size.split("x"))
        s = max(1.0, min(w / 800, h / 600))
        for form, m in load(folder / f"{size}.jsonl").items():
            b = base[form]
            if "error" in m or "error" in b:
                print(size, form, "error", m.get("error"), b.get("error"))
                failed = True
                continue
            cw = m["column"][2] / (s * b["column"][2])
            ch = m["column"][3] / (s * b["column"][3])
            line = m["row"] / (s * b["row"]) if m["row"] and b["row"] else float("nan")
            right = m["column"][0] + m["column"][2]
            into = max(0, right - m["figure"][0])
            into_base = max(0, b["column"][0] + b["column"][2] - b["figure"][0])
            inside = right <= w and m["column"][1] + m["column"][3] <= h
            share = m["figure"][2] / w
            ok = cw >= 0.9 and ch >= 0.9 and line >= 0.9 and into <= into_base and inside \
                and abs(share - b["figure"][2] / 800) < 0.005
            failed |= not ok
            print(f"{size:10} {form:6} {s:4.2f}  {cw:5.2f}  {ch:5.2f}   {line:5.2f}  {into:4d} px"
                  f"      {'yes' if inside else 'NO ':3}        {share:.3f}  {'' if ok else 'FAILED'}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
