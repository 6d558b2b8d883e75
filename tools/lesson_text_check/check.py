# SPDX-License-Identifier: GPL-3.0-or-later
# One case of run.sh: opens Introduction by the keyboard, then prints one line: the case, how long
# after the key the pane showed its text or notice (and the processor time the program took
# meanwhile, which a busy machine does not stretch), its length, its last line, and the processor
# time the program took in the 2 s after that.
import os
import subprocess
import sys
import time

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "support"))
from course_atspi import walk, wait_until, window, xdotool  # noqa: E402

name, pid, picture = sys.argv[1], int(sys.argv[2]), sys.argv[3]


def cpu_seconds():
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


pane = None


def pane_text():
    """The pane's text once it shows some; the pane is looked for once, when its window shows."""
    global pane
    if pane is None:
        w = window("PYTHAGORE 1")
        if w is None:
            return None
        for node, _ in walk(w):
            if node.name == "Texte de la leçon":
                pane = node
                break
        if pane is None:
            return None
    try:
        text = pane.queryText()
        return text.getText(0, text.characterCount) or None
    except Exception:
        return None


wait_until(lambda: window("SOMMAIRE"), 60)
toc = xdotool("search", "--sync", "--onlyvisible", "--name", "^SOMMAIRE$").split()[0]
xdotool("windowfocus", "--sync", toc)
time.sleep(1.0)
for key in ["alt", "Down"]:
    xdotool("key", "--clearmodifiers", key)
    time.sleep(0.3)
start = time.monotonic()
spent = cpu_seconds()
xdotool("key", "--clearmodifiers", "Return")
shown = wait_until(pane_text, 60, pause=lambda s: time.sleep(0.02))
took = time.monotonic() - start
spent = cpu_seconds() - spent
if shown is None:
    print(f"{name}: nothing shown in 60 s")
    sys.exit(1)
busy = cpu_seconds()
time.sleep(2.0)
busy = cpu_seconds() - busy
subprocess.run(["import", "-window", "root", picture], check=False)
last = shown.replace("\u2029", "\n").rstrip("\n").split("\n")[-1]
print(f"{name}: shown {took:.2f} s after the key ({spent:.2f} s of processor), {len(shown)} characters, last line "
      f"\"{last[-60:]}\", processor {busy:.2f} s in the next 2 s")
