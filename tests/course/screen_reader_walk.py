#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# screen_reader_walk.py [walk ...]: with the course running on $DISPLAY and the accessibility bus
# on, plays "Exercice 1" of the theorem (ex11) and "Exercice 4" of the other exercises (ex34) to
# their last step (by default), or the walks named: pyth2 and rpyt1 (points moved by the keys, a
# key held: every object whose description changed must have told it, the moved point at most
# three times while the key is held, no label said twice, colours in the names), ex21 (the
# triangle built from the menus, "Très bien" heard with the reasoning lines), ex32 (the blanks
# filled, the conclusion heard with "Très bien"), calc (ex32's calculator: each result told by the
# button pressed; then ex32 closed with the calculator left open and ex31 opened: ex31 is the
# first window heard, and the calculator takes the focus again afterwards) and ex33 (each view
# button tells the new view once its turn is over) and menus (ex11's figure: going from one menu
# of its bar to the next, only menu entries are heard; ex33's figure: F10 chooses the first entry),
# with the keyboard only (xdotool keys), finding
# its way as a blind pupil would, by what the accessibility bus says (the focused object's name, role and description, the windows that
# open). Prints what a screen reader hears at each step, and exits non-zero when a step cannot be
# done or is not heard.
import os
import subprocess
import sys
import time

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from course_atspi import pump, walk, wait_until, window, xdotool  # noqa: E402

TIMEOUT_S = 60  # generous: a busy machine may be slow; no timing is tested
heard = []      # (kind, name, role, description) of every event, in order
focus = None    # the object that got the focus last, as the bus told it


def say(line):
    print(line, flush=True)


def text_of(acc):
    try:
        return acc.queryText().getText(0, -1)
    except Exception:
        return ""


def describe(acc):
    try:
        return acc.name, acc.getRoleName(), acc.description
    except Exception:
        return "", "", ""


def on_event(event):
    acc = event.source
    name, role, description = describe(acc)
    try:
        focused_now = acc.getState().contains(pyatspi.STATE_FOCUSED)
    except Exception:
        focused_now = False
    if event.type.startswith("object:property-change") and not (focused_now or role == "image"):
        return  # a control named while its window is built: not heard
    if event.type.startswith("object:state-changed:focused"):
        if event.detail1 == 1:
            global focus
            focus = acc
            heard.append(("focus", name, role, description))
            focus_windows.append((len(heard) - 1, window_of(acc)))
    elif event.type.startswith("window:activate"):
        heard.append(("window", name, role, description))
    elif event.type.startswith("object:property-change:accessible-description"):
        heard.append(("description", name, role, description))
    elif event.type.startswith("object:property-change:accessible-name"):
        heard.append(("name", name, role, description))


everything = []  # (name, description) of every description change, of any object, in order
focus_windows = []  # (index in heard, title of its window) of every focus event


def window_of(acc):
    """The title of the window an object is in ("" when it cannot be told)."""
    try:
        node = acc
        for _ in range(30):
            parent = node.parent
            if parent is None or parent.getRoleName() == "application":
                return node.name
            node = parent
    except Exception:
        pass
    return ""


def on_any_description(event):
    name, _, description = describe(event.source)
    everything.append((name, description))


def key(*keys, wait=0.4):
    start = len(heard)
    for k in keys:
        xdotool("key", "--clearmodifiers", k)
        pump(0.15)
    pump(wait)
    return heard[start:]


def type_text(text):
    start = len(heard)
    xdotool("type", "--delay", "60", text)
    pump(0.4)
    return heard[start:]


def fail(why):
    say(f"ÉCHEC : {why}")
    sys.exit(1)


def wait_for(what, find):
    found = wait_until(find, TIMEOUT_S, pause=pump)
    if found is None:
        fail(f"{what} introuvable en {TIMEOUT_S} s")
    return found


def focused():
    """The object that has the focus now, as the bus told it."""
    return focus


