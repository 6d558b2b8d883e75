# SPDX-License-Identifier: GPL-3.0-or-later
# course_atspi.py: what the scripts that read the course through the accessibility bus share
# (run by Debian's /usr/bin/python3 with python3-pyatspi): the course's application and its
# windows on the bus, a walk through an accessible tree, waiting for something to be shown, letting
# the bus deliver its events, and xdotool.
import subprocess
import time

import pyatspi
from gi.repository import GLib

APPLICATION = "pythagore"


def course():
    """The course's application on the accessibility bus, or None."""
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == APPLICATION:
            return app
    return None


def window(title):
    """The course's shown window of that title, or None."""
    app = course()
    if app is None:
        return None
    for i in range(app.childCount):
        child = app.getChildAtIndex(i)
        if child is not None and child.name == title and child.getState().contains(pyatspi.STATE_SHOWING):
            return child
    return None


def walk(node, depth=0):
    """(node, depth) for the node and every object under it, parents first; an object gone from
    the bus meanwhile is given without its children."""
    yield node, depth
    try:
        count = node.childCount
    except Exception:
        return
    for i in range(count):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child, depth + 1)


def wait_until(find, seconds, pause=time.sleep):
    """What find() gives first that is not None, trying again for `seconds`; None then.
    `pause(s)` is called between tries (a script that listens to the bus's events lets them come)."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = find()
        if found is not None:
            return found
        pause(0.2)
    return None


def pump(seconds=0.4):
    """Lets the accessibility bus deliver its events for a while."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def xdotool(*args):
    return subprocess.run(["xdotool", *args], check=True, capture_output=True, text=True).stdout
