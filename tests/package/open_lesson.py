#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# open_lesson.py: with the course running on $DISPLAY and the accessibility bus on, opens
# "Théorème de Pythagore" > "Enoncé" from the table of contents' menu by the keyboard, as a
# pupil would (Alt, the arrows, Enter), then reads the lesson text pane of the window that opens
# through the accessibility bus, as a screen reader does, and prints it.
# Exits 0 when the pane shows a lesson text, 1 otherwise (the program's notice, no window, ...).
import os
import sys
import time

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from course_atspi import walk, wait_until, window, xdotool  # noqa: E402

TIMEOUT_S = 60  # generous: a busy machine may take long to start the program; no timing is tested


def wait_for(what, find):
    found = wait_until(find, TIMEOUT_S)
    if found is None:
        sys.exit(f"open_lesson: {what} not found within {TIMEOUT_S} s")
    return found


def text_panes(win):
    """Every read-only multi-line text of the window (the lesson pane is its only one)."""
    found = []
    for node, _ in walk(win):
        try:
            role = node.getRole()
            states = node.getState()
        except Exception:
            continue
        if role in (pyatspi.ROLE_TEXT, pyatspi.ROLE_DOCUMENT_TEXT) and states.contains(pyatspi.STATE_MULTI_LINE) \
                and not states.contains(pyatspi.STATE_EDITABLE):
            found.append(node)
    return found


def main():
    wait_for("the table of contents SOMMAIRE", lambda: window("SOMMAIRE"))
    toc = xdotool("search", "--sync", "--onlyvisible", "--name", "^SOMMAIRE$").split()[0]
    xdotool("windowfocus", "--sync", toc)
    # Alt puts the focus on the menu bar, Down opens its first menu, "Théorème de Pythagore", on
    # its first item; "Enoncé" is the third.
    for key in ("alt", "Down", "Down", "Down", "Return"):
        xdotool("key", "--clearmodifiers", key)
        time.sleep(0.3)
    lesson = wait_for('the lesson window "PYTHAGORE 2"', lambda: window("PYTHAGORE 2"))
    panes = wait_for("its lesson text pane", lambda: text_panes(lesson) or None)
    text = panes[0].queryText()
    content = text.getText(0, text.characterCount)
    print(content)
    if content.startswith("Texte de la leçon") or "hypoténuse" not in content:
        sys.exit("open_lesson: the pane shows no lesson text")
    return 0


if __name__ == "__main__":
    sys.exit(main())