def report(events, indent="  "):
    for kind, name, role, description in events:
        if kind == "focus":
            say(f"{indent}« {name} », {role}" + (f" — {description}" if description else ""))
        elif kind == "window":
            say(f"{indent}Fenêtre « {name} », {role}" + (f" — {description}" if description else ""))
        elif kind == "description":
            say(f"{indent}(change) « {name} » : {description}")
        elif kind == "name":
            say(f"{indent}(nom) « {name} »")


def last_focus(events):
    for kind, name, role, description in reversed(events):
        if kind in ("focus", "window"):
            return name, role, description
    return None


def focus_window(title):
    deadline = time.monotonic() + TIMEOUT_S
    while time.monotonic() < deadline:
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"],
                               capture_output=True, text=True).stdout.split()
        if found:
            subprocess.run(["xdotool", "windowactivate", found[0]], capture_output=True)
            subprocess.run(["xdotool", "windowfocus", found[0]], capture_output=True)
            pump(0.5)
            active = subprocess.run(["xdotool", "getwindowfocus"], capture_output=True, text=True).stdout.strip()
            if active == found[0]:
                pump(0.3)
                return
        pump(0.5)
    fail(f"la fenêtre « {title} » n'est pas sur l'écran")


def open_from_menu(keys, title, step):
    say(f"\n== {step}")
    # the table of contents may not take the keys yet just after it showed: try again
    for _ in range(3):
        focus_window("SOMMAIRE")
        events = key("alt", *keys, wait=1.0)
        if wait_until(lambda: window(title), 10, pause=pump) is not None:
            break
        key("Escape", "Escape", wait=0.5)
    wait_for(f"la fenêtre « {title} »", lambda: window(title))
    pump(1.0)
    report(events + heard[len(heard):])
    return window(title)


def tab_until(test, what, most=60, backwards=False):
    """Tab (or Shift+Tab) until the focused object passes `test`; reports what is heard."""
    for _ in range(most):
        start = len(heard)
        key("shift+Tab" if backwards else "Tab", wait=0.1)
        # the bus may be slow: wait for the focus to be told before going on
        deadline = time.monotonic() + 5
        while time.monotonic() < deadline and not any(k == "focus" for k, *_ in heard[start:]):
            pump(0.1)
        pump(0.1)
        report(heard[start:])
        now = focused()
        if now is not None and test(now):
            return now
    fail(f"Tab n'atteint pas {what}")


def named(prefix):
    return lambda acc: describe(acc)[0].startswith(prefix)


def menu_path(entries, step):
    """In an open menu, Down until the last of `entries` is chosen (Return), going Right into any
    sub-menu named among the others on the way (a sub-menu of one entry shows that entry itself)."""
    target = entries[-1]
    ways = entries[:-1]
    current = last_focus(heard)
    for _ in range(40):
        name = current[0] if current else ""
        if name == target:
            report(key("Return", wait=0.8))
            return
        if name in ways:
            ways = ways[ways.index(name) + 1:]
            events = key("Right", wait=0.4)
        else:
            events = key("Down", wait=0.25)
        report(events)
        current = last_focus(events) or current
    fail(f"{step} : l'entrée « {target} » n'est pas atteinte")


def choose_in_combo(value):
    for _ in range(20):
        now = focused()
        if now is not None and (describe(now)[0] == value or text_of(now) == value):
            return
        report(key("Down", wait=0.25))
    fail(f"« {value} » n'est pas dans la liste")


def close_message(step):
    box = wait_for(f"{step} : la boîte « TEST »", lambda: window("TEST"))
    pump(0.5)
    said = box.description
    say(f"  Alerte « TEST » : {said}")
    report(key("Return", wait=0.8))
    return said


