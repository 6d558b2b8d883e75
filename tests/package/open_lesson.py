#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# open_lesson.py: with the course running on $DISPLAY and the accessibility bus on, opens
# "Théorème de Pythagore" > "Enoncé" from the table of contents' menu by the keyboard, as a
# pupil would (Alt, the arrows, Enter), then reads the lesson text pane of the window that opens
# through the accessibility bus, as a screen reader does, and prints it. Last, right-clicks in
# the text and prints the entries of the menu that opens ("menu contextuel : ...").
# Exits 0 when the pane shows a lesson text and its menu is Qt's, in French ("Copier", "Tout
# sélectionner"); 1 otherwise (the program's notice, no window, an English menu...).
import os
import sys
import time

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from course_atspi import pump, walk, wait_until, window, xdotool  # noqa: E402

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


def context_menu_entries(pane):
    """Right-clicks in the middle of the pane, as a pupil would, and gives the entries of the
    menu that opens, as a screen reader learns them: from the menu the focus goes to (a pop-up
    menu is not a child of the application on the bus). The menu is closed again with Escape."""
    menus = []

    def on_focus(event):
        try:
            node = event.source
            if event.detail1 != 1 or node is None:
                return
            if node.getRole() == pyatspi.ROLE_MENU_ITEM:
                node = node.parent
            if node is not None and node.getRole() == pyatspi.ROLE_POPUP_MENU:
                menus.append(node)
        except Exception:
            pass

    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    box = pane.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    xdotool("mousemove", "--sync", str(box.x + box.width // 2), str(box.y + box.height // 2))
    xdotool("click", "3")
    # The first entry is chosen with Down, as a pupil at the keyboard would: the focus is then in
    # the menu.
    pump(0.5)
    xdotool("key", "--clearmodifiers", "Down")
    wait_until(lambda: menus[-1] if menus else None, TIMEOUT_S, pause=pump)
    pyatspi.Registry.deregisterEventListener(on_focus, "object:state-changed:focused")
    if not menus:
        sys.exit(f"open_lesson: no context menu within {TIMEOUT_S} s")
    menu = menus[-1]
    # An entry's name is its text and, after a tab, its shortcut: "Copier\tCtrl+C".
    entries = [(menu.getChildAtIndex(i).name or "").split("\t")[0] for i in range(menu.childCount)]
    xdotool("key", "--clearmodifiers", "Escape")
    return [e for e in entries if e]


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
    entries = context_menu_entries(panes[0])
    print("menu contextuel : " + " | ".join(entries))
    for french in ("Copier", "Tout sélectionner"):
        if french not in entries:
            sys.exit(f"open_lesson: the lesson text's context menu has no « {french} »")
    return 0


if __name__ == "__main__":
    sys.exit(main())
