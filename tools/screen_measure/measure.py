#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Measures, from outside, the left column of a few course windows on the real program.

Run inside an X session that has an accessibility bus (see run.sh): starts the program, opens
each window named on the command line from the table of contents' menu through the
accessibility bus, and prints for it, in screen pixels, the bounding box of the left column's
controls (every button and text of the window outside its figures), the line height of its texts of
several rows (the median), the figure's left edge and width, and the screen's size, as one JSON line per window.
"""
import json
import os
import subprocess
import sys
import time

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "support"))
from course_atspi import course, walk, wait_until, window, xdotool  # noqa: E402

MENU = {  # form -> (the menu's place on the bar, the item's place in it), from 0 and 1
    "pyth2": (0, 3),
    "ex11": (0, 4),
    "ex31": (2, 1),
    "ex33": (2, 3),
}
CAPTIONS = {"pyth2": "PYTHAGORE 2", "ex11": "Exercice 1-1", "ex31": "Exercice 3-1", "ex33": "Exercice 3-3"}


def wait(find, seconds=20):
    return wait_until(find, seconds)


def extents(node):
    e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return e.x, e.y, e.width, e.height


def choose(menu, item):
    """The pupil's way by the keyboard: Alt to the menu bar, Right to the menu, Down to the item."""
    wait(lambda: window("SOMMAIRE"), 60)
    toc = xdotool("search", "--sync", "--onlyvisible", "--name", "^SOMMAIRE$").split()[0]
    xdotool("windowfocus", "--sync", toc)
    for key in ["alt"] + ["Right"] * menu + ["Down"] * item + ["Return"]:
        xdotool("key", "--clearmodifiers", key)
        time.sleep(0.3)
    return True


def row_height(node):
    """The distance from the top of a text's first row to the top of its second, its line
    height; None for a text of one row."""
    text = node.queryText()
    n = text.characterCount
    if n == 0:
        return None
    first = text.getCharacterExtents(0, pyatspi.DESKTOP_COORDS)
    for i in range(1, n):
        e = text.getCharacterExtents(i, pyatspi.DESKTOP_COORDS)
        if e[1] > first[1] + first[3] / 2 and e[3] > 0:
            return e[1] - first[1]
    return None


def measure(form):
    w = None
    for _ in range(3):  # on a busy machine a key may come before the menu is ready: again
        choose(*MENU[form])
        w = wait(lambda: window(CAPTIONS[form]), 30)
        if w is not None:
            break
        xdotool("key", "--clearmodifiers", "Escape", "Escape")
    if w is None:
        return {"form": form, "error": "window not shown"}
    time.sleep(1.0)
    figure = None
    controls = []
    rows = []
    for node, depth in walk(w):
        if node is w:
            continue
        role = node.getRole()
        if node.name == "Figure" or role in (pyatspi.ROLE_CANVAS, pyatspi.ROLE_IMAGE) and figure is None and depth == 1:
            figure = extents(node) if figure is None else figure
            continue
        if depth != 1 or role in (pyatspi.ROLE_MENU_BAR, pyatspi.ROLE_SCROLL_BAR):
            continue
        box = extents(node)
        if box[2] <= 0 or box[3] <= 0:
            continue
        controls.append(box)  # shown or still hidden: the whole column of the window
        if role in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_PARAGRAPH, pyatspi.ROLE_DOCUMENT_TEXT):
            try:
                h = row_height(node)
                if h:
                    rows.append(h)
            except NotImplementedError:
                pass
    left = min(c[0] for c in controls)
    top = min(c[1] for c in controls)
    right = max(c[0] + c[2] for c in controls)
    bottom = max(c[1] + c[3] for c in controls)
    wx, wy, ww, wh = extents(w)
    out = {"form": form, "window": [wx, wy, ww, wh], "column": [left, top, right - left, bottom - top],
           "controls": len(controls), "row": sorted(rows)[len(rows) // 2] if rows else None, "rows": sorted(rows),
           "figure": figure}
    shot = subprocess.run(["import", "-window", "root", f"{OUT}/{form}.png"])
    xdotool("key", "--clearmodifiers", "alt+F4")
    wait(lambda: window("SOMMAIRE"))
    time.sleep(0.5)
    return out


OUT = "."


def main():
    global OUT
    OUT = sys.argv[1]
    a = wait(course, 60)
    if a is None:
        print(json.dumps({"error": "no pythagore on the accessibility bus"}))
        return 1
    for form in sys.argv[2:]:
        print(json.dumps(measure(form)), flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