def play_ex11():
    win = open_from_menu(["Down", "Down", "Down", "Down", "Return"], "Exercice 1-1", "ex11 : Exercice 1 du théorème")
    say(f"  (la fenêtre dit : {win.description})")
    say("\n== ex11 : Tab jusqu'à la figure")
    tab_until(lambda acc: describe(acc)[1] == "canvas", "la figure")
    say("\n== ex11 : F10, Créer › Droite › perpendiculaire")
    report(key("F10", wait=0.6))
    report(key("Right", wait=0.4))
    menu_path(["Droite", "Droite perpendiculaire à une droite, passant par un point"], "la perpendiculaire")
    pump(0.6)
    say("  -- dans la boîte de dialogue : (AB), A, OK")
    choose_in_combo("(AB)")
    report(key("Tab"))
    choose_in_combo("A")
    report(key("Return", wait=1.0))
    say("\n== ex11 : F10, Créer › Cercle › centre et rayon")
    report(key("F10", wait=0.6))
    report(key("Right", wait=0.4))
    menu_path(["Cercle", "Cercle de centre et de rayon donnés"], "le cercle")
    pump(0.6)
    say("  -- le rayon a le focus : 3 ; centre A (proposé), OK")
    report(type_text("3"))
    report(key("Return", wait=1.0))
    say("\n== ex11 : F10, Créer › Point › intersection droite-cercle, nommé C")
    report(key("F10", wait=0.6))
    report(key("Right", wait=0.4))
    menu_path(["Point", "Point d'intersection d'un cercle avec une droite ou un cercle"], "l'intersection")
    pump(0.6)
    say("  -- d1, c1, nom C, OK")
    choose_in_combo("d1")
    report(key("Tab"))
    choose_in_combo("c1")
    report(key("Return", wait=1.2))
    # the news of a construction comes in one description change of the new, focused point
    if not any(kind == "description" and name == "point C" and "Point C construit" in d for kind, name, _, d in heard):
        fail("la construction de C n'est pas annoncée")

    say("\n== ex11 : CONSTRUIRE ET TESTER")
    tab_until(named("CONSTRUIRE"), "CONSTRUIRE ET TESTER", backwards=True)
    report(key("Return", wait=1.0))
    said = close_message("construction")
    if "Très bien" not in said:
        fail(f"la construction n'est pas reconnue : {said}")

    def fill_stage(answers, button, step):
        say(f"\n== ex11 : {step}")
        for answer in answers:
            tab_until(lambda acc: describe(acc)[2] == "Case à compléter" and text_of(acc).strip() in ("", "?"),
                      "une case à compléter")
            report(type_text(answer))
        tab_until(named(button), button)
        report(key("Return", wait=1.0))
        return close_message(step)

    said = fill_stage(["A", "BC", "AB", "AC"], "COMPLETER AVEC DES LETTRES", "les lettres")
    if "Très bien" not in said:
        fail(f"les lettres : {said}")
    said = fill_stage(["3", "4", "9", "16", "25", "5"], "COMPLETER AVEC DES NOMBRES", "les nombres")
    if "Très bien" not in said:
        fail(f"les nombres : {said}")
    say("\n== ex11 : SUITE")
    tab_until(named("SUITE"), "SUITE")
    report(key("Return", wait=1.5))
    wait_for("le sommaire", lambda: window("SOMMAIRE"))


def deciding_cells(cells):
    """The two cells that decide: the square of the longest side and the sum of the other two."""
    # "a² : 54,76": what a screen reader reads, with a decimal comma
    values = [float(c.name.split(" : ")[1].replace(",", ".")) for c in cells]
    longest = max(range(3), key=lambda i: values[i])
    square = 3 + longest
    total = {0: 7, 1: 8, 2: 6}[longest]  # b²+c², a²+c², a²+b²
    return square, total


def cells_of(win):
    return [node for node, depth in walk(win)
            if depth > 0 and node.getRoleName() in ("push button", "button") and " : " in node.name]


def play_ex34():
    win = open_from_menu(["Right", "Right", "Down", "Down", "Down", "Down", "Return"], "ex3-4",
                         "ex34 : Exercice 4 des autres exercices")
    for number in range(1, 13):
        win = wait_for("la fenêtre ex3-4", lambda: window("ex3-4"))
        pump(0.5)
        say(f"\n== ex34 : triangle {number} (la fenêtre dit : {win.description})")
        cells = cells_of(win)
        if len(cells) != 9:
            fail(f"{len(cells)} cases de valeurs au lieu de 9")
        first, second = deciding_cells(cells)
        say(f"  -- les deux cases qui décident : « {cells[first].name} » et « {cells[second].name} »")
        for cell in (first, second):
            target = cells[cell].name
            tab_until(lambda acc: describe(acc)[0] == target, target)
            report(key("space" if cell == first else "Return", wait=0.6))
        now = focused()
        name, role, description = describe(now)
        if name != "Conclusion":
            fail("la conclusion n'est pas dite")
        say(f"  Conclusion : {text_of(now)}")
        button = "UN AUTRE" if number < 12 else "SUITE"
        tab_until(named(button), button)
        report(key("Return", wait=1.5))
    wait_for("le sommaire", lambda: window("SOMMAIRE"))


# --- The lessons and exercises whose objects change together ------------------------------------

def figure_objects(win):
    """{name: description} of the figure's objects (the canvas' graphic children), read now."""
    objects = {}
    for node, depth in walk(win):
        try:
            if node.getRoleName() == "canvas":
                for i in range(node.childCount):
                    child = node.getChildAtIndex(i)
                    if child is not None and child.getRoleName() in ("image", "graphic"):
                        objects[child.name] = child.description
        except Exception:
            continue
    return objects


def check_told(before, after, told, step):
    """Every object whose description changed between `before` and `after` told it, with its
    present description; nothing told twice what is the same."""
    stale = []
    for name, now in after.items():
        if before.get(name) != now and not any(n == name and d == now for n, d in told):
            stale.append(f"{name} : {now}")
    if stale:
        fail(f"{step} : ces objets ont changé sans le dire : {stale}")
    changed = [n for n in after if before.get(n) != after[n]]
    say(f"  -- {len(changed)} objets ont changé, chacun l'a dit : {', '.join(changed)}")


def check_no_label_twice(texts, step):
    import re
    for text in texts:
        if re.search(r"(\b[A-Z]{2}²?(?: \+ [A-Z]{2}²)?) = \1 =", text):
            fail(f"{step} : une étiquette dite deux fois : {text}")


def move_and_check(win, keys, step):
    before = figure_objects(win)
    start = len(everything)
    events = key(*keys, wait=1.0)
    report(events)
    told = everything[start:]
    after = figure_objects(win)
    check_told(before, after, told, step)
    check_no_label_twice([d for _, d in told], step)
    counts = {}
    for name, _ in told:
        counts[name] = counts.get(name, 0) + 1
    say("  -- changements reçus : " + ", ".join(f"{name} {count}" for name, count in counts.items()))
    return told


def hold(key_name, seconds, moved, win, step):
    """Holds a key down, as a pupil does, and counts what the moved point told."""
    before = figure_objects(win)
    start = len(everything)
    xdotool("keydown", key_name)
    time.sleep(seconds)
    xdotool("keyup", key_name)
    pump(1.0)
    told = everything[start:]
    of_moved = [d for n, d in told if n == moved]
    say(f"  -- {key_name} tenue {seconds} s : « {moved} » a parlé {len(of_moved)} fois"
        + (f", en dernier : {of_moved[-1]}" if of_moved else ""))
    if len(of_moved) > 3:
        fail(f"{step} : {len(of_moved)} descriptions pendant la touche tenue")
    after = figure_objects(win)
    check_told(before, after, told, step)
    if of_moved and of_moved[-1] != after.get(moved):
        fail(f"{step} : la dernière description n'est pas la place finale")


def play_pyth2():
    win = open_from_menu(["Down", "Down", "Down", "Return"], "PYTHAGORE 2", "pyth2 : l'énoncé du théorème")
    say(f"  (la fenêtre dit : {win.description})")
    say("\n== pyth2 : Tab jusqu'à la figure, sur A")
    tab_until(named("point A"), "le point A")
    say("\n== pyth2 : Maj+Droite trois fois")
    move_and_check(win, ["shift+Right"] * 3, "pyth2, A déplacé")
    say("\n== pyth2 : Maj+Droite tenue 1,5 s")
    hold("shift+Right", 1.5, describe(focused())[0], win, "pyth2, touche tenue")
    close_window("PYTHAGORE 2")


def play_rpyt1():
    win = open_from_menu(["Right", "Down", "Return"], "RECIPROQUE 1", "rpyt1 : introduction de la réciproque")
    say(f"  (la fenêtre dit : {win.description})")
    names = list(figure_objects(win))
    say(f"  -- les objets de la figure : {' ; '.join(names)}")
    if not any(n.startswith("point A, rouge") for n in names):
        fail("rpyt1 : les points ne disent pas leur couleur")
    say("\n== rpyt1 : Tab jusqu'au point I")
    tab_until(named("point I"), "le point I", most=80)
    say("\n== rpyt1 : Droite cinq fois")
    move_and_check(win, ["Right"] * 5, "rpyt1, I déplacé")
    close_red_triangle(win)
    close_window("RECIPROQUE 1")


def place_of(win, point):
    """The point's coordinates, as its description says them ("F : 5,98 ; 12, sur …")."""
    import re
    for name, description in figure_objects(win).items():
        if name == f"point {point}" or name.startswith(f"point {point},"):
            found = re.search(rf"\b{point} : (-?\d+(?:,\d+)?) ; (-?\d+(?:,\d+)?)", description or "")
            if found:
                return tuple(float(v.replace(",", ".")) for v in found.groups())
    fail(f"rpyt1 : la place du point {point} n'est pas dite")


def steer(win, point, target, near=0.15):
    """Moves the focused point with the arrows (Maj for ten pixels) until it stands on `target`
    (within `near`), or as near as a pixel allows, reading its place after each key as a blind
    pupil reads it."""
    import math
    here = place_of(win, point)
    for _ in range(120):
        dx, dy = target[0] - here[0], target[1] - here[1]
        if math.hypot(dx, dy) < near:
            return here
        tries = ["Right" if dx > 0 else "Left", "Up" if dy > 0 else "Down"]
        if abs(dy) > abs(dx):
            tries.reverse()
        for arrow in tries:
            far = abs(dx if arrow in ("Left", "Right") else dy) > 1.5
            key(("shift+" if far else "") + arrow, wait=0.05)
            now = place_of(win, point)
            if math.hypot(target[0] - now[0], target[1] - now[1]) < math.hypot(dx, dy) - 1e-9:
                break
        else:
            if math.hypot(dx, dy) < 0.3:
                return here  # a pixel further is further away
            fail(f"rpyt1 : le point {point} n'approche plus de {target} (il est en {now})")
        here = now
    fail(f"rpyt1 : le point {point} n'atteint pas {target}")


def close_red_triangle(win):
    """The red triangle closed with the keys: A onto C, D a quarter turn round C, E onto D, F
    onto B. Its news must be told once, by F, which closed it, and kept by no object."""
    say("\n== rpyt1 : le triangle rouge fermé au clavier (A sur C, D, E sur D, F sur B)")
    tab_until(named("point A"), "le point A", backwards=True)
    steer(win, "A", place_of(win, "C"))
    c = place_of(win, "C")
    tab_until(named("point D"), "le point D")
    steer(win, "D", (c[0], c[1] - 4), near=0.02)  # a quarter turn: BD = 5
    say(f"  -- A en {place_of(win, 'A')}, B en {place_of(win, 'B')}, D en {place_of(win, 'D')}")
    tab_until(named("point E"), "le point E")
    steer(win, "E", place_of(win, "D"))
    tab_until(named("point F"), "le point F")
    start = len(heard)
    steer(win, "F", place_of(win, "B"))
    pump(1.0)
    news = [(n, d) for kind, n, _, d in heard[start:] if kind == "description" and "exact" in d]
    for n, d in news:
        say(f"  (change) « {n} » : {d}")
    if len(news) != 1 or not news[0][0].startswith("point F") or \
            "Triangle rouge exact. Côtés du triangle rouge : 3, 4 et 5" not in news[0][1]:
        boxes = [text_of(node) for node, _ in walk(win) if describe(node)[0] == "Triangle rouge"]
        fail(f"rpyt1 : le triangle rouge fermé n'est pas dit une fois, par F : {news} "
             f"(F en {place_of(win, 'F')}, B en {place_of(win, 'B')}, « Triangle rouge » : {boxes})")
    report(key("Tab", wait=0.8))
    kept = [n for n, d in figure_objects(win).items() if "exact" in (d or "")]
    if kept:
        fail(f"rpyt1 : la nouvelle reste dans la description de {kept}")
    say("  -- dit une fois, par F ; aucun objet ne la garde")


def play_menus():
    win = open_from_menu(["Down", "Down", "Down", "Down", "Return"], "Exercice 1-1", "menus : la barre de la figure d'ex11")
    tab_until(lambda acc: describe(acc)[1] == "canvas", "la figure")
    say("\n== menus : F10, puis d'un menu à l'autre (Bas, Droite, un sous-menu, Gauche)")
    start = len(heard)
    report(key("F10", wait=0.6))
    for k in ["Down", "Right", "Down", "Down", "Right", "Left", "Left", "Left", "Up", "Left"]:
        say(f"  -- {k}")
        report(key(k, wait=0.6))
    between = [(name, role) for kind, name, role, _ in heard[start:] if kind == "focus"]
    others = [f"{name} ({role})" for name, role in between if role != "menu item"]
    if others:
        fail(f"menus : entre deux menus on entend autre chose qu'un menu : {others}")
    if not {"Affichage", "Créer", "Aide", "Divers"} <= {name for name, _ in between}:
        fail(f"menus : les menus ne sont pas tous passés : {between}")
    say(f"  -- {len(between)} annonces, toutes des entrées de menu")
    say("\n== menus : Échap deux fois, retour à la figure")
    report(key("Escape", "Escape", wait=0.6))
    if describe(focused())[1] != "canvas":
        fail("menus : la figure n'a pas le focus après Échap")
    close_window("Exercice 1-1")

    open_from_menu(["Right", "Right", "Down", "Down", "Down", "Return"], "Exercice 3-3", "menus : la figure d'ex33")
    tab_until(lambda acc: describe(acc)[1] == "canvas", "la figure", most=80)
    say("\n== menus : F10 dans la figure de l'espace")
    events = key("F10", wait=1.0)
    report(events)
    chosen = [(name, role) for kind, name, role, _ in events if kind == "focus"]
    if not chosen or chosen[-1] != ("Affichage", "menu item"):
        fail(f"menus : F10 dans la figure de l'espace ne choisit pas sa première entrée ({chosen})")
    report(key("Escape", wait=0.6))
    close_window("Exercice 3-3")


def close_window(title):
    """Closes the window as a pupil does (Alt+F4); the table of contents comes back."""
    say(f"\n== Alt+F4 : fermer « {title} »")
    focus_window(title)
    report(key("alt+F4", wait=1.5))
    wait_for("le sommaire", lambda: window("SOMMAIRE"))


def play_ex32():
    win = open_from_menu(["Right", "Right", "Down", "Down", "Return"], "Exercice 3-2", "ex32 : Exercice 2 des autres")
    say(f"  (la fenêtre dit : {win.description})")
    for answer in ["KM", "MK", "10.5", "110.25", "LM", "8.5", "6.2", "110.69"]:
        tab_until(lambda acc: describe(acc)[2] == "Case à compléter" and text_of(acc).strip() in ("", "?"),
                  "une case à compléter")
        report(type_text(answer))
    tab_until(named("VERIFIER"), "VERIFIER")
    report(key("Return", wait=1.0))
    said = close_message("la vérification")
    if "Très bien" not in said or "n' est pas rectangle" not in said:
        fail(f"ex32 : la conclusion n'est pas dite avec « Très bien » : {said}")
    say("\n== ex32 : SUITE")
    tab_until(named("SUITE"), "SUITE")
    report(key("Return", wait=1.5))
    wait_for("le sommaire", lambda: window("SOMMAIRE"))


def play_ex21():
    win = open_from_menu(["Right", "Down", "Down", "Down", "Return"], "Exercice 2-1", "ex21 : Exercice 1 de la réciproque")
    say(f"  (la fenêtre dit : {win.description})")
    tab_until(lambda acc: describe(acc)[1] == "canvas", "la figure")

    def tool(path, fill, step):
        say(f"\n== ex21 : {step}")
        report(key("F10", wait=0.6))
        report(key("Right", wait=0.4))
        menu_path(path, step)
        pump(0.6)
        fill()
        report(key("Return", wait=1.2))

    def circle(centre, radius):
        def fill():
            # the dialog gives the focus to its first field left to fill
            if describe(focused())[0].startswith("Rayon"):
                report(type_text(radius))
                report(key("shift+Tab"))
                choose_in_combo(centre)
            else:
                choose_in_combo(centre)
                report(key("Tab"))
                report(type_text(radius))
        return fill

    def named_point(name):
        def fill():
            for _ in range(4):
                if describe(focused())[0].startswith("Nom"):
                    break
                report(key("Tab"))
            report(key("ctrl+a"))
            report(type_text(name))
        return fill

    tool(["Point", "Point libre dans le plan"], named_point("B"), "un point libre B")
    tool(["Cercle", "Cercle de centre et de rayon donnés"], circle("B", "8.5"), "le cercle de centre B, rayon 8,5")
    tool(["Point", "Point libre sur un cercle"], named_point("C"), "un point C sur ce cercle")
    tool(["Cercle", "Cercle de centre et de rayon donnés"], circle("B", "3.6"), "le cercle de centre B, rayon 3,6")
    tool(["Cercle", "Cercle de centre et de rayon donnés"], circle("C", "7.7"), "le cercle de centre C, rayon 7,7")

    def meeting():
        if describe(focused())[0].startswith("Nom"):
            report(key("shift+Tab"))
            report(key("shift+Tab"))
        choose_in_combo("c2")
        report(key("Tab"))
        choose_in_combo("c3")
        report(key("Tab"))
        named_point("A")()
    tool(["Point", "Point d'intersection d'un cercle avec une droite ou un cercle"],
         meeting, "A, intersection des deux cercles")
    if not any(kind == "description" and name.startswith("point A") and "construit" in d for kind, name, _, d in heard):
        fail("ex21 : la construction de A n'est pas annoncée")
    say("\n== ex21 : CONSTRUIRE ET TESTER")
    tab_until(named("CONSTRUIRE"), "CONSTRUIRE ET TESTER", backwards=True)
    report(key("Return", wait=1.0))
    said = close_message("construction")
    if "Très bien" not in said:
        fail(f"ex21 : la construction n'est pas reconnue : {said}")
    close_window("Exercice 2-1")


def calculator_told(button, expected, step):
    """Presses the focused calculator button (Space) and checks its result is told once."""
    start = len(heard)
    report(key("space", wait=0.8))
    # the result box has the button's name too: what the focused button says is what is heard
    told = [d for kind, n, role, d in heard[start:] if kind == "description" and n == button and role == "push button"]
    if told != [expected]:
        fail(f"{step} : « {button} » a dit {told} au lieu de « {expected} »")


def play_calc():
    """The calculator from ex32: a square and a root heard from the buttons pressed; then ex32 closed,
    the calculator left open, and ex31 opened: the first thing heard is ex31's window."""
    open_from_menu(["Right", "Right", "Down", "Down", "Return"], "Exercice 3-2", "calc : Exercice 2 des autres")
    say("\n== calc : MINICALCULATRICE")
    tab_until(named("MINICALCULATRICE"), "MINICALCULATRICE")
    report(key("Return", wait=1.0))
    wait_for("la fenêtre MINICALCULATRICE", lambda: window("MINICALCULATRICE"))
    pump(0.5)
    if describe(focused())[0] != "Nombre":
        fail("calc : la case « Nombre » n'a pas le focus")
    say("\n== calc : 5,25 puis Carré")
    report(type_text("5,25"))
    tab_until(named("Carré"), "Carré")
    calculator_told("Carré", "Le carré de 5,25 est 27,5625.", "calc, le carré")
    say("\n== calc : Racine carrée")
    tab_until(named("Racine carrée"), "Racine carrée")
    calculator_told("Racine carrée", "La racine carrée de 5,25 est 2,29128784747792.", "calc, la racine")
    say("\n== calc : -4 puis Racine carrée")
    tab_until(named("Nombre"), "Nombre", backwards=True)
    report(key("ctrl+a"))
    report(key("minus", "4"))
    tab_until(named("Racine carrée"), "Racine carrée")
    calculator_told("Racine carrée", "Un nombre négatif n'a pas de racine carrée", "calc, un nombre négatif")
    close_window("Exercice 3-2")
    if window("MINICALCULATRICE") is None:
        fail("calc : la calculatrice s'est fermée avec l'exercice")
    start = len(heard)
    open_from_menu(["Right", "Right", "Down", "Return"], "Exercice 3-1", "calc : Exercice 1 des autres, calculatrice ouverte")
    firsts = [title for at, title in focus_windows if at >= start and title != "SOMMAIRE"]
    windows = [name for kind, name, _, _ in heard[start:] if kind == "window" and name != "SOMMAIRE"]
    say(f"  -- premières fenêtres entendues : {windows[:2]} ; premier focus dans : {firsts[:1]}")
    if (windows and windows[0] != "Exercice 3-1") or (firsts and firsts[0] != "Exercice 3-1"):
        fail(f"calc : ce n'est pas l'exercice qui est entendu d'abord : {windows[:2]}, {firsts[:2]}")
    if window("MINICALCULATRICE") is None:
        fail("calc : la calculatrice ne reste pas ouverte")
    say("\n== calc : la calculatrice reprend le focus ; Alt+F4 la ferme")
    start = len(heard)
    focus_window("MINICALCULATRICE")
    pump(0.5)
    report(heard[start:])
    if not focus_windows or focus_windows[-1][1] != "MINICALCULATRICE":
        fail("calc : la calculatrice ne reprend pas le focus")
    report(key("alt+F4", wait=1.0))
    if window("MINICALCULATRICE") is not None:
        fail("calc : Alt+F4 ne ferme pas la calculatrice")
    close_window("Exercice 3-1")


def play_ex33():
    """ex33's view buttons: each tells, once its turn is over, what is seen now."""
    win = open_from_menu(["Right", "Right", "Down", "Down", "Down", "Return"], "Exercice 3-3", "ex33 : le pavé droit")
    say(f"  (la fenêtre dit : {win.description})")
    for button, seen in [
        ("Plan du triangle ACG de face", "Le plan du triangle ACG est vu de face ; le point B est caché."),
        ("Plan du triangle ABC de face", "Le plan du triangle ABC est vu de face ; le point G est caché."),
        ("Figure initiale", "La figure est vue comme au départ ; tous ses points sont dessinés."),
    ]:
        say(f"\n== ex33 : {button}")
        tab_until(named(button), button, most=80)
        start = len(heard)
        report(key("space", wait=1.5))
        told = [d for kind, n, _, d in heard[start:] if kind == "description" and n == button]
        if told != [seen]:
            fail(f"ex33 : « {button} » a dit {told} au lieu de « {seen} »")
        points = [f"{o} ({d})" for o, d in figure_objects(win).items()]
        say(f"  -- la figure : {' ; '.join(points)}")
    close_window("Exercice 3-3")


def main():
    pyatspi.Registry.registerEventListener(on_event, "object:state-changed:focused", "window:activate",
                                           "object:property-change:accessible-description",
                                           "object:property-change:accessible-name")
    pyatspi.Registry.registerEventListener(on_any_description, "object:property-change:accessible-description")
    wait_for("le sommaire SOMMAIRE", lambda: window("SOMMAIRE"))
    walks = {"ex11": play_ex11, "ex34": play_ex34, "pyth2": play_pyth2, "rpyt1": play_rpyt1, "ex21": play_ex21,
             "ex32": play_ex32, "calc": play_calc, "ex33": play_ex33, "menus": play_menus}
    only = sys.argv[1:] or ["ex11", "ex34"]
    for name in only:
        if name not in walks:
            fail(f"pas de promenade « {name} »")
        walks[name]()
    say("\nTERMINÉ")
    return 0


if __name__ == "__main__":
    sys.exit(main())
